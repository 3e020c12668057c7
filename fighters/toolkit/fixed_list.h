// A short list of table entries held in place, whose length is what its initialiser lists: a
// table's row says its hits or cues once, and nothing beside them keeps their count.
#pragma once

#include <cstdint>
#include <initializer_list>

// Reached only when a table lists more entries than its row holds; in a constexpr table that is a
// compile error, since this function is not constexpr.
void FixedListOverflow();

template <typename T, int32_t Capacity>
struct FixedList {
    T items[Capacity]{};
    int32_t count = 0;

    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> list) {
        for (const T& item : list) {
            if (count == Capacity) {
                FixedListOverflow();
                return;
            }
            items[count++] = item;
        }
    }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
    constexpr int32_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](int32_t i) const { return items[i]; }
};
