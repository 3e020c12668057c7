// The one way the game reaches its files: names written with "\" and in any case still find
// the file on a case-sensitive file system.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr int MAX_LINK_HOPS = 40;

void Fail(FileFailure* failure, const std::string& path, int error) {
    if (failure == nullptr) return;
    failure->missing = error == ENOENT || error == ENOTDIR;
    failure->tooLarge = error == EFBIG;
    failure->path = path;
    failure->reason = std::strerror(error);
}

void Fail(FileFailure* failure, const std::string& path, const char* reason) {
    if (failure == nullptr) return;
    failure->missing = false;
    failure->tooLarge = false;
    failure->path = path;
    failure->reason = reason;
}

const char* NotRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

// fopen's mode letters as open flags; -1 for a mode fopen would refuse.
int OpenFlags(const char* mode) {
    const bool update = std::strchr(mode, '+') != nullptr;
    switch (mode[0]) {
        case 'r':
            return update ? O_RDWR : O_RDONLY;
        case 'w':
            return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        case 'a':
            return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        default:
            return -1;
    }
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return std::string();
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals name without regard to case; the first in byte
// order when several do, so the choice does not depend on the folder's listing order.
bool FindFolded(const std::string& folder, const std::string& name, std::string* found) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return false;
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) matches.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    if (matches.empty()) return false;
    *found = *std::min_element(matches.begin(), matches.end());
    return true;
}

bool MakeFolders(const std::string& folder) {
    if (folder.empty() || Exists(folder)) return true;
    const size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) return false;
    return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
}

// The file a chain of symbolic links ends at (path itself when it is no link). The end may not
// exist yet. False for a loop.
bool FollowLinks(const std::string& path, std::string* end) {
    std::string at = path;
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *end = at;
            return true;
        }
        std::vector<char> text(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t got = ::readlink(at.c_str(), text.data(), text.size());
        if (got <= 0 || static_cast<size_t>(got) >= text.size()) return false;
        const std::string target(text.data(), static_cast<size_t>(got));
        const std::string folder = FolderOf(at);
        at = target[0] == '/' || folder.empty() ? target : (folder == "/" ? "/" : folder + "/") + target;
    }
    return false;
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// The save where no temporary file can be made beside the target (a folder the player may not
// write, holding a file the player may): the file itself is rewritten, whole, then cut to its
// new size. It must still be the regular file that was checked, and no link is followed.
int WriteInPlace(const std::string& target, const struct stat& checked, const void* data, size_t size) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st;
    int error = 0;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (!S_ISREG(st.st_mode) || st.st_dev != checked.st_dev || st.st_ino != checked.st_ino) {
        error = EBUSY;  // replaced since it was looked at
    } else {
        errno = 0;
        if (!WriteAll(fd, data, size)) {
            error = errno != 0 ? errno : EIO;
        } else if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0) {
            error = errno;
        }
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

std::string ResolveGamePath(const char* path) {
    if (path == nullptr) return std::string();
    std::string wanted(path);
    std::replace(wanted.begin(), wanted.end(), '\\', '/');
    if (wanted.empty() || Exists(wanted)) return wanted;

    // Walk the components; once one is missing the rest is kept as written.
    std::string resolved = wanted[0] == '/' ? "/" : "";
    size_t pos = wanted[0] == '/' ? 1 : 0;
    bool matching = true;
    while (pos <= wanted.size()) {
        size_t next = wanted.find('/', pos);
        if (next == std::string::npos) next = wanted.size();
        std::string part = wanted.substr(pos, next - pos);
        if (!part.empty()) {
            const std::string folder = resolved;
            std::string candidate =
                folder.empty() || folder.back() == '/' ? folder + part : folder + "/" + part;
            if (matching && !Exists(candidate) && part != "." && part != "..") {
                std::string found;
                if (FindFolded(folder, part, &found)) {
                    candidate =
                        folder.empty() || folder.back() == '/' ? folder + found : folder + "/" + found;
                } else {
                    matching = false;
                }
            }
            resolved = candidate;
        }
        pos = next + 1;
    }
    if (!wanted.empty() && wanted.back() == '/') resolved += '/';
    return resolved;
}

