#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace rt {

class ClassTable;
class WeakLink;

[[noreturn]] void RaiseNilObjectException();

// The base of every counted runtime object. Objects are made by factories (make<T>,
// RuntimeNewObject) that hand out Ref<T>; nothing outside runtime/core touches the count directly.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The class this object was created as; nil for objects made without a class table.
    const ClassTable* classTable() const { return class_; }
    void setClassTable(const ClassTable* table) { class_ = table; }

    int32_t referenceCount() const { return refs_; }

  private:
    template <class>
    friend class Ref;
    friend class WeakLink;

    void retain() const noexcept { ++refs_; }
    void release() const noexcept;

    mutable int32_t refs_ = 0;
    mutable WeakLink* weak_ = nullptr;  // made on the first weak reference
    const ClassTable* class_ = nullptr;
};

// A counted reference. Using a nil reference through -> or * raises NilObjectException, which is
// the runtime's rule for every object access.
template <class T>
class Ref {
  public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    explicit Ref(T* object) noexcept : ptr_(object) {
        if (ptr_)
            ptr_->retain();
    }
    Ref(const Ref& other) noexcept : Ref(other.ptr_) {}
    Ref(Ref&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) noexcept : Ref(other.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& other) noexcept : ptr_(other.leak()) {}
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }

    void reset() noexcept {
        if (T* old = std::exchange(ptr_, nullptr))
            old->release();
    }

    T* get() const noexcept { return ptr_; }
    T* operator->() const {
        if (!ptr_)
            RaiseNilObjectException();
        return ptr_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return ptr_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.ptr_ == b.ptr_; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.ptr_ == nullptr; }

    // Gives up the reference without releasing it; for the Ref<U> -> Ref<T> move only.
    T* leak() noexcept { return std::exchange(ptr_, nullptr); }

  private:
    T* ptr_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// The checked downcast of a reference: nil when the object is not a T.
template <class T, class U>
Ref<T> ref_cast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.get()));
}

// The shared part of weak references: it outlives its object and knows when it died.
class WeakLink {
  public:
    static WeakLink* of(const Object& object);
    Object* target() const { return target_; }
    void retain() noexcept { ++refs_; }
    void release() noexcept;
    void detach() noexcept { target_ = nullptr; }

  private:
    explicit WeakLink(Object* target) : target_(target) {}
    Object* target_;
    int32_t refs_ = 1;  // the object's own reference
};

// A reference that does not keep its object alive; lock() gives nil once the object is gone.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(const T* object) : link_(object ? WeakLink::of(*object) : nullptr) {
        if (link_)
            link_->retain();
    }
    WeakRef(const WeakRef& other) : link_(other.link_) {
        if (link_)
            link_->retain();
    }
    WeakRef& operator=(WeakRef other) {
        std::swap(link_, other.link_);
        return *this;
    }
    ~WeakRef() {
        if (link_)
            link_->release();
    }

    Ref<T> lock() const {
        if (!link_ || !link_->target() || link_->target()->referenceCount() <= 0)
            return nullptr;
        return Ref<T>(static_cast<T*>(link_->target()));
    }
    bool expired() const { return !lock(); }

  private:
    WeakLink* link_ = nullptr;
};

}  // namespace rt
