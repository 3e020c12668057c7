/*
 * Checks whether the game's data folders and each archive's files exist, using stat alone on the
 * paths ResolveGamePath gives, and builds the player's message from the list. A folder that is
 * gone is reported once in place of its files. Music is checked only as a folder, and sound files
 * only for archives that have sounds.
 */
#include "assets/game_data.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "assets/asset_table.h"
#include "platform/files.h"

namespace {

// The order is relied on: indexes 0 and 1 match folderThere below, and music, last, gets no
// per-file check.
constexpr const char* DATA_FOLDERS[] = {"dat", "wav", "music"};

bool IsFolder(const std::string& name) {
    struct stat st;
    return ::stat(ResolveGamePath(name.c_str()).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Looked at only, never opened: the readers refuse a file that is no regular file on their own.
bool IsPresent(const char* name) {
    struct stat st;
    return ::stat(ResolveGamePath(name).c_str(), &st) == 0;
}

// Archive paths use backslashes and the player is shown slashes, so "dat\kub.bin" becomes
// "dat/kub.bin".
std::string Shown(const char* name) {
    std::string shown(name);
    for (char& c : shown) {
        if (c == '\\') c = '/';
    }
    return shown;
}

}  // namespace

std::vector<std::string> FindMissingGameData() {
    std::vector<std::string> missing;
    bool folderThere[2] = {true, true};
    for (int i = 0; i < 3; ++i) {
        if (IsFolder(DATA_FOLDERS[i])) continue;
        missing.push_back(std::string(DATA_FOLDERS[i]) + "/");
        if (i < 2) folderThere[i] = false;
    }
    for (int archive = 0; archive < ARCHIVE_COUNT; ++archive) {
        const ArchiveInfo* info = GetArchiveInfo(archive);
        ArchivePaths paths;
        GetArchivePaths(archive, &paths);
        if (folderThere[0]) {
            for (const char* name : {paths.imageBin, paths.imageDat, paths.imagePal}) {
                if (!IsPresent(name)) missing.push_back(Shown(name));
            }
        }
        if (folderThere[1] && info != nullptr && info->soundCount > 0) {
            for (const char* name : {paths.soundBin, paths.soundDat}) {
                if (!IsPresent(name)) missing.push_back(Shown(name));
            }
        }
    }
    return missing;
}

bool ReportMissingGameData(const char* program) {
    const std::vector<std::string> missing = FindMissingGameData();
    if (missing.empty()) return false;
    char here[4096];
    // If the current folder's name cannot be read, "." is shown in its place.
    if (::getcwd(here, sizeof here) == nullptr) std::snprintf(here, sizeof here, ".");
    // Every part by name, so the player sees at once whether a whole folder or a single file is gone.
    std::string what = missing.front();
    // The names are joined as a sentence: three give "a, b and c", two give "a and b", and one
    // stands alone.
    for (size_t i = 1; i < missing.size(); ++i)
        what += (i + 1 < missing.size() ? ", " : " and ") + missing[i];
    std::fprintf(
        stderr,
        "%s: the game's data is not in this folder (%s): missing %s.\n"
        "%s: start it in the folder that holds dat/, wav/ and music/; `make play` builds the game, writes "
        "the data into play/ and starts it there, and `quelvar-standin DIR` writes a stand-in data set "
        "into DIR.\n",
        program, here, what.c_str(), program);
    return true;
}
