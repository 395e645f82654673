/*
 * Builds the property list strings for a window, its banner canvas, its labels and its timers. The
 * canvas and label lists start with WriteFrame, which fills the writer they own, and then add
 * their own entries before list() yields the string. The window and timer lists are written in one
 * chain without a frame.
 */
#include "windows/DesignLists.h"

#include <climits>

namespace DesignLists {

namespace {

// The lowest Int32: the control belongs to no set of like-named controls.
constexpr int32_t kNoControlSet = INT32_MIN;

constexpr const char* kTitle = "Verbalune created by Marrowfen";
constexpr const char* kTitleFont = "Times New Roman";

}  // namespace

// The list differs between callers in two entries, Placement and BackColor. Title, the 1024 by 768
// starting size and the size limits of 64 to 32000 are the same for each window.
rt::String WindowList(int32_t placement, rt::Color backColor) {
    return rt::PropertyListWriter()
        .integer("Placement", placement)
        .integer("Width", 1024)
        .integer("Height", 768)
        .integer("MinWidth", 64)
        .integer("MinHeight", 64)
        .integer("MaxWidth", 32000)
        .integer("MaxHeight", 32000)
        .integer("Frame", 0)
        .boolean("Composite", false)
        .boolean("HasBackColor", true)
        .color("BackColor", backColor)
        .string("Title", kTitle)
        .boolean("Visible", true)
        .boolean("FullScreen", false)
        .boolean("MenuBarVisible", true)
        .boolean("CloseButton", true)
        .boolean("Resizeable", true)
        .boolean("LiveResize", true)
        .boolean("MaximizeButton", false)
        .boolean("MinimizeButton", true)
        .integer("MacProcID", 0)
        .list();
}

// Leaves the writer open for the caller, who adds the entries of the control's kind after these.
// It has to run first on a new writer for the frame entries to begin the list.
void WriteFrame(rt::PropertyListWriter& writer, const Frame& frame) {
    writer.string("Name", frame.name)
        .integer("Index", kNoControlSet)
        .integer("Left", frame.left)
        .integer("Top", frame.top)
        .integer("Width", frame.width)
        .integer("Height", frame.height)
        .boolean("LockLeft", true)
        .boolean("LockTop", true)
        .boolean("LockRight", false)
        .boolean("LockBottom", false)
        .integer("TabPanelIndex", 0)
        .integer("TabIndex", frame.tabIndex);
}

// Takes no arguments because the frame is fixed too: 922 by 160 from the top-left corner, which
// leaves 102 of the window's 1024 width free on the right.
rt::String BannerCanvasList() {
    rt::PropertyListWriter writer;
    WriteFrame(writer, Frame{"Canvas1", 0, 0, 922, 160, 0});
    return writer.boolean("TabStop", true)
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true)
        .boolean("UseFocusRing", true)
        .boolean("AcceptFocus", false)
        .boolean("AcceptTabs", false)
        .boolean("DoubleBuffer", false)
        .boolean("EraseBackground", true)
        .string("InitialParent", "")
        .list();
}

// Frame, text, colour and visibility vary; alignment, font, weight and the empty parent are fixed
// here, so a label that needs another value for these needs a new LabelDesign member.
rt::String LabelList(const LabelDesign& label) {
    rt::PropertyListWriter writer;
    WriteFrame(writer, label.frame);
    return writer.string("Text", label.text)
        .integer("TextAlign", 0)
        .color("TextColor", label.textColor)
        .boolean("Multiline", false)
        .boolean("Enabled", true)
        .boolean("Visible", label.visible)
        .boolean("Selectable", false)
        .boolean("Transparent", false)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .string("TextFont", kTitleFont)
        .boolean("Bold", false)
        .boolean("Italic", false)
        .boolean("Underline", false)
        .string("DataSource", "")
        .string("DataField", "")
        .string("InitialParent", "")
        .list();
}

rt::String TimerList(int32_t mode, int32_t period) {
    return rt::PropertyListWriter().integer("Mode", mode).integer("Period", period).list();
}

}  // namespace DesignLists
