/*
 * Keeps a tree of menu items and carries a person's choice of one to its handlers. Parents hold
 * their children by Ref, while a child points back with a plain pointer that Append sets and the
 * destructor clears. Searches and the cycle check walk these links.
 */
#include "runtime/ui/MenuItem.h"

#include "runtime/core/Exceptions.h"
#include "runtime/core/Text.h"
#include "runtime/present/Presenter.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& MenuItem::Class() {
    static ClassTable& table = defineClass(
        "MenuItem", nullptr, factoryOf<MenuItem>(), {},
        {
            {"MenuItem.Constructor", "(  )", invoker(&MenuItem::Constructor)},
            {"MenuItem.Append", "( MenuItem )", invoker(&MenuItem::Append)},
            {"MenuItem.Child", "( String ) as MenuItem", invoker(&MenuItem::Child)},
            {"MenuItem._Lookup", "( String ) as MenuItem", invoker(&MenuItem::Lookup_)},
            {"MenuItem.Name.Set", "( String )", invoker(&MenuItem::setName)},
            {"MenuItem.AutoEnable.Set", "( Boolean )", invoker(&MenuItem::setAutoEnable)},
            {"MenuItem.Text.Set", "( String )", invoker(&MenuItem::setText)},
            {"MenuItem.KeyboardShortcut.Set", "( String )",
             invoker(&MenuItem::setKeyboardShortcut)},
        });
    return table;
}

MenuItem::MenuItem() {
    setClassTable(&Class());
}

MenuItem::~MenuItem() {
    // A child may outlive this menu through another Ref; clearing the pointer keeps it from
    // dangling and lets the child be appended again.
    for (const Ref<MenuItem>& child : children_) child->parent_ = nullptr;
}

void MenuItem::Append(const Ref<MenuItem>& item) {
    if (!item)
        RaiseNilObjectException();
    if (item->parent_)
        throw RuntimeException("the menu item " + item->name_.str() + " is in a menu already");
    // The walk starts at this item, so it also catches appending an item to itself. With bar >
    // File > Recent, appending bar to Recent visits Recent, File, then bar, and throws.
    for (const MenuItem* m = this; m; m = m->parent_)
        if (m == item.get())
            throw RuntimeException("a menu item cannot be put inside itself");
    item->parent_ = this;
    children_.push_back(item);
    present::Current().menuItemAppended(*this, *item);
}

Ref<MenuItem> MenuItem::Child(const String& name) const {
    for (const Ref<MenuItem>& child : children_)
        if (RuntimeStringCompare(child->name_, name) == 0)
            return child;
    return nullptr;
}

Ref<MenuItem> MenuItem::Lookup_(const String& name) const {
    for (const Ref<MenuItem>& child : children_) {
        // A child is tested before its subtree, and that subtree before the next sibling, so a
        // deep match under the first child beats a direct second child.
        if (RuntimeStringCompare(child->name_, name) == 0)
            return child;
        if (Ref<MenuItem> found = child->Lookup_(name))
            return found;
    }
    return nullptr;
}

Ref<MenuItem> MenuItem::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        RaiseOutOfBoundsException("menu item " + std::to_string(index));
    return children_[static_cast<size_t>(index)];
}

bool MenuItem::userChoose() {
    EventLoop& loop = EventLoop::current();
    if (!enabled_ || isSeparator() || loop.modal())
        return false;
    // Holds a reference of its own, since the Action handler may drop others.
    Ref<MenuItem> keep(this);
    loop.dispatch([&] {
        raiseEvent(kAction);
        ownAction();
    });
    return true;
}

}  // namespace rt
