/*
 * Carries out the creation steps of a window's controls, passing each control from step to step by
 * its name. Create must come first, since ApplyList and Bind look the control up and dereference
 * what they find.
 */
#include "windows/ControlCreation.h"

#include "runtime/core/Delegate.h"
#include "runtime/ui/Control.h"
#include "runtime/ui/SetProperties.h"

namespace ControlCreation {

void Create(rt::Window& window, const rt::ClassTable& controlClass, std::string_view name) {
    rt::Ref<rt::Control> control =
        rt::RuntimeCheckCast<rt::Control>(window.New_(controlClass), rt::Control::Class());
    // Constructed before it is registered, so a lookup by name does not meet a half-built control.
    control->Constructor();
    window.AddControl_(name, control);
}

void ApplyList(const rt::Window& window, std::string_view name, const rt::String& list) {
    rt::Ref<rt::Control> control = Find<rt::Control>(window, name, rt::Control::Class());
    rt::SetProperties_(*control, list);
}

void Bind(rt::Window& window, std::string_view name, int32_t eventIndex, std::string_view method,
          std::string_view signature) {
    // The handler is looked up through the class table, so a window without one raises here,
    // before anything is bound.
    if (!window.classTable())
        rt::RaiseNilObjectException();
    const rt::MethodEntry& handler = window.classTable()->method(method);
    rt::Ref<rt::Control> control = Find<rt::Control>(window, name, rt::Control::Class());
    rt::RuntimeAddEventHandler(*control, eventIndex,
                               rt::RuntimeCreateDelegate(handler, window, signature));
}

}  // namespace ControlCreation
