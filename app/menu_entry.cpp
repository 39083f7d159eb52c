/*
 * Gathers the activities that MenuEntry statics register before main's work begins, and hands them
 * out as a sorted list.
 */
#include "app/menu_entry.h"

#include <algorithm>

#include "app/registry.h"

namespace app {

MenuEntry::MenuEntry(int number, const char* firstScene) {
    registry<Activity>().push_back({number, firstScene});
}

std::vector<Activity> menuActivities() {
    // A copy, so the registry keeps its own order; the stable sort lets the first registered of
    // equal numbers survive.
    std::vector<Activity> list = registry<Activity>();
    auto byNumber = [](const Activity& a, const Activity& b) { return a.number < b.number; };
    std::stable_sort(list.begin(), list.end(), byNumber);
    auto same = [](const Activity& a, const Activity& b) { return a.number == b.number; };
    list.erase(std::unique(list.begin(), list.end(), same), list.end());
    return list;
}

}  // namespace app
