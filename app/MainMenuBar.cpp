#include "app/MainMenuBar.h"

#include <optional>
#include <span>

#include "game_window/layout/OuterSteps.h"
#include "runtime/core/Value.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/QuitMenuItem.h"

rt::Ref<MainMenuBar> MainMenuBar::implicitInstance_;

namespace {

constexpr const char* kClassName = "MainMenuBar.MainMenuBar";

// One menu or item of the bar, in the order they are created and attached.
struct MenuEntryDesign {
    const char* name;
    bool quitItem;                        // the runtime's quit item rather than a plain one
    const char* menu;                     // the menu it is appended to; nil: the bar itself
    const char* text;                     // "-" is a separator
    std::optional<const char*> shortcut;  // separators get no shortcut call at all
};

constexpr MenuEntryDesign kFileMenu[] = {
    {"FileMenu", false, nullptr, "&File", ""},
    {"FileQuit", true, "FileMenu", "&Quit", "Cmd+Q"},
};

constexpr MenuEntryDesign kEditMenu[] = {
    {"EditMenu", false, nullptr, "&Edit", ""},
    {"EditUndo", false, "EditMenu", "&Undo", "Cmd+Z"},
    {"EditSeparator1", false, "EditMenu", "-", std::nullopt},
    {"EditCut", false, "EditMenu", "Cu&t", "Cmd+X"},
    {"EditCopy", false, "EditMenu", "&Copy", "Cmd+C"},
    {"EditPaste", false, "EditMenu", "&Paste", "Cmd+V"},
    {"EditClear", false, "EditMenu", "&Delete", ""},
    {"EditSeparator2", false, "EditMenu", "-", std::nullopt},
    {"EditSelectAll", false, "EditMenu", "Select &All", "Cmd+A"},
};

void runMethod(rt::Object& target, const char* name) {
    target.classTable()->method(name).invoke(target, {});
}

// Each entry is attached before the next is made, so the menus hold their items in table order.
void build(MainMenuBar& bar, std::span<const MenuEntryDesign> entries) {
    for (const MenuEntryDesign& entry : entries) {
        const rt::ClassTable& cls =
            entry.quitItem ? rt::QuitMenuItem::Class() : rt::MenuItem::Class();
        rt::Ref<rt::MenuItem> item =
            rt::RuntimeCheckCast<rt::MenuItem>(rt::RuntimeNewObject(cls), cls);
        runMethod(*item, "MenuItem.Constructor");
        item->setName(entry.name);
        item->setAutoEnable(true);
        item->setText(entry.text);
        if (entry.shortcut)
            item->setKeyboardShortcut(*entry.shortcut);
        if (!entry.menu) {
            bar.Append(item);
        } else {
            rt::Ref<rt::MenuItem> menu = bar.Child(entry.menu);
            if (!menu)
                rt::RaiseNilObjectException();
            menu->Append(item);
        }
    }
}

}  // namespace

void MainMenuBar::ctblinit_() {
    if (rt::RuntimeClassRegistered(kClassName))
        return;
    rt::ClassTable& table = rt::RuntimeNewClass(kClassName, &rt::MenuBar::Class(), [] {
        return rt::Ref<rt::Object>(rt::make<MainMenuBar>());
    });
    // The inherited constructor entry answers with MainMenuBar::Constructor, which overrides it.
    rt::RuntimeNewVtable(
        table, {
                   {"MainMenuBar.Untitled0", "(  )", rt::invoker(&MainMenuBar::Untitled0)},
                   {"MainMenuBar.Untitled1", "(  )", rt::invoker(&MainMenuBar::Untitled1)},
               });
    for (const char* op : {"Constructor", "Untitled0", "Untitled1"})
        table.reflection().push_back({op, "(  )", {{"__Scope", "Public"}}});
}

const rt::ClassTable& MainMenuBar::Lookup_() {
    if (!rt::RuntimeClassRegistered(kClassName))
        ctblinit_();
    return *rt::RuntimeFindClass(kClassName);
}

rt::Ref<MainMenuBar> MainMenuBar::MainMenuBar_() {
    if (!implicitInstance_) {
        const rt::ClassTable& table = Lookup_();
        rt::Ref<MainMenuBar> bar =
            rt::RuntimeCheckCast<MainMenuBar>(rt::RuntimeNewObject(table), table);
        // Stored only once it is complete, so a failed build leaves the instance nil.
        runMethod(*bar, "MenuItem.Constructor");
        implicitInstance_ = bar;
    }
    return implicitInstance_;
}

rt::Ref<rt::MenuItem> ApplicationMenuBar() {
    return MainMenuBar::MainMenuBar_();
}

void MainMenuBar::implicitInstance_Exit_() {
    rt::Ref<MainMenuBar> old = std::exchange(implicitInstance_, nullptr);
    old.reset();
}

void MainMenuBar::Constructor() {
    runMethod(*this, "MainMenuBar.Untitled0");
    runMethod(*this, "MainMenuBar.Untitled1");
}

void MainMenuBar::Untitled0() {
    build(*this, kFileMenu);
}

void MainMenuBar::Untitled1() {
    build(*this, kEditMenu);
}
