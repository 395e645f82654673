/*
 * Registers MenuBar under MenuItem's class table, with a factory that makes new menu bars.
 */
#include "runtime/ui/MenuBar.h"

namespace rt {

ClassTable& MenuBar::Class() {
    static ClassTable& table =
        RuntimeNewClass("MenuBar", &MenuItem::Class(), [] { return Ref<Object>(make<MenuBar>()); });
    return table;
}

MenuBar::MenuBar() {
    setClassTable(&Class());
}

}  // namespace rt
