/*
 * Keeps the registry of runtime classes and answers questions about their methods, events,
 * properties and ancestry. A class holds a copy of its parent's method entries followed by its
 * own, whereas events and properties are found by walking up the parent chain. A parent therefore
 * needs its methods set before a derived class is given its own. Objects are made by a class's
 * factory and then tagged with their class table, which the checked cast reads.
 */
#include "runtime/core/ClassTable.h"

#include <algorithm>
#include <cctype>

namespace rt {

namespace {

// The sizes are compared first because std::equal takes its length from the first range alone. The
// casts matter since tolower is undefined for negative char values.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The vector owns the tables and the map only points at them. Holding them by unique_ptr keeps
// their addresses fixed while the vector grows, which parent pointers and returned references
// depend on.
struct Registry {
    std::vector<std::unique_ptr<ClassTable>> classes;  // registration order
    std::map<std::string, ClassTable*, std::less<>> byName;
};

// Built at the first call, so classes can be registered during static initialization of other
// source files.
Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

ClassTable::ClassTable(std::string name, const ClassTable* parent, Factory factory)
    : name_(std::move(name)), parent_(parent), factory_(std::move(factory)) {
    if (parent_) {
        methods_.assign(parent_->methods_.begin(), parent_->methods_.end());
        ownMethodStart_ = methods_.size();
    }
}

// A class counts as being itself, and classes are compared by address, not by name.
bool ClassTable::isA(const ClassTable& other) const {
    for (const ClassTable* c = this; c; c = c->parent_)
        if (c == &other)
            return true;
    return false;
}

std::span<const MethodEntry> ClassTable::ownMethods() const {
    return std::span<const MethodEntry>(methods_).subspan(ownMethodStart_);
}

// The pointer leads into this table's own vector, so it is no longer valid after setMethods.
const MethodEntry* ClassTable::findMethod(std::string_view name) const {
    // The class's own entries shadow the inherited ones of the same name.
    for (auto it = methods_.rbegin(); it != methods_.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

const MethodEntry& ClassTable::method(std::string_view name) const {
    if (const MethodEntry* m = findMethod(name))
        return *m;
    throw RuntimeException("class " + name_ + " has no method " + std::string(name));
}

// Replaces the class's own entries and copies the parent's afresh: three inherited and two own
// entries give five, with ownMethodStart_ at 3. Classes derived earlier keep their old copies
// until their own setMethods runs.
void ClassTable::setMethods(std::vector<MethodEntry> own) {
    methods_.clear();
    if (parent_)
        methods_.assign(parent_->methods_.begin(), parent_->methods_.end());
    ownMethodStart_ = methods_.size();
    for (MethodEntry& m : own) methods_.push_back(std::move(m));
}

void ClassTable::bindEvent(int32_t eventIndex, std::string methodName) {
    events_[eventIndex] = std::move(methodName);
}

// The nearest class that binds the event decides, but its method name is looked up from this
// class, so a derived method of the same name takes over. If no method has that name the result is
// nil, and ancestors further up are not asked.
const MethodEntry* ClassTable::eventHandler(int32_t eventIndex) const {
    for (const ClassTable* c = this; c; c = c->parent_) {
        auto it = c->events_.find(eventIndex);
        if (it != c->events_.end())
            return findMethod(it->second);
    }
    return nullptr;
}

void ClassTable::addProperty(PropertyEntry property) {
    properties_.push_back(std::move(property));
}

// The nearest class wins, so a property declared again in a derived class hides the inherited one.
const PropertyEntry* ClassTable::findProperty(std::string_view name) const {
    for (const ClassTable* c = this; c; c = c->parent_)
        for (const PropertyEntry& p : c->properties_)
            if (equalsIgnoringCase(p.name, name))
                return &p;
    return nullptr;
}

// For a name already registered the existing table comes back, and the parent and factory passed
// in are ignored.
ClassTable& RuntimeNewClass(std::string name, const ClassTable* parent, Factory factory) {
    Registry& r = registry();
    if (auto it = r.byName.find(name); it != r.byName.end())
        return *it->second;
    // The name is copied here, since it is moved into the map below.
    r.classes.push_back(std::make_unique<ClassTable>(name, parent, std::move(factory)));
    ClassTable* table = r.classes.back().get();
    r.byName.emplace(std::move(name), table);
    return *table;
}

void RuntimeNewVtable(ClassTable& table, std::vector<MethodEntry> own) {
    table.setMethods(std::move(own));
}

const ClassTable* RuntimeFindClass(std::string_view name) {
    Registry& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

bool RuntimeClassRegistered(std::string_view name) {
    return RuntimeFindClass(name) != nullptr;
}

std::vector<const ClassTable*> RuntimeRegisteredClasses() {
    std::vector<const ClassTable*> result;
    for (const auto& c : registry().classes) result.push_back(c.get());
    return result;
}

Ref<Object> RuntimeNewObject(const ClassTable& table) {
    for (const ClassTable* c = &table; c; c = c->parent())
        if (c->factory()) {
            // The factory may belong to an ancestor, yet the object is tagged with the class that
            // was asked for. A factory that returns nil makes the result nil.
            Ref<Object> object = c->factory()();
            if (object)
                object->setClassTable(&table);
            return object;
        }
    throw RuntimeException("class " + table.name() + " cannot make objects");
}

Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassTable& table) {
    if (!object)
        return nullptr;
    const ClassTable* actual = object->classTable();
    // An object without a class table fails the cast too, and the message shows its class as "?".
    if (!actual || !actual->isA(table))
        throw IllegalCastException("object of class " +
                                   (actual ? actual->name() : std::string("?")) + " is not a " +
                                   table.name());
    return object;
}

}  // namespace rt
