#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Exceptions.h"
#include "runtime/core/Value.h"
#include "runtime/ui/Property.h"

namespace rt {

// The types a design list carries; properties of other types (text sizes, font-unit codes,
// pictures) are set by calls of their own and have no design-list entry.
template <class T>
constexpr bool kInDesignLists = std::is_same_v<T, int32_t> || std::is_same_v<T, bool> ||
                                std::is_same_v<T, Color> || std::is_same_v<T, String>;

template <class T>
constexpr PropertyType propertyTypeOf() {
    if constexpr (std::is_same_v<T, int32_t>)
        return PropertyType::Int32;
    else if constexpr (std::is_same_v<T, bool>)
        return PropertyType::Boolean;
    else if constexpr (std::is_same_v<T, Color>)
        return PropertyType::Color;
    else
        return PropertyType::String;
}

namespace detail {

template <class C, class T>
void addDesignEntry(std::vector<PropertyEntry>& entries, const Property<C, T>& property) {
    if constexpr (kInDesignLists<T>) {
        entries.push_back(PropertyEntry{std::string(property.designName), propertyTypeOf<T>(),
                                        [property](Object& object, const Value& v) {
                                            C* target = dynamic_cast<C*>(&object);
                                            if (!target)
                                                throw IllegalCastException(
                                                    "property set on an object of another class");
                                            const T value = ValueAs<T>::from(v);
                                            if (property.setter)
                                                (target->*property.setter)(value);
                                            else
                                                assign(*target, property, value);
                                        }});
    }
}

}  // namespace detail

// The design-list entries of the declarations in `tables` (each a class's kProperties), in
// order: Label's are designEntries(Label::kProperties, TextStyle::kProperties).
template <class... Tables>
std::vector<PropertyEntry> designEntries(const Tables&... tables) {
    std::vector<PropertyEntry> entries;
    auto addTable = [&entries](const auto& table) {
        std::apply([&entries](const auto&... p) { (detail::addDesignEntry(entries, p), ...); },
                   table);
    };
    (addTable(tables), ...);
    return entries;
}

// Adds the entries to a class once (a second registration finds them there already).
inline void addPropertiesOnce(ClassTable& table, const std::vector<PropertyEntry>& entries) {
    if (!table.ownProperties().empty())
        return;
    for (const PropertyEntry& e : entries) table.addProperty(e);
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
