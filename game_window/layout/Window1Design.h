#pragma once

#include <cstddef>
#include <vector>

#include "runtime/core/String.h"
#include "window_kit/ControlCreation.h"

// The game window's design: its own design list and, for each of its 78 controls in creation
// order, everything the creation protocol needs. The values come from the design tables of
// Window1Design.cpp, where each stands once.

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
