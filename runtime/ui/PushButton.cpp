/*
 * Registers the class directly under RectControl, so Button's properties and the font settings are
 * listed here beside its own.
 */
#include "runtime/ui/PushButton.h"

#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& PushButton::Class() {
    static ClassTable& table =
        defineClass("PushButton", &RectControl::Class(), factoryOf<PushButton>(),
                    designEntries(Button::kProperties, kProperties, TextStyle::kProperties));
    return table;
}

PushButton::PushButton() : Button(kAction) {
    setClassTable(&Class());
}

}  // namespace rt
