/*
 * Provides a fixed-size array object addressed by signed indices. Both ways of element access go
 * through one range check, and CreateArray makes the array as a counted reference.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Exceptions.h"
#include "runtime/core/Object.h"

namespace rt {

// A counted array with the indices 0 to its upper bound; any other index raises
// OutOfBoundsException instead of touching memory.
template <class T>
class Array : public Object {
  public:
    // The argument is the last index, not the size: 4 gives five elements, 0 gives one, and -1 or
    // anything lower gives an empty array.
    explicit Array(int32_t upperBound)
        : items_(upperBound < 0 ? 0 : static_cast<size_t>(upperBound) + 1) {}

    // An empty array gives -1, so a loop from 0 to the bound runs no rounds.
    int32_t ubound() const { return static_cast<int32_t>(items_.size()) - 1; }
    int32_t count() const { return static_cast<int32_t>(items_.size()); }

    T& operator()(int32_t index) { return items_[checked(index)]; }
    const T& operator()(int32_t index) const { return items_[checked(index)]; }
    T& at(int32_t index) { return items_[checked(index)]; }
    const T& at(int32_t index) const { return items_[checked(index)]; }

  private:
    size_t checked(int32_t index) const {
        // The sign is tested first, so the cast to an unsigned size only ever sees values from 0
        // up.
        if (index < 0 || static_cast<size_t>(index) >= items_.size())
            RaiseOutOfBoundsException("array index " + std::to_string(index) + " outside 0 to " +
                                      std::to_string(ubound()));
        return static_cast<size_t>(index);
    }
    std::vector<T> items_;
};

template <class T>
Ref<Array<T>> CreateArray(int32_t upperBound) {
    return make<Array<T>>(upperBound);
}

}  // namespace rt
