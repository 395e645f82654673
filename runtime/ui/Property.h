#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/present/Presenter.h"
#include "runtime/ui/PropertyId.h"

namespace rt {

// How a property's setter takes its value: numbers, flags and colours by value, the rest by
// reference.
template <class T>
using SetterParam =
    std::conditional_t<std::is_scalar_v<T> || std::is_same_v<T, Color>, T, const T&>;

// One property of a class, declared once: its identity, its key in design lists, and the member
// that holds it (whose type is the property's type). Each class lists its declarations in
// `static constexpr std::tuple kProperties`, after its fields; the class's setter, its entry in
// design lists (PropertyTable.h) and what the presenter is told all come from that one line.
//
// `setter` is named only where setting does more than store the value and tell the presenter
// (it checks, clamps or acts): a design list then goes through it as code does.
template <class C, class T>
struct Property {
    using Class = C;
    using Type = T;

    PropertyId id;
    std::string_view designName;
    T C::*member;
    void (C::*setter)(SetterParam<T>) = nullptr;
};

template <class C, class T>
constexpr Property<C, T> declare(PropertyId id, std::string_view designName, T C::*member) {
    return {id, designName, member};
}

template <class C, class T>
constexpr Property<C, T> declare(PropertyId id, std::string_view designName, T C::*member,
                                 void (C::*setter)(SetterParam<T>)) {
    return {id, designName, member, setter};
}

template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
    using Class = C;
    using Type = T;
};
template <auto Member>
using MemberClass = typename MemberTraits<decltype(Member)>::Class;
template <auto Member>
using MemberType = typename MemberTraits<decltype(Member)>::Type;

namespace detail {

// The position of Member's declaration in its class's kProperties; -1 when it is declared there
// not exactly once.
template <auto Member>
constexpr int declarationIndex() {
    using Table = std::remove_cvref_t<decltype(MemberClass<Member>::kProperties)>;
    return []<size_t... I>(std::index_sequence<I...>) {
        int found = -1;
        int count = 0;
        auto match = [&](const auto& declaration, int index) {
            if constexpr (std::is_same_v<decltype(declaration.member), decltype(Member)>) {
                if (declaration.member == Member) {
                    found = index;
                    ++count;
                }
            }
        };
        (match(std::get<I>(MemberClass<Member>::kProperties), static_cast<int>(I)), ...);
        return count == 1 ? found : -1;
    }
    (std::make_index_sequence<std::tuple_size_v<Table>>{});
}

// The model object that the presenter hears about: the owner itself, or for a part that is no
// object of its own (TextStyle) the control that it is part of.
template <class Owner>
Object* notified(Owner& owner) {
    if constexpr (std::is_base_of_v<Object, Owner>)
        return &owner;
    else
        return dynamic_cast<Object*>(&owner);
}

}  // namespace detail

// True for a member that its class declares as a property exactly once. A member without a
// declaration, or with two, cannot be set through setProperty: the call does not compile.
template <auto Member>
concept DeclaredProperty = requires {
    MemberClass<Member>::kProperties;
}
&&(detail::declarationIndex<Member>() >= 0);

// The declaration of the property that Member holds.
template <auto Member>
requires DeclaredProperty<Member>
constexpr const auto& declarationOf() {
    return std::get<detail::declarationIndex<Member>()>(MemberClass<Member>::kProperties);
}

// Tells the presenter that the property `id` of `owner` has a new value.
template <class Owner>
void notifyChanged(Owner& owner, PropertyId id) {
    if (Object* object = detail::notified(owner))
        present::Current().propertyChanged(*object, id);
}

// Tells the presenter that the property held by Member has a new value, for a setter that stores
// it its own way.
template <auto Member>
requires DeclaredProperty<Member>
void notifyChanged(MemberClass<Member>& owner) {
    notifyChanged(owner, declarationOf<Member>().id);
}

// Stores `value` in the declared property and tells the presenter.
template <class C, class T>
void assign(std::type_identity_t<C>& owner, const Property<C, T>& property, SetterParam<T> value) {
    owner.*property.member = value;
    notifyChanged(owner, property.id);
}

// The plain setter of a declared property: stores `value` in Member, then tells the presenter.
//   void setTitle(const String& v) { setProperty<&Window::title_>(*this, v); }
template <auto Member>
requires DeclaredProperty<Member>
void setProperty(MemberClass<Member>& owner, SetterParam<MemberType<Member>> value) {
    assign(owner, declarationOf<Member>(), value);
}

}  // namespace rt
