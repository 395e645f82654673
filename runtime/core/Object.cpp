#include "runtime/core/Object.h"

#include <limits>

namespace rt {

Object::~Object() {
    if (weak_) {
        weak_->detach();
        weak_->release();
    }
}

void Object::release() const noexcept {
    if (--refs_ == 0) {
        // A destructor that briefly takes and drops a reference to its own object must not
        // delete it a second time: park the count far from zero while it runs.
        refs_ = std::numeric_limits<int32_t>::min() / 2;
        delete this;
    }
}

WeakLink* WeakLink::of(const Object& object) {
    if (!object.weak_)
        object.weak_ = new WeakLink(const_cast<Object*>(&object));
    return object.weak_;
}

void WeakLink::release() noexcept {
    if (--refs_ == 0)
        delete this;
}

}  // namespace rt
