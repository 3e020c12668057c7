// Saves made to fail at one step, in place of the calls a save makes: the nth call of a kind, or
// a write once so many bytes are through (a short write, then the error), as a full disk, an I/O
// error or a killed process makes them fail. After a kill nothing more reaches the disk.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>

#include "platform/files.h"

struct SaveFault {
    const char* call = nullptr;  // "write", "fallocate", "ftruncate", "fsync" or "close"; nullptr for none
    int nth = 0;                 // the failing call of its kind, from 1 (not for writes)
    long through = 0;      // for writes: the bytes let through first; counted back from the size when < 0
    int error = 0;         // errno of the failure
    bool killed = false;   // nothing after the failure reaches the disk
    bool inPlace = false;  // the folder takes no temporary file
    int renameError = 0;   // the rename is refused with this; 0 for none
};

namespace save_faults {

struct Run {
    SaveFault fault;
    size_t limit = 0;
    size_t written = 0;
    int calls[4] = {};  // ftruncate, fsync, close, fallocate
    bool dead = false;
};
inline Run g_run;

inline bool Is(const char* name) {
    return g_run.fault.call != nullptr && std::string(g_run.fault.call) == name;
}

inline bool Fails(int kind, const char* name) {
    const bool fails = Is(name) && ++g_run.calls[kind] == g_run.fault.nth;
    if (fails) {
        errno = g_run.fault.error;
        g_run.dead = g_run.fault.killed;
    }
    return fails;
}

inline ssize_t Write(int fd, const void* data, size_t size) {
    if (g_run.dead) {
        errno = EIO;
        return -1;
    }
    if (Is("write")) {
        if (g_run.written >= g_run.limit) {
            errno = g_run.fault.error;
            g_run.dead = g_run.fault.killed;
            return -1;
        }
        size = std::min(size, g_run.limit - g_run.written);
    }
    const ssize_t wrote = SystemSaveCalls().write(fd, data, size);
    if (wrote > 0) g_run.written += static_cast<size_t>(wrote);
    return wrote;
}

inline int Allocate(int fd, int mode, off_t offset, off_t size) {
    return g_run.dead || Fails(3, "fallocate") ? -1 : SystemSaveCalls().fallocate(fd, mode, offset, size);
}

inline int Truncate(int fd, off_t size) {
    return g_run.dead || Fails(0, "ftruncate") ? -1 : SystemSaveCalls().ftruncate(fd, size);
}

inline int Sync(int fd) {
    return g_run.dead || Fails(1, "fsync") ? -1 : SystemSaveCalls().fsync(fd);
}

inline int Close(int fd) {
    const bool fails = g_run.dead || Fails(2, "close");
    SystemSaveCalls().close(fd);  // a failed close still frees the descriptor
    return fails ? -1 : 0;
}

inline int Rename(const char* from, const char* to) {
    if (g_run.fault.renameError != 0) {
        errno = g_run.fault.renameError;
        return -1;
    }
    return g_run.dead ? -1 : SystemSaveCalls().rename(from, to);
}

inline int Mkstemp(char* pattern) {
    if (g_run.fault.inPlace) {
        errno = EACCES;
        return -1;
    }
    return SystemSaveCalls().mkstemp(pattern);
}

}  // namespace save_faults

// While alive, saves of `size` bytes meet the fault; the real calls come back at the end.
class InjectedSaveFault {
  public:
    InjectedSaveFault(const SaveFault& fault, size_t size) {
        save_faults::g_run = save_faults::Run{};
        save_faults::g_run.fault = fault;
        save_faults::g_run.limit = fault.through >= 0 ? static_cast<size_t>(fault.through)
                                                      : size - static_cast<size_t>(-fault.through);
        SaveCallsInUse() = {save_faults::Write,  save_faults::Allocate, save_faults::Truncate,
                            save_faults::Sync,   save_faults::Close,    save_faults::Rename,
                            save_faults::Mkstemp};
    }
    ~InjectedSaveFault() { SaveCallsInUse() = SystemSaveCalls(); }
    InjectedSaveFault(const InjectedSaveFault&) = delete;
    InjectedSaveFault& operator=(const InjectedSaveFault&) = delete;
};
