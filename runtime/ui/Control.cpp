/*
 * Registers the root class table for controls and tells whether a control's window still counts as
 * open.
 */
#include "runtime/ui/Control.h"

#include "runtime/ui/PropertyTable.h"
#include "runtime/ui/Window.h"

namespace rt {

ClassTable& Control::Class() {
    static ClassTable& table = defineClass("Control", nullptr, nullptr, designEntries(kProperties));
    return table;
}

Control::Control() {
    setClassTable(&Class());
}

Control::~Control() = default;

Ref<Window> Control::window() const {
    return Ref<Window>(owner_);
}

// A null owner_ also fits a control not yet added to a window, so orphaned_ marks one whose window
// has gone.
bool Control::windowClosed_() const {
    return orphaned_ || (owner_ && owner_->state() == Window::State::Closed);
}

}  // namespace rt
