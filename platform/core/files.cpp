// The one way the game reaches its files: names written with "\" and in any case still find
// the file on a case-sensitive file system.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int MAX_LINK_HOPS = 40;

void Fail(FileFailure* failure, const std::string& path, int error) {
    if (failure == nullptr) return;
    failure->missing = error == ENOENT || error == ENOTDIR;
    failure->tooLarge = error == EFBIG;
    failure->error = error;
    failure->path = path;
    failure->reason = std::strerror(error);
}

void Fail(FileFailure* failure, const std::string& path, const char* reason, int error = 0) {
    if (failure == nullptr) return;
    failure->missing = false;
    failure->tooLarge = false;
    failure->error = error;
    failure->path = path;
    failure->reason = reason;
}

// A save that failed before it wrote anything: what stood at the failure's path still does.
void LeftAlone(FileFailure* failure) {
    if (failure == nullptr) return;
    struct stat st;
    failure->left = ::lstat(failure->path.c_str(), &st) == 0 ? SaveLeft::OLD_FILE : SaveLeft::NOTHING;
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

constexpr SaveCalls SYSTEM_SAVE_CALLS = {::write, ::fallocate, ::ftruncate, ::fsync,
                                         ::close, ::rename,    ::mkstemp};
SaveCalls g_saveCalls = SYSTEM_SAVE_CALLS;

bool WriteAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t wrote = g_saveCalls.write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// The errno of a failed call, or EIO for one that failed without saying why (a write of 0).
int ErrorOrIo() {
    return errno != 0 ? errno : EIO;
}

// Why an existing regular file may not be written by this player; nullptr when it may. Judged by
// the permission bits too, so a file its owner protected stays so even for root.
const char* WriteRefusal(const std::string& path, const struct stat& st, int* error) {
    *error = EACCES;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "write-protected";
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return nullptr;
    *error = errno;
    return errno == EROFS ? std::strerror(EROFS) : "write-protected";
}

// Where a save to path goes (a link's end) and whether what stands there, if anything, may be
// replaced; false, with the failure, when it may not. *st is what stands there when *existed.
bool CheckSaveTarget(const char* path, std::string* target, struct stat* st, bool* existed,
                     FileFailure* failure) {
    const std::string named = ResolveGamePath(path);
    if (named.empty() || named.back() == '/') {
        Fail(failure, named, EISDIR);
        return false;
    }
    // A link's target is what gets replaced, beside itself, so the rename stays on its file system.
    if (!FollowLinks(named, target)) {
        Fail(failure, named, ELOOP);
        return false;
    }
    *existed = ::lstat(target->c_str(), st) == 0;
    if (!*existed) return true;
    // A file there is saved beside itself or, failing that, in place: its own permissions decide.
    int error = 0;
    const char* refusal =
        S_ISREG(st->st_mode) ? WriteRefusal(*target, *st, &error) : NotRegularReason(st->st_mode);
    if (refusal != nullptr) Fail(failure, *target, refusal, error);
    return refusal == nullptr;
}

// Closes fd after a save's steps that ended with `error` (0 for none): the first error of the two.
int CloseAfter(int fd, int error) {
    errno = 0;
    if (g_saveCalls.close(fd) != 0 && error == 0) return ErrorOrIo();
    return error;
}

// The in-place rewrite of an open file, which must still be the regular file that was checked.
// Once room is taken it is cut to nothing and reaches its full length only with its last byte,
// written once the rest is on the disk: stopped anywhere, it is a short file its reader refuses,
// never the start of one save with the rest of another.
int RewriteInPlace(int fd, const struct stat& checked, const char* bytes, size_t size, SaveLeft* left) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return errno;
    if (!S_ISREG(st.st_mode) || st.st_dev != checked.st_dev || st.st_ino != checked.st_ino) {
        return EBUSY;  // replaced since it was looked at
    }
    // Room for the whole file is taken before anything is changed, so a full disk leaves the old
    // file as it was (a file system that cannot reserve room is simply written).
    errno = 0;
    if (size > 0 && g_saveCalls.fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        return ErrorOrIo();
    }
    errno = 0;
    if (g_saveCalls.ftruncate(fd, 0) != 0) return ErrorOrIo();
    *left = SaveLeft::CUT_SHORT;
    const size_t body = size > 0 ? size - 1 : 0;
    if (g_saveCalls.fsync(fd) != 0 || !WriteAll(fd, bytes, body) || g_saveCalls.fsync(fd) != 0 ||
        !WriteAll(fd, bytes + body, size - body)) {
        return ErrorOrIo();
    }
    *left = SaveLeft::UNCONFIRMED;
    return g_saveCalls.fsync(fd) != 0 ? ErrorOrIo() : 0;
}

