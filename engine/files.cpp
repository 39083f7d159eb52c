/*
 * Replaces files whole and reads them back with a size limit, on POSIX calls. Failures come back
 * as text built from errno, so each message is made before any cleanup call that could change
 * errno. Successful replacements are counted for filesWritten().
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Reads errno, so it must run straight after the call that failed.
std::string failed(const char* what, const std::filesystem::path& file) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

// Atomic because files may be written on one thread while another asks for the count.
std::atomic<std::uint64_t> written{0};

}  // namespace

std::string writeFileAtomically(const std::filesystem::path& file,
                                std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "cannot make " + file.parent_path().string() + ": " + ec.message();
    // mkstemp replaces the X's in this string, so it afterwards names the real temporary file.
    // Being in the target's folder keeps the rename within one file system.
    std::string temporary = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return failed("cannot write", file);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    auto fail = [&](const char* what) {
        // The reason is taken before unlink, which may set errno itself.
        std::string why = failed(what, file);
        ::unlink(temporary.c_str());
        return why;
    };
    std::size_t done = 0;
    // write may take only part of the bytes: if 4096 of 10000 go through, the next call starts at
    // 4096 with 5904 left. An interrupted call is repeated from the same place.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is chosen here to give the message a
            // reason.
            if (n == 0) errno = ENOSPC;
            std::string why = fail("cannot write");
            ::close(fd);
            return why;
        }
        done += std::size_t(n);
    }
    // The bytes must be on the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0) {
        std::string why = fail("cannot flush");
        ::close(fd);
        return why;
    }
    // close can report a late write error, so the old file is replaced only if it succeeds.
    if (::close(fd) != 0) return fail("cannot flush");
    if (::rename(temporary.c_str(), file.c_str()) != 0) return fail("cannot replace");
    // The rename itself lasts only once the folder is on the disk too.
    if (int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    ++written;
    return {};
}

std::uint64_t filesWritten() {
    return written;
}

FileRead readFile(const std::filesystem::path& file, std::uint64_t maxBytes) {
    FileRead read;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that does not exist is no failure: the result keeps its default, Missing, with no
        // reason.
        if (errno != ENOENT) read = {FileRead::Result::Unreadable, {}, failed("cannot read", file)};
        return read;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        read = {FileRead::Result::Unreadable, {}, failed("cannot read", file)};
    } else if (std::uint64_t(st.st_size) > maxBytes) {
        // The size is checked before any memory is set aside for the contents.
        read = {FileRead::Result::TooBig,
                {},
                file.string() + " is too big (" + std::to_string(st.st_size) + " bytes)"};
    } else {
        read.result = FileRead::Result::Read;
        read.bytes.resize(std::size_t(st.st_size));
        std::size_t done = 0;
        while (done < read.bytes.size()) {
            ssize_t n = ::read(fd, read.bytes.data() + done, read.bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                read = {FileRead::Result::Unreadable, {}, failed("cannot read", file)};
                break;
            }
            if (n == 0) break;  // shorter than it was a moment ago: what is there is the file
            done += std::size_t(n);
        }
        // Cuts off the unread tail: if 100 bytes were expected and the file ended after 60, 60
        // remain. After an error the bytes are already empty, and resizing would fill them with
        // zeros.
        if (read.result == FileRead::Result::Read) read.bytes.resize(done);
    }
    ::close(fd);
    return read;
}

}  // namespace engine
