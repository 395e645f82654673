#pragma once

#include <cstdint>

#include "runtime/core/String.h"
#include "runtime/core/Value.h"
#include "runtime/ui/PropertyListWriter.h"

// The parts of the sign-in window's and the score board's design lists that the two windows
// share: the window list, the twelve entries that begin every visual control's list, the banner
// canvas, the labels and the timers. The values that differ between controls come in as
// arguments; every value that the controls share is written here once.
namespace DesignLists {

// Where a visual control sits and its place in the tab order.
struct Frame {
    const char* name;
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t tabIndex;
};

// The window's 21 entries; the two windows differ only in placement and design background.
rt::String WindowList(int32_t placement, rt::Color backColor);

// Name, Index, Left, Top, Width, Height, the four locks, TabPanelIndex and TabIndex: the twelve
// entries that begin the list of every control that is not a timer. Every control is tied to the
// window's top-left corner and belongs to no control set.
void WriteFrame(rt::PropertyListWriter& writer, const Frame& frame);

// The banner canvas across the top of every window (the backdrop is set apart from the list).
rt::String BannerCanvasList();

struct LabelDesign {
    Frame frame;
    const char* text;
    rt::Color textColor;
    bool visible;
};
rt::String LabelList(const LabelDesign& label);

// A timer's two entries, Mode and Period (milliseconds).
rt::String TimerList(int32_t mode, int32_t period);

}  // namespace DesignLists