FILE* OpenRegularFile(const std::string& path, const char* mode, FileFailure* failure) {
    const int flags = mode != nullptr ? OpenFlags(mode) : -1;
    if (flags == -1) {
        Fail(failure, path, EINVAL);
        return nullptr;
    }
    // Looked at before opening, so a device is never opened; checked again on the open file, so a
    // swap in between is caught. O_NONBLOCK keeps a FIFO from waiting for its other end.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        Fail(failure, path, NotRegularReason(st.st_mode));
        return nullptr;
    }
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        Fail(failure, path, errno);
        return nullptr;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Fail(failure, path, NotRegularReason(st.st_mode));
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = ::fdopen(fd, mode);
    if (file == nullptr) {
        Fail(failure, path, errno);
        ::close(fd);
    }
    return file;
}

FILE* OpenGameFile(const char* path, const char* mode, FileFailure* failure) {
    if (path == nullptr || mode == nullptr) {
        Fail(failure, std::string(), EINVAL);
        return nullptr;
    }
    return OpenRegularFile(ResolveGamePath(path), mode, failure);
}

bool WriteGameFileAtomic(const char* path, const void* data, size_t size, FileFailure* failure) {
    if (path == nullptr || (data == nullptr && size != 0)) {
        Fail(failure, std::string(), EINVAL);
        return false;
    }
    const std::string named = ResolveGamePath(path);
    if (named.empty() || named.back() == '/') {
        Fail(failure, named, EISDIR);
        return false;
    }
    // A link's target is what gets replaced, beside itself, so the rename stays on its file system.
    std::string target;
    if (!FollowLinks(named, &target)) {
        Fail(failure, named, ELOOP);
        return false;
    }
    mode_t permissions = 0666;
    struct stat st;
    const bool existed = ::lstat(target.c_str(), &st) == 0;
    if (existed) {
        if (!S_ISREG(st.st_mode)) {
            Fail(failure, target, NotRegularReason(st.st_mode));
            return false;
        }
        // Judged by the permission bits too, so a file its owner protected stays so even for root.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0) {
            Fail(failure, target, "write-protected");
            return false;
        }
        permissions = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        permissions = 0666 & ~mask;
    }
    const std::string folder = FolderOf(target);
    if (!MakeFolders(folder)) {
        Fail(failure, folder, errno);
        return false;
    }

    const size_t slash = target.find_last_of('/');
    std::string temp = (folder.empty()  ? std::string()
                        : folder == "/" ? "/"
                                        : folder + "/") +
                       "." + target.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        int error = errno;
        if (existed) error = WriteInPlace(target, st, data, size);
        if (error == 0) return true;
        Fail(failure, target, error);
        return false;
    }
    int error = 0;
    errno = 0;
    if (!WriteAll(fd, data, size)) {
        error = errno != 0 ? errno : EIO;
    } else if (::fchmod(fd, permissions) != 0) {
        error = errno;
    } else if (::fsync(fd) != 0) {
        error = errno;  // renamed unsynced, a power cut could leave an empty file in its place
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail(failure, target, error);
        return false;
    }
    return true;
}

bool ReadRegularFile(const std::string& path, std::vector<uint8_t>* out, size_t maxBytes,
                     FileFailure* failure) {
    out->clear();
    FILE* file = OpenRegularFile(path, "rb", failure);
    if (file == nullptr) return false;
    struct stat st;
    if (::fstat(::fileno(file), &st) == 0 && static_cast<uint64_t>(st.st_size) > maxBytes) {
        std::fclose(file);
        Fail(failure, path, EFBIG);
        return false;
    }
    // Still bounded while reading: the file may grow after the size was taken.
    bool ok = true;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (got > maxBytes - out->size()) {
            Fail(failure, path, EFBIG);
            ok = false;
            break;
        }
        out->insert(out->end(), chunk, chunk + got);
    }
    if (ok && std::ferror(file)) {
        Fail(failure, path, EIO);
        ok = false;
    }
    std::fclose(file);
    if (!ok) out->clear();
    return ok;
}

bool ReadGameFile(const char* path, std::vector<uint8_t>* out, size_t maxBytes, FileFailure* failure) {
    if (path == nullptr) {
        out->clear();
        Fail(failure, std::string(), EINVAL);
        return false;
    }
    return ReadRegularFile(ResolveGamePath(path), out, maxBytes, failure);
}
