#include "runtime/ui/PushButton.h"

#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& PushButton::Class() {
    static ClassTable& table =
        defineClass("PushButton", &RectControl::Class(), factoryOf<PushButton>(),
                    withTextStyle({
                        propertyOf("Caption", &Button::setCaption),
                        propertyOf("Default", &PushButton::setDefault),
                        propertyOf("Cancel", &PushButton::setCancel),
                        propertyOf("ButtonStyle", &PushButton::setButtonStyle),
                    }));
    return table;
}

PushButton::PushButton() : Button(kAction) {
    setClassTable(&Class());
}

void PushButton::setDefault(bool v) {
    default_ = v;
    changed("Default");
}
void PushButton::setCancel(bool v) {
    cancel_ = v;
    changed("Cancel");
}
void PushButton::setButtonStyle(int32_t v) {
    buttonStyle_ = v;
    changed("ButtonStyle");
}

}  // namespace rt
