#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/String.h"
#include "runtime/ui/Property.h"

namespace rt {

// A menu, an item of a menu, or (MenuBar) a bar of menus: a tree of items with names and texts.
// A text of "-" is a separator; "&" marks the access key; "Cmd+" shortcuts are Ctrl+ here.
class MenuItem : public EventSource {
  public:
    static constexpr int32_t kAction = 0;  // raised when the item is chosen

    // "MenuItem"; its method table: "MenuItem.Constructor", "MenuItem.Append",
    // "MenuItem.Child", "MenuItem._Lookup", "MenuItem.Name.Set", "MenuItem.AutoEnable.Set",
    // "MenuItem.Text.Set", "MenuItem.KeyboardShortcut.Set", in this order.
    static ClassTable& Class();

    MenuItem();
    ~MenuItem() override;

    // The constructor without arguments: a new item is empty and usable without it.
    virtual void Constructor() {}

    String Name() const { return name_; }
    void setName(const String& v) { setProperty<&MenuItem::name_>(*this, v); }
    String Text() const { return text_; }
    void setText(const String& v) { setProperty<&MenuItem::text_>(*this, v); }
    String KeyboardShortcut() const { return keyboardShortcut_; }
    void setKeyboardShortcut(const String& v) {
        setProperty<&MenuItem::keyboardShortcut_>(*this, v);
    }
    bool AutoEnable() const { return autoEnable_; }
    void setAutoEnable(bool v) { setProperty<&MenuItem::autoEnable_>(*this, v); }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v) { setProperty<&MenuItem::enabled_>(*this, v); }
    bool isSeparator() const { return text_ == "-"; }

    // Attaches `item` at the end of this menu. Nil raises NilObjectException; an item that is
    // already attached somewhere (or is this item or one of its menus) raises RuntimeException,
    // so the tree never holds a cycle.
    void Append(const Ref<MenuItem>& item);
    // The direct child with the name (letter case ignored); nil when none.
    Ref<MenuItem> Child(const String& name) const;
    // "_Lookup": the item with the name anywhere below this one, depth first; nil when none.
    Ref<MenuItem> Lookup_(const String& name) const;
    int32_t Count() const { return static_cast<int32_t>(children_.size()); }
    Ref<MenuItem> Item(int32_t index) const;  // outside 0 to Count - 1 raises OutOfBounds
    const std::vector<Ref<MenuItem>>& children() const { return children_; }
    MenuItem* parentItem() const { return parent_; }

    // The person chose the item: raises Action through the event loop and then does the item's
    // own action (QuitMenuItem quits). Refused (false) for a disabled item or a separator.
    bool userChoose();

  protected:
    // What the item does after its Action handler; nothing for a plain item.
    virtual void ownAction() {}

  private:
    String name_;
    String text_;
    String keyboardShortcut_;
    bool autoEnable_ = true;
    bool enabled_ = true;
    std::vector<Ref<MenuItem>> children_;
    MenuItem* parent_ = nullptr;  // the parent holds this item
  public:
    // A menu is built by code, never from a design list: the class registers no design entries.
    static constexpr std::tuple kProperties{
        declare(PropertyId::Name, "Name", &MenuItem::name_),
        declare(PropertyId::Text, "Text", &MenuItem::text_),
        declare(PropertyId::KeyboardShortcut, "KeyboardShortcut", &MenuItem::keyboardShortcut_),
        declare(PropertyId::AutoEnable, "AutoEnable", &MenuItem::autoEnable_),
        declare(PropertyId::Enabled, "Enabled", &MenuItem::enabled_),
    };
};

}  // namespace rt
