#pragma once

#include <string>
#include <type_traits>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Value.h"

namespace rt {

// The design-list type that a setter's parameter stands for.
template <class T>
constexpr PropertyType propertyTypeOf() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, int32_t>)
        return PropertyType::Int32;
    else if constexpr (std::is_same_v<Plain, bool>)
        return PropertyType::Boolean;
    else if constexpr (std::is_same_v<Plain, Color>)
        return PropertyType::Color;
    else {
        static_assert(std::is_same_v<Plain, String>,
                      "design lists carry Int32, Boolean, Color, String");
        return PropertyType::String;
    }
}

// A property-table entry whose value goes through the class's setter: propertyOf("Text",
// &Label::setText). The type comes from the setter's parameter.
template <class C, class T>
PropertyEntry propertyOf(std::string name, void (C::*setter)(T)) {
    using Plain = std::remove_cvref_t<T>;
    return PropertyEntry{
        std::move(name), propertyTypeOf<T>(), [setter](Object& object, const Value& v) {
            C* target = dynamic_cast<C*>(&object);
            if (!target)
                throw IllegalCastException("property set on an object of another class");
            (target->*setter)(ValueAs<Plain>::from(v));
        }};
}

// Adds the entries to a class once (a second registration finds them there already).
inline void addPropertiesOnce(ClassTable& table, std::initializer_list<PropertyEntry> entries) {
    if (!table.ownProperties().empty())
        return;
    for (const PropertyEntry& e : entries) table.addProperty(e);
}

}  // namespace rt
