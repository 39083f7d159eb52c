/*
 * Saves and loads whole files and reports failures as text. A save runs in a fixed order of write,
 * flush, close and rename, because the new bytes must be on the disk before the real name points
 * to them. If a step fails once the temporary file exists, that file is removed and the old one
 * stays untouched. A load checks the size before it allocates anything.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Reads errno, so it must run before clean-up calls such as close and unlink, which can overwrite
// it.
std::string failed(const char* what, const std::filesystem::path& file) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

std::atomic<std::uint64_t> written{0};

}  // namespace

std::string writeFileAtomically(const std::filesystem::path& file,
                                std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "cannot make " + file.parent_path().string() + ": " + ec.message();
    std::filesystem::path temporary = file;
    // Appends to the full name, so "save.dat" becomes "save.dat.tmp". Being in the same folder
    // keeps the rename within one file system, where it can replace the target in one step.
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed("cannot create", temporary);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before it wrote anything, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as a failure too; otherwise the loop could spin without progress.
        if (n <= 0) {
            std::string why = failed("cannot write", temporary);
            ::close(fd);
            ::unlink(temporary.c_str());
            return why;
        }
        // write may take only part of the data: if 4096 of 10000 bytes went out, the next pass
        // starts at offset 4096 with 5904 left.
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string why = failed("cannot flush", temporary);
        ::unlink(temporary.c_str());
        return why;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        std::string why = failed("cannot replace", file);
        ::unlink(temporary.c_str());
        return why;
    }
    // The rename itself lasts only once the folder is on the disk too.
    if (int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // Counts only saves whose rename succeeded. Failing to open the folder for its flush does not
    // undo that.
    ++written;
    return {};
}

std::uint64_t filesWritten() {
    return written;
}

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file,
                                                  std::size_t maxBytes, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "cannot read " + file.string() + ": " + ec.message();
        return std::nullopt;
    }
    // The limit is inclusive: with maxBytes 100, a file of 100 bytes is read and one of 101 is
    // refused.
    if (size > maxBytes) {
        why = file.string() + " is too big (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    // Fails if the file could not be opened or has shrunk since it was measured. An empty file
    // succeeds and gives an empty vector, which differs from none.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
