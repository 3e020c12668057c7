// The stand-in asset set for tests that run real scenes: made once per build folder by
// quelvar-standin (under a file lock, since test processes run side by side), then linked into
// the test's own temporary folder as dat/, wav/ and music/.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef QUELVAR_BINARY_DIR
#define QUELVAR_BINARY_DIR "."
#endif

// The folder holding the stand-in set, or an empty path when it cannot be made.
inline std::filesystem::path StandinDataFolder() {
    namespace fs = std::filesystem;
    const fs::path build = QUELVAR_BINARY_DIR;
    const fs::path folder = build / "test-standin";
    const fs::path done = folder / ".complete";
    const fs::path tool = build / "quelvar-standin";
    if (fs::exists(done)) return folder;
    if (!fs::exists(tool)) return {};
    const std::string lockPath = (build / "test-standin.lock").string();
    const int lock = open(lockPath.c_str(), O_CREAT | O_RDWR, 0644);
    if (lock < 0) return {};
    flock(lock, LOCK_EX);
    if (!fs::exists(done)) {
        const std::string command = "'" + tool.string() + "' '" + folder.string() + "' >/dev/null";
        if (std::system(command.c_str()) == 0) {
            const int marker = open(done.c_str(), O_CREAT | O_WRONLY, 0644);
            if (marker >= 0) close(marker);
        }
    }
    flock(lock, LOCK_UN);
    close(lock);
    return fs::exists(done) ? folder : fs::path();
}

// Links the stand-in set into the current folder; false when there is none.
inline bool LinkStandinData() {
    namespace fs = std::filesystem;
    const fs::path folder = StandinDataFolder();
    if (folder.empty()) return false;
    std::error_code ec;
    for (const char* sub : {"dat", "wav", "music"}) {
        fs::create_directory_symlink(fs::absolute(folder / sub), sub, ec);
        if (ec) return false;
    }
    fs::create_directory("replay", ec);
    return true;
}
