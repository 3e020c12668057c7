// Things that stand where a game file should (a FIFO, a link, a protected file), for tests of
// how the readers and writers treat them.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

// One row of a table of things placed where a game file is saved: what stands there, whether
// a save goes through, and what must hold afterwards.
struct SaveCase {
    const char* what;
    std::function<void()> place;
    bool saved;
    std::function<void()> check;
};

// Runs body in a new folder of that name inside the current one, then comes back: each row of
// a table gets a folder of its own, as the game runs in its own folder.
template <class Body>
void InFolderOfItsOwn(const std::string& name, Body body) {
    const std::filesystem::path top = std::filesystem::current_path();
    std::filesystem::create_directory(top / name);
    std::filesystem::current_path(top / name);
    body();
    std::filesystem::current_path(top);
}

// Runs `call`, which opens the FIFO at `fifo` somewhere inside; true when it came back within a
// second. A call still blocked then is released by opening the FIFO's writing end (the reader
// then sees an empty stream), so a failing test reports instead of hanging.
template <class Call>
bool ReturnsWithinASecond(const std::string& fifo, Call call) {
    std::future<void> done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(1)) == std::future_status::ready) {
        done.get();
        return true;
    }
    for (;;) {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        if (done.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready) break;
    }
    return false;
}

inline bool MakeFifo(const std::string& path) {
    return ::mkfifo(path.c_str(), 0666) == 0;
}

inline bool IsFifo(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

inline bool IsLinkTo(const std::string& path, const std::string& target) {
    std::error_code ec;
    return std::filesystem::is_symlink(path, ec) &&
           std::filesystem::read_symlink(path, ec).string() == target;
}

// The folder's entries other than the given ones: temporary files a save left behind.
inline std::vector<std::string> OtherEntries(const std::string& folder,
                                             const std::vector<std::string>& known) {
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        bool listed = false;
        for (const std::string& k : known) listed = listed || k == name;
        if (!listed) others.push_back(name);
    }
    return others;
}

// While alive, file permissions hold for this process even when it runs as root: it gives up
// the capabilities that override them from its effective set, and takes them back at the end.
// Active() is false where that cannot be done; a test then skips what needs it.
class PermissionsEnforced {
  public:
    PermissionsEnforced() {
        if (::geteuid() != 0) {
            active_ = true;
            return;
        }
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        changed_ = ::syscall(SYS_capset, &header_, reduced) == 0;
        active_ = changed_;
    }
    ~PermissionsEnforced() {
        if (changed_) ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

    bool Active() const { return active_; }

  private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool changed_ = false;
    bool active_ = false;
};
