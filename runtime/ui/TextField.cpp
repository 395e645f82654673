/*
 * Registers TextField under TextEdit with a factory, adding no state or behaviour of its own.
 */
#include "runtime/ui/TextField.h"

namespace rt {

ClassTable& TextField::Class() {
    static ClassTable& table = RuntimeNewClass("TextField", &TextEdit::Class(),
                                               [] { return Ref<Object>(make<TextField>()); });
    return table;
}

TextField::TextField() {
    setClassTable(&Class());
}

}  // namespace rt
