#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Value.h"
#include "runtime/ui/TextStyle.h"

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
inline void addPropertiesOnce(ClassTable& table, const std::vector<PropertyEntry>& entries) {
    if (!table.ownProperties().empty())
        return;
    for (const PropertyEntry& e : entries) table.addProperty(e);
}

// The entries of a class's own properties followed by the font settings (TextStyle) of a class
// that shows text.
inline std::vector<PropertyEntry> withTextStyle(std::vector<PropertyEntry> own) {
    own.push_back(propertyOf("TextFont", &TextStyle::setTextFont));
    own.push_back(propertyOf("Bold", &TextStyle::setBold));
    own.push_back(propertyOf("Italic", &TextStyle::setItalic));
    own.push_back(propertyOf("Underline", &TextStyle::setUnderline));
    return own;
}

// The factory of a class whose objects are plain Ts.
template <class T>
Factory factoryOf() {
    return [] { return Ref<Object>(make<T>()); };
}

// Registers a runtime class with its design properties and its own methods, and gives its table.
// A class's Class() keeps the answer in a function-local static, so this runs once per process;
// should the registry hold the class already, what it holds stays.
inline ClassTable& defineClass(std::string name, const ClassTable* parent, Factory factory,
                               const std::vector<PropertyEntry>& properties = {},
                               std::vector<MethodEntry> methods = {}) {
    ClassTable& table = RuntimeNewClass(std::move(name), parent, std::move(factory));
    addPropertiesOnce(table, properties);
    if (!methods.empty() && table.ownMethods().empty())
        RuntimeNewVtable(table, std::move(methods));
    return table;
}

}  // namespace rt