// The save where the file cannot be replaced by a new one (a folder the player may not write,
// or a sticky folder refusing the rename over another user's file), but the file itself may be
// written. No link is followed.
int WriteInPlace(const std::string& target, const struct stat& checked, const void* data, size_t size,
                 SaveLeft* left) {
    *left = SaveLeft::OLD_FILE;
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    // Held until the close, so two saves of one file take turns: at once, one's cut and the other's
    // later writes would make a file of both. A file system that cannot lock is simply written.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    return CloseAfter(fd, RewriteInPlace(fd, checked, static_cast<const char*>(data), size, left));
}

// A rename is on the disk only once its folder is: until then a power cut can bring the old file
// back. A folder that cannot be opened, or whose file system does not sync folders, is left as
// the rename left it.
int SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    errno = 0;
    int error = g_saveCalls.fsync(fd) != 0 ? ErrorOrIo() : 0;
    ::close(fd);
    return error == EINVAL ? 0 : error;
}

void FailLeaving(FileFailure* failure, const std::string& path, int error, SaveLeft left) {
    Fail(failure, path, error);
    if (failure != nullptr) failure->left = left;
}

// A save's temporary file is locked from its making to its close and renamed right after, so one
// that is unlocked and this old was left by a save that was killed.
constexpr time_t STALE_TEMPORARY_SECONDS = 10 * 60;

