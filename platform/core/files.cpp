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

FILE* OpenGameFile(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr) return nullptr;
    return std::fopen(ResolveGamePath(path).c_str(), mode);
}

bool WriteGameFileAtomic(const char* path, const void* data, size_t size) {
    if (path == nullptr || (data == nullptr && size != 0)) return false;
    const std::string target = ResolveGamePath(path);
    if (target.empty() || target.back() == '/') return false;
    const size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash);
    if (!MakeFolders(folder)) return false;

    std::string temp = (folder.empty() ? std::string() : folder + "/") + "." +
                       target.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    bool ok = true;
    while (done < size) {
        const ssize_t wrote = ::write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(wrote);
    }
    // mkstemp makes the file private; the game's files get the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (ok && ::fchmod(fd, 0666 & ~mask) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool ReadGameFile(const char* path, std::vector<uint8_t>* out, size_t maxBytes) {
    out->clear();
    FILE* file = OpenGameFile(path, "rb");
    if (file == nullptr) return false;
    bool ok = true;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (got > maxBytes - out->size()) {
            ok = false;
            break;
        }
        out->insert(out->end(), chunk, chunk + got);
    }
    if (std::ferror(file)) ok = false;
    std::fclose(file);
    if (!ok) out->clear();
    return ok;
}
