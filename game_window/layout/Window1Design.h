#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/media/Picture.h"

// The game window's design: its own design list and, for each of its 78 controls in creation
// order, everything the creation protocol needs. The values come from the design tables of
// Window1Design.cpp, where each stands once.

// One control event that the window handles, bound to the method "Window1.<control>_<event>".
struct EventBinding {
    const char* event;  // "TextChange"
    int32_t eventIndex;
    const char* signature;  // the delegate's signature text, "( TextField )"
};

struct ControlPlan {
    std::string name;                       // "TextField17": the registry name and accessor
    const rt::ClassTable& (*classTable)();  // the control's class
    rt::Ref<rt::Picture> (*backdrop)();     // a canvas's picture accessor; nil otherwise
    std::optional<double> textSize;         // controls that show text
    std::optional<uint8_t> textUnit;        // the FontUnits code, with the text size
    rt::String list;                        // the design list
    std::vector<EventBinding> bindings;     // in binding order
};

// The window's design list (size, limits, frame, background, title, frame buttons).
rt::String Window1DesignList();

// The 78 controls in creation order, which is also their stacking order.
const std::vector<ControlPlan>& Window1ControlPlans();

// The controls that each creation batch makes: [begin, end) of the plans.
struct CreationBatch {
    size_t begin;
    size_t end;
};
inline constexpr CreationBatch kCreationBatches[] = {{0, 30}, {30, 60}, {60, 78}};
