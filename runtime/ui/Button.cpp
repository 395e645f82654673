/*
 * Push() raises the event number given at construction; userPress() runs the same Push() inside
 * userInput_, which can refuse it.
 */
#include "runtime/ui/Button.h"

namespace rt {

void Button::Push() {
    raiseEvent(actionEvent_);
}

bool Button::userPress() {
    return userInput_([this] { Push(); });
}

}  // namespace rt
