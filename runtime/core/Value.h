/*
 * Carries values of differing types through one variant, so that a method can be called without
 * its signature being known at the call. invoker wraps a member function in an Invoker; when that
 * runs, invokeMember checks the argument count and the object's class, valueAs turns each argument
 * into its parameter's type, and toValue wraps the result. An empty Value converts to false, a nil
 * String or a nil Ref, but raises for numbers and colours. ValueAs has no general definition, so a
 * parameter type without a specialization does not compile.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "runtime/core/Exceptions.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"

namespace rt {

// A 24-bit colour.
struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend auto operator<=>(const Color&, const Color&) = default;
};

constexpr Color RGB(int red, int green, int blue) {
    // Out-of-range parts are pulled to the nearest end: RGB(300, -5, 128) gives 255, 0, 128.
    auto clamp = [](int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return Color{clamp(red), clamp(green), clamp(blue)};
}

// What passes through method tables, delegates, events and property setters.
using Value = std::variant<std::monostate, int32_t, bool, double, String, Color, Ref<Object>>;

// Converting a Value to a parameter type; a wrong kind is the caller's fault and raises.
template <class T>
struct ValueAs;

template <>
struct ValueAs<int32_t> {
    static int32_t from(const Value& v) {
        if (auto* i = std::get_if<int32_t>(&v))
            return *i;
        // A double loses its fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
        if (auto* d = std::get_if<double>(&v))
            return static_cast<int32_t>(*d);
        throw IllegalCastException("expected an integer");
    }
};
template <>
struct ValueAs<bool> {
    static bool from(const Value& v) {
        if (auto* b = std::get_if<bool>(&v))
            return *b;
        if (std::holds_alternative<std::monostate>(v))
            return false;
        throw IllegalCastException("expected a Boolean");
    }
};
template <>
struct ValueAs<double> {
    static double from(const Value& v) {
        if (auto* d = std::get_if<double>(&v))
            return *d;
        if (auto* i = std::get_if<int32_t>(&v))
            return *i;
        throw IllegalCastException("expected a number");
    }
};
template <>
struct ValueAs<String> {
    static String from(const Value& v) {
        if (auto* s = std::get_if<String>(&v))
            return *s;
        if (std::holds_alternative<std::monostate>(v))
            return String();
        throw IllegalCastException("expected a String");
    }
};
template <>
struct ValueAs<Color> {
    static Color from(const Value& v) {
        if (auto* c = std::get_if<Color>(&v))
            return *c;
        throw IllegalCastException("expected a Color");
    }
};
template <class T>
struct ValueAs<Ref<T>> {
    static Ref<T> from(const Value& v) {
        if (std::holds_alternative<std::monostate>(v))
            return nullptr;
        // An object travels as Ref<Object> whatever its class, so the cast back to T is checked
        // here. A nil reference is returned before the cast, because a failed ref_cast also yields
        // nil and would raise.
        auto* o = std::get_if<Ref<Object>>(&v);
        if (!o)
            throw IllegalCastException("expected an object");
        if (!*o)
            return nullptr;
        Ref<T> typed = ref_cast<T>(*o);
        if (!typed)
            throw IllegalCastException("object of the wrong class");
        return typed;
    }
};

// A reference to an Object type binds to the object itself. Other types come back by value, so for
// a const String& parameter the temporary lasts until the method call has finished.
template <class T>
decltype(auto) valueAs(const Value& v) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_reference_v<T> && std::is_base_of_v<Object, Plain>) {
        // A reference parameter: the object must exist.
        Ref<Plain> r = ValueAs<Ref<Plain>>::from(v);
        return *r;  // the Value keeps the object alive for the call
    } else {
        return ValueAs<Plain>::from(v);
    }
}

// An object given by pointer or by reference becomes a Ref to that same object, not a copy; the
// const_cast lets a const object be held by the non-const Ref<Object>.
template <class T>
Value toValue(T&& v) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, Value>)
        return std::forward<T>(v);
    else if constexpr (std::is_same_v<Plain, int> || std::is_same_v<Plain, int32_t>)
        return Value(static_cast<int32_t>(v));
    else if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>)
        return Value(String(v));
    else if constexpr (std::is_pointer_v<Plain> &&
                       std::is_base_of_v<Object, std::remove_pointer_t<Plain>>)
        return Value(Ref<Object>(v));
    else if constexpr (std::is_base_of_v<Object, Plain>)
        return Value(Ref<Object>(const_cast<Plain*>(&v)));
    else if constexpr (requires { Ref<Object>(v); } && !std::is_same_v<Plain, String>)
        return Value(Ref<Object>(v));
    else
        return Value(std::forward<T>(v));
}

// A method as the method table holds it: called on an object with the event's or caller's values.
using Invoker = std::function<Value(Object& self, std::span<const Value> args)>;

namespace detail {
template <class C, class M, class R, class... Args, size_t... I>
Value invokeMember(M method, Object& self, std::span<const Value> args, std::index_sequence<I...>) {
    // Surplus arguments are ignored: a method with two parameters given three values gets args[0]
    // and args[1]. Too few raise before anything is converted, and since the conversions finish
    // before the call, one that raises leaves the method unentered.
    if (args.size() < sizeof...(Args))
        throw RuntimeException("too few arguments for method");
    C* target = dynamic_cast<C*>(&self);
    if (!target)
        throw IllegalCastException("method called on an object of another class");
    if constexpr (std::is_void_v<R>) {
        (target->*method)(valueAs<Args>(args[I])...);
        return Value();
    } else {
        return toValue((target->*method)(valueAs<Args>(args[I])...));
    }
}
}  // namespace detail

// Builds the invoker of a member function: invoker(&Window1::TextField4_TextChange).
template <class C, class R, class... Args>
Invoker invoker(R (C::*method)(Args...)) {
    // Only the member pointer is captured, not an object, so the same invoker can be used with
    // different objects of class C.
    return [method](Object& self, std::span<const Value> args) {
        return detail::invokeMember<C, decltype(method), R, Args...>(
            method, self, args, std::index_sequence_for<Args...>{});
    };
}

// The same for a const member function: invoker(&Window::ControlByName_).
template <class C, class R, class... Args>
Invoker invoker(R (C::*method)(Args...) const) {
    return [method](Object& self, std::span<const Value> args) {
        return detail::invokeMember<C, decltype(method), R, Args...>(
            method, self, args, std::index_sequence_for<Args...>{});
    };
}

}  // namespace rt
