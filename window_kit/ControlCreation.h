#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/media/Picture.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/RectControl.h"
#include "runtime/ui/TextEdit.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"

// The one way every window of the program builds its controls: create the control from its
// class, construct it and register it under its name; set what a design list cannot carry; apply
// the list; bind the window's handlers. Every step after the registration finds the control again
// by name, so nothing holds a control between steps.

// One control event that the window handles, bound to its method "<prefix><control>_<event>".
struct EventBinding {
    const char* event;  // "TextChange"
    int32_t eventIndex;
    const char* signature;  // the delegate's signature text, "( TextField )"
};

// The event kinds the program binds, each with the signature text its bindings carry.
inline constexpr EventBinding kTimerAction{"Action", rt::Timer::kAction, "( Timer )"};
inline constexpr EventBinding kTextChange{"TextChange", rt::TextEdit::kTextChange, "( TextField )"};
inline constexpr EventBinding kGotFocus{"GotFocus", rt::TextEdit::kGotFocus, "( TextField )"};
inline constexpr EventBinding kBevelButtonAction{"Action", rt::BevelButton::kAction,
                                                 "( BevelButton )"};
inline constexpr EventBinding kPushButtonAction{"Action", rt::PushButton::kAction,
                                                "( PushButton )"};
inline constexpr EventBinding kCanvasDoubleClick{"DoubleClick", rt::Canvas::kDoubleClick,
                                                 "( Canvas, Int32, Int32 )"};
inline constexpr EventBinding kCanvasKeyDown{"KeyDown", rt::RectControl::kKeyDown,
                                             "( Canvas, String ) as Boolean"};

// Everything the creation of one control needs.
struct ControlPlan {
    std::string name;                       // "TextField17": the registry name and accessor
    const rt::ClassTable& (*classTable)();  // the control's class
    rt::Ref<rt::Picture> (*backdrop)();     // a canvas's picture accessor; nil otherwise
    std::optional<double> textSize;         // controls with a design font size
    std::optional<uint8_t> textUnit;        // the FontUnits code of every control showing text
    std::vector<EventBinding> bindings;     // in binding order
    rt::String list;                        // the design list
};

// The class table of one of the runtime's control classes, as a plan names it.
template <class T>
const rt::ClassTable& ClassOf() {
    return T::Class();
}

namespace ControlCreation {

// Creates the controls one after another, each complete (bindings included) before the next
// begins. The window's handlers are its methods `methodPrefix` + "<control>_<event>". The window
// is held for the whole batch; an error passes on and leaves the later controls uncreated.
void CreateAll(rt::Window& window, std::string_view methodPrefix,
               std::span<const ControlPlan> plans);

// The control registered under the name, cast to T's runtime class; nil when the window holds no
// such control. Asked anew on every call, so it is always the control the window holds now.
template <class T>
rt::Ref<T> Find(const rt::Window& window, std::string_view name) {
    return rt::RuntimeCheckCast<T>(rt::Ref<rt::Object>(window.ControlByName_(rt::String(name))),
                                   T::Class());
}

}  // namespace ControlCreation
