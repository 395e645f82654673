/*
 * Registers a MenuItem subclass without properties or methods of its own in the table; choosing
 * such an item ends in Quit(0).
 */
#include "runtime/ui/QuitMenuItem.h"

#include "runtime/ui/Runtime.h"

namespace rt {

ClassTable& QuitMenuItem::Class() {
    static ClassTable& table = RuntimeNewClass("QuitMenuItem", &MenuItem::Class(),
                                               [] { return Ref<Object>(make<QuitMenuItem>()); });
    return table;
}

QuitMenuItem::QuitMenuItem() {
    setClassTable(&Class());
}

void QuitMenuItem::QuitMenuAction() {
    Quit(0);
}

}  // namespace rt
