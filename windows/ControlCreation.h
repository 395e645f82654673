#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/ui/Window.h"

// The steps by which the sign-in window and the score board build each control: create it from
// its class, construct it and register it under its name; then every later step finds it again by
// name, so nothing holds a control between steps.
namespace ControlCreation {

// Window.__New with the class, the new control's own constructor, Window._AddControl.
void Create(rt::Window& window, const rt::ClassTable& controlClass, std::string_view name);

// The control registered under the name, cast to the class by the runtime's class test; nil
// when the window holds no such control.
template <class T>
rt::Ref<T> Find(const rt::Window& window, std::string_view name, const rt::ClassTable& cls) {
    return rt::RuntimeCheckCast<T>(rt::Ref<rt::Object>(window.ControlByName_(name)), cls);
}

// _SetProperties with the design list on the control registered under the name.
void ApplyList(const rt::Window& window, std::string_view name, const rt::String& list);

// Binds the window's method of that name, taken from the window's method table, to the control's
// event: a delegate with the window as weakly held target and the handler's signature text.
void Bind(rt::Window& window, std::string_view name, int32_t eventIndex, std::string_view method,
          std::string_view signature);

}  // namespace ControlCreation
