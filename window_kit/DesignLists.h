#pragma once

#include <cstdint>

#include "runtime/core/String.h"
#include "runtime/core/Value.h"
#include "runtime/ui/PropertyListWriter.h"

// The design lists that the program's windows share in form: the window list, the twelve entries
// that begin every visual control's list, and the lists of the control kinds that more than one
// window shows. The values that differ between controls come in as arguments; every value that
// the controls share is written here once.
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

// The font of every label and text field, and the one of the runtime's own controls.
inline constexpr const char* kTextFont = "Times New Roman";
inline constexpr const char* kSystemFont = "System";

// The banner canvas across the top of every window.
inline constexpr Frame kBannerFrame{"Canvas1", 0, 0, 922, 160, 0};

// The window's 21 entries; the windows differ only in placement and design background.
rt::String WindowList(int32_t placement, rt::Color backColor);

// Name, Index, Left, Top, Width, Height, the four locks, TabPanelIndex and TabIndex: the twelve
// entries that begin the list of every control that is not a timer. Every control is tied to the
// window's top-left corner and belongs to no control set.
void WriteFrame(rt::PropertyListWriter& writer, const Frame& frame);

// A canvas that only shows its backdrop (which is set apart from the list).
rt::String CanvasList(const Frame& frame, bool visible);

struct LabelDesign {
    Frame frame;
    const char* text;
    rt::Color textColor;
    bool visible = true;
    int32_t textAlign = 0;
    bool bold = false;
    const char* initialParent = "";  // the empty name places the label directly in the window
};
rt::String LabelList(const LabelDesign& label);

// A one-line field in black on white; its list holds no InitialParent.
struct TextFieldDesign {
    Frame frame;
    bool visible;
    int32_t alignment;
};
rt::String TextFieldList(const TextFieldDesign& field);

struct BevelButtonDesign {
    Frame frame;
    const char* caption;
    const char* font;
};
rt::String BevelButtonList(const BevelButtonDesign& button);

// A timer's two entries, Mode and Period (milliseconds).
rt::String TimerList(int32_t mode, int32_t period);

}  // namespace DesignLists