bool IsTemporaryName(const std::string& entry, const std::string& prefix) {
    return entry.size() == prefix.size() + 6 && entry.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(entry.end() - 6, entry.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// Removes the temporary files that killed saves of `name` left in folder: only this player's own
// regular files, neither locked by a save in progress nor recent. No link is followed.
void RemoveStaleTemporaryFiles(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    const int at = ::dirfd(dir);
    const std::string prefix = "." + name + ".";
    const time_t staleBefore = std::time(nullptr) - STALE_TEMPORARY_SECONDS;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, prefix)) continue;
        struct stat seen;
        if (::fstatat(at, entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
            seen.st_uid != ::geteuid() || seen.st_mtime >= staleBefore) {
            continue;
        }
        const int fd = ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        // The name is what is removed, so it must still be the file looked at and locked.
        struct stat opened, named;
        auto seenFile = [&](const struct stat& st) {
            return st.st_dev == seen.st_dev && st.st_ino == seen.st_ino;
        };
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && seenFile(opened) &&
            ::fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && seenFile(named)) {
            ::unlinkat(at, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// The path from the root, as a player is shown it.
std::string Absolute(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char here[4096];
    if (::getcwd(here, sizeof here) == nullptr) return path;
    const std::string folder(here);
    if (path.empty() || path == ".") return folder;
    return folder == "/" ? "/" + path : folder + "/" + path;
}

// The nearest folder of path's that is there: where a file or folder missing below it is made.
std::string NearestFolder(const std::string& path) {
    std::string at = FolderOf(path);
    struct stat st;
    while (!at.empty() && at != "/" && ::stat(at.c_str(), &st) != 0) at = FolderOf(at);
    return at.empty() ? "." : at;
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
        LeftAlone(failure);
        return false;
    }
    std::string target;
    struct stat st;
    bool existed = false;
    if (!CheckSaveTarget(path, &target, &st, &existed, failure)) {
        LeftAlone(failure);
        return false;
    }
    mode_t permissions = 0666;
    if (existed) {
        permissions = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        permissions = 0666 & ~mask;
    }
    const std::string folder = FolderOf(target);
    if (!MakeFolders(folder)) {
        Fail(failure, target, errno);
        LeftAlone(failure);
        return false;
    }

    // Only a file that was there can be rewritten in place, and only when the folder refuses the
    // new file or the rename over it.
    auto inPlace = [&](int refused) {
        SaveLeft left = SaveLeft::NOTHING;
        const int error = existed ? WriteInPlace(target, st, data, size, &left) : refused;
        if (error == 0) return true;
        FailLeaving(failure, target, error, left);
        return false;
    };
    const size_t slash = target.find_last_of('/');
    const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
    RemoveStaleTemporaryFiles(folder, name);
    std::string temp = (folder.empty()  ? std::string()
                        : folder == "/" ? "/"
                                        : folder + "/") +
                       "." + name + ".XXXXXX";
    const int fd = g_saveCalls.mkstemp(temp.data());
    if (fd < 0) return inPlace(errno);
    ::flock(fd, LOCK_EX | LOCK_NB);  // no one else has it yet; it marks the file as in use
    int error = 0;
    errno = 0;
    if (!WriteAll(fd, data, size)) {
        error = ErrorOrIo();
    } else if (::fchmod(fd, permissions) != 0) {
        error = errno;
    } else if (g_saveCalls.fsync(fd) != 0) {
        error = ErrorOrIo();  // renamed unsynced, a power cut could leave an empty file in its place
    }
    error = CloseAfter(fd, error);
    bool renameRefused = false;
    if (error == 0 && g_saveCalls.rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        renameRefused = error == EPERM || error == EACCES;
    }
    if (error == 0) {
        // The new file is in place whatever the folder's sync says; only its keeping is in doubt.
        error = SyncFolder(folder);
        if (error == 0) return true;
        FailLeaving(failure, target, error, SaveLeft::UNCONFIRMED);
        return false;
    }
    ::unlink(temp.c_str());
    if (renameRefused && existed) return inPlace(error);
    Fail(failure, target, error);
    LeftAlone(failure);
    return false;
}

bool CanSaveGameFile(const char* path, FileFailure* failure) {
    std::string target;
    struct stat st;
    bool existed = false;
    if (!CheckSaveTarget(path, &target, &st, &existed, failure)) return false;
    if (existed) return true;
    // A new file, and any folder missing above it, is made in the nearest folder that is there.
    const std::string folder = NearestFolder(target);
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        Fail(failure, target, ENOTDIR);
        return false;
    }
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        Fail(failure, target, errno);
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

namespace {

// What a player can do so that a save refused as failure says goes through next time, in a
// player's words ("let this user write the folder /games/quelvar (its permissions)"); empty when
// there is nothing to advise (an I/O error).
std::string SaveAdvice(const FileFailure& failure) {
    if (failure.error == ENOSPC || failure.error == EDQUOT) return "free some space on its disk";
    if (failure.error == EROFS) {
        return "copy the game's folder to a disk that is not read-only and start the game there";
    }
    struct stat st;
    const bool there = ::lstat(failure.path.c_str(), &st) == 0;
    // A device (a link's end) is no player's to move.
    if (there && !S_ISREG(st.st_mode)) {
        const bool device = S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode);
        return device ? std::string() : "move " + Absolute(failure.path) + " out of the way";
    }
    if (failure.error != EACCES && failure.error != EPERM) return std::string();
    if (there) return "let this user write " + Absolute(failure.path) + " (its permissions)";
    return "let this user write the folder " + Absolute(NearestFolder(failure.path)) + " (its permissions)";
}

// " To save, <advice>." or nothing.
std::string AdviceSentence(const FileFailure& failure) {
    const std::string advice = SaveAdvice(failure);
    return advice.empty() ? std::string() : " To save, " + advice + ".";
}
}  // namespace

std::string SaveFailureText(const FileFailure& failure, const char* kept, const char* ifCutShort) {
    const std::string where = Absolute(failure.path);
    if (failure.left == SaveLeft::UNCONFIRMED) {
        return where + " was written, but the disk reported an error while keeping it (" + failure.reason +
               "): " + kept + " may not have been kept." + AdviceSentence(failure);
    }
    std::string text = where + " cannot be saved (" + failure.reason + "): " + kept + " could not be kept; ";
    switch (failure.left) {
        case SaveLeft::NOTHING:
            text += "no file was written.";
            break;
        case SaveLeft::OLD_FILE:
            text += "the file is as it was.";
            break;
        default:
            text +=
                std::string("the file was partly overwritten and is now cut short, so ") + ifCutShort + ".";
            break;
    }
    return text + AdviceSentence(failure);
}

std::string SaveRefusalText(const FileFailure& failure, const char* kept) {
    return std::string(kept) + " will not be kept: " + Absolute(failure.path) + " cannot be saved (" +
           failure.reason + ")." + AdviceSentence(failure);
}

std::string AppendFailureText(const FileFailure& failure, const char* kept) {
    return Absolute(failure.path) + " cannot be written (" + failure.reason + "): " + kept + " is lost." +
           AdviceSentence(failure);
}

SaveCalls SystemSaveCalls() {
    return SYSTEM_SAVE_CALLS;
}

SaveCalls& SaveCallsInUse() {
    return g_saveCalls;
}
