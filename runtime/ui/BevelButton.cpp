/*
 * Registers BevelButton under RectControl, joining the property tables of Button, BevelButton and
 * TextStyle, because Button has no registry entry of its own.
 */
#include "runtime/ui/BevelButton.h"

#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& BevelButton::Class() {
    static ClassTable& table =
        defineClass("BevelButton", &RectControl::Class(), factoryOf<BevelButton>(),
                    designEntries(Button::kProperties, kProperties, TextStyle::kProperties));
    return table;
}

BevelButton::BevelButton() : Button(kAction) {
    setClassTable(&Class());
}

}  // namespace rt
