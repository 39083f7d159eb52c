/*
 * Reads small regular files into memory and reports refusals as text. checkSmallFile judges a path
 * without opening it, while readSmallFile opens first and checks the descriptor, so the file
 * judged is the one read even if the path is replaced meanwhile. Both apply the same rules through
 * checkStatus.
 */
#include "platform/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string checkStatus(const struct stat& st, std::uintmax_t limit) {
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (std::uintmax_t(st.st_size) > limit) return "larger than " + sizeText(limit);
    return "";
}

}  // namespace

std::string sizeText(std::uintmax_t bytes) {
    // A unit is used only when it divides evenly, so no limit is rounded: 65536 gives "64 KiB",
    // but 1536 stays "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string checkSmallFile(const std::filesystem::path& file, std::uintmax_t limit) {
    struct stat st;
    if (stat(file.c_str(), &st) != 0) return std::strerror(errno);
    return checkStatus(st, limit);
}

FileBytes readSmallFile(const std::filesystem::path& file, std::uintmax_t limit,
                        std::size_t start) {
    FileBytes read;
    // Not blocking: opening a pipe would wait for a writer before it could be refused.
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        read.error = std::strerror(errno);
        return read;
    }
    struct stat st;
    read.error = fstat(fd, &st) != 0 ? std::strerror(errno) : checkStatus(st, limit);
    if (read.error.empty()) {
        read.size = std::uintmax_t(st.st_size);
        std::size_t wanted = std::min(std::size_t(st.st_size), start);
        // Reading a whole file, one byte more than it has, to notice one that grows meanwhile.
        read.bytes.resize(wanted + (wanted == std::size_t(st.st_size)));
        std::size_t got = 0;
        while (got < read.bytes.size()) {
            ssize_t n = ::read(fd, read.bytes.data() + got, read.bytes.size() - got);
            // A signal interrupted the read before it moved anything; the same range is asked for
            // again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) read.error = std::string("read error: ") + std::strerror(errno);
            if (n <= 0) break;
            got += std::size_t(n);
        }
        // A file that shrank leaves got below wanted; one that grew fills the extra byte, making
        // got wanted + 1. A read of only the first bytes has no extra byte and misses growth.
        if (read.error.empty() && got != wanted) read.error = "changed while it was read";
        read.bytes.resize(std::min(got, wanted));
    }
    close(fd);
    return read;
}

}  // namespace platform
