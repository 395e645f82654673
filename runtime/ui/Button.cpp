#include "runtime/ui/Button.h"

namespace rt {

void Button::setCaption(const String& v) {
    caption_ = v;
    changed("Caption");
}

void Button::Push() {
    raiseEvent(actionEvent_);
}

bool Button::userPress() {
    return userInput_([this] { Push(); });
}

}  // namespace rt
