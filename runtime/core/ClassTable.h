#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace rt {

struct Attribute {
    std::string name;
    std::string value;
};

// What the class says about one of its operations or fields; nothing at run time depends on it.
struct ReflectionRecord {
    std::string name;
    std::string signature;
    std::vector<Attribute> attributes;
};

struct MethodEntry {
    std::string name;       // "Window1.TextField4_TextChange", "Window.Close"
    std::string signature;  // the runtime's notation: "( TextField )", "(  ) as Canvas"
    Invoker invoke;
};

// How a design list encodes a property's value.
enum class PropertyType { Int32, Boolean, Color, String };

struct PropertyEntry {
    std::string name;
    PropertyType type;
    std::function<void(Object&, const Value&)> set;
};

using Factory = std::function<Ref<Object>()>;

// One class: its place in the hierarchy, its method table in order, the window events it binds
// to its methods, its design properties, and its reflection records.
class ClassTable {
  public:
    ClassTable(std::string name, const ClassTable* parent, Factory factory);

    const std::string& name() const { return name_; }
    const ClassTable* parent() const { return parent_; }
    bool isA(const ClassTable& other) const;

    // The whole method table: the parent's entries first, then the class's own.
    std::span<const MethodEntry> methods() const { return methods_; }
    std::span<const MethodEntry> ownMethods() const;
    const MethodEntry* findMethod(std::string_view name) const;  // nil when absent
    const MethodEntry& method(std::string_view name) const;      // raises when absent
    void setMethods(std::vector<MethodEntry> own);

    // Events of the class's own objects (a window's Open, say) handled by one of its methods.
    void bindEvent(int32_t eventIndex, std::string methodName);
    const MethodEntry* eventHandler(int32_t eventIndex) const;  // searches the ancestors too

    // Design properties, found without regard to letter case in the class or its ancestors.
    void addProperty(PropertyEntry property);
    const PropertyEntry* findProperty(std::string_view name) const;
    std::span<const PropertyEntry> ownProperties() const { return properties_; }

    std::vector<ReflectionRecord>& reflection() { return reflection_; }
    const std::vector<ReflectionRecord>& reflection() const { return reflection_; }
    std::vector<Attribute>& attributes() { return attributes_; }
    const std::vector<Attribute>& attributes() const { return attributes_; }

    const Factory& factory() const { return factory_; }

  private:
    std::string name_;
    const ClassTable* parent_;
    Factory factory_;
    std::vector<MethodEntry> methods_;
    size_t ownMethodStart_ = 0;
    std::map<int32_t, std::string> events_;
    std::vector<PropertyEntry> properties_;
    std::vector<ReflectionRecord> reflection_;
    std::vector<Attribute> attributes_;
};

// The class registry. A class is registered once under its name and lives for the process.
ClassTable& RuntimeNewClass(std::string name, const ClassTable* parent, Factory factory);
// Gives a registered class its own operations after the parent's (in the parent's order).
void RuntimeNewVtable(ClassTable& table, std::vector<MethodEntry> own);
const ClassTable* RuntimeFindClass(std::string_view name);
bool RuntimeClassRegistered(std::string_view name);
std::vector<const ClassTable*> RuntimeRegisteredClasses();  // in registration order

// A new object of the class, made by the class's factory; no constructor of the class is run.
Ref<Object> RuntimeNewObject(const ClassTable& table);

// The object typed as the class: nil stays nil; an object outside the class raises.
Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassTable& table);
template <class T>
Ref<T> RuntimeCheckCast(const Ref<Object>& object, const ClassTable& table) {
    Ref<Object> checked = RuntimeCheckCast(object, table);
    Ref<T> typed = ref_cast<T>(checked);
    if (checked && !typed)
        throw IllegalCastException("object is not a " + table.name());
    return typed;
}

// Drops a reference (the variable becomes nil).
template <class T>
void RuntimeUnlockObject(Ref<T>& reference) {
    reference.reset();
}

}  // namespace rt
