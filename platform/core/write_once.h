// Buffers that are written whole as soon as they are sized: growing one leaves the new
// elements uninitialised instead of zeroing memory that is overwritten right after.
#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace platform {

template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

template <class T>
using WriteOnceVector = std::vector<T, UninitialisedAllocator<T>>;

}  // namespace platform
