#include "tools/standin/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

// The umask read once: reading it means setting it, which must not race the other writers.
mode_t NewFileMode() {
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }();
    return mode;
}

// Why the name cannot take a new file, or nullptr when it can.
const char* Refusal(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return nullptr;
    if (S_ISDIR(st.st_mode)) return "a folder is in its place";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    // A file its owner protected stays so, even for root.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "write-protected";
    return nullptr;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace

bool WriteDataFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error,
                   bool* replacedLink) {
    const auto fail = [&](const std::string& reason) {
        *error = "cannot write " + path + " (" + reason + ")";
        return false;
    };
    const auto failErrno = [&](int code) { return fail(std::generic_category().message(code)); };

    struct stat st;
    const bool existed = ::lstat(path.c_str(), &st) == 0;
    if (existed && Refusal(st) != nullptr) return fail(Refusal(st));
    const bool link = existed && S_ISLNK(st.st_mode);
    const mode_t mode = existed && !link ? st.st_mode & 07777 : NewFileMode();

    const size_t slash = path.find_last_of('/');
    std::string temp = path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failErrno(errno);
    int code = 0;
    errno = 0;
    if (!WriteAll(fd, bytes)) {
        code = errno != 0 ? errno : EIO;
    } else if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        code = errno;
    }
    if (::close(fd) != 0 && code == 0) code = errno;
    // rename replaces the name itself, a link included, and never what a link points at.
    if (code == 0 && ::rename(temp.c_str(), path.c_str()) != 0) code = errno;
    if (code != 0) {
        ::unlink(temp.c_str());
        return failErrno(code);
    }
    if (replacedLink != nullptr) *replacedLink = link;
    return true;
}
