#include <cstdio>

int main() {
    std::puts("tumbleroo");
    return 0;
}
