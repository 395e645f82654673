/*
 * Builds the property list strings that describe windows, canvases, labels, text fields, bevel
 * buttons and timers. For a visual control, the list function makes a writer, has WriteFrame put
 * the name, position and tab entries in first, then appends the entries of its own kind to that
 * same writer and ends with list(). The window and timer lists have no frame and go through a
 * temporary writer. Nothing is kept between calls.
 */
#include "window_kit/DesignLists.h"

#include <climits>

namespace DesignLists {

namespace {

// The lowest Int32: the control belongs to no set of like-named controls.
constexpr int32_t kNoControlSet = INT32_MIN;

constexpr const char* kTitle = "Verbalune created by Marrowfen";
constexpr const char* kInWindow = "";  // InitialParent: placed directly in the window
constexpr rt::Color kBlack = rt::RGB(0, 0, 0);
constexpr rt::Color kWhite = rt::RGB(255, 255, 255);

}  // namespace

// Placement and background come from the caller; the rest is fixed. The starting size of 1024 by
// 768 lies within the limits of 64 to 32000, and kBannerFrame, 922 wide from the left edge, covers
// all but 102 of that width.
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

// Appends to the caller's writer instead of returning a list, so the caller can go on adding to
// it. Call it once, on a new writer, before any other entry: a second call would write Name and
// the rest again.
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
        .integer("TabPanelIndex", 0)  // there are no tab panels
        .integer("TabIndex", frame.tabIndex);
}

rt::String CanvasList(const Frame& frame, bool visible) {
    rt::PropertyListWriter writer;
    WriteFrame(writer, frame);
    return writer.boolean("TabStop", true)
        .boolean("Visible", visible)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true)
        .boolean("UseFocusRing", true)
        .boolean("AcceptFocus", false)
        .boolean("AcceptTabs", false)
        .boolean("DoubleBuffer", false)
        .boolean("EraseBackground", true)
        .string("InitialParent", kInWindow)
        .list();
}

// Trailing members left out of a LabelDesign take the defaults in its declaration: with just
// frame, text, colour and visibility given, the list gets TextAlign 0, Bold false and an empty
// InitialParent. The list names the font but holds no text size.
rt::String LabelList(const LabelDesign& label) {
    rt::PropertyListWriter writer;
    WriteFrame(writer, label.frame);
    return writer.string("Text", label.text)
        .integer("TextAlign", label.textAlign)
        .color("TextColor", label.textColor)
        .boolean("Multiline", false)
        .boolean("Enabled", true)
        .boolean("Visible", label.visible)
        .boolean("Selectable", false)
        .boolean("Transparent", false)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .string("TextFont", kTextFont)
        .boolean("Bold", label.bold)
        .boolean("Italic", false)
        .boolean("Underline", false)
        .string("DataSource", "")
        .string("DataField", "")
        .string("InitialParent", label.initialParent)
        .list();
}

// The list carries an empty Text, so applying it also sets the field's content. Apply it before
// binding a text-change handler that must not react to the setup.
rt::String TextFieldList(const TextFieldDesign& field) {
    rt::PropertyListWriter writer;
    WriteFrame(writer, field.frame);
    return writer.boolean("TabStop", true)
        .boolean("Border", true)
        .boolean("Password", false)
        .boolean("UseFocusRing", true)
        .color("TextColor", kBlack)
        .color("BackColor", kWhite)
        .boolean("Enabled", true)
        .string("Format", "")
        .boolean("Visible", field.visible)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .string("TextFont", kTextFont)
        .boolean("Bold", false)
        .boolean("Italic", false)
        .boolean("Underline", false)
        .string("CueText", "")
        .string("Text", "")
        .string("Mask", "")
        .boolean("ReadOnly", false)
        .integer("LimitText", 0)  // no length limit
        .boolean("AcceptTabs", false)
        .integer("Alignment", field.alignment)
        .boolean("AutomaticallyCheckSpelling", false)
        .string("DataSource", "")
        .string("DataField", "")
        .list();
}

// The font is a parameter here, whereas labels and text fields take kTextFont. BackColor is
// written as black, but with HasBackColor false it does not ask for a black button.
rt::String BevelButtonList(const BevelButtonDesign& button) {
    rt::PropertyListWriter writer;
    WriteFrame(writer, button.frame);
    return writer.boolean("TabStop", true)
        .string("InitialParent", kInWindow)
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true)
        .string("Caption", button.caption)
        .integer("CaptionAlign", 3)
        .integer("CaptionPlacement", 1)
        .integer("CaptionDelta", 0)
        .integer("IconAlign", 0)
        .integer("IconDX", 0)
        .integer("IconDY", 0)
        .integer("Bevel", 0)
        .integer("HasMenu", 0)
        .boolean("HasBackColor", false)
        .color("BackColor", kBlack)
        .color("TextColor", kBlack)
        .boolean("Value", false)
        .integer("MenuValue", 0)
        .integer("ButtonType", 0)
        .boolean("AcceptFocus", true)
        .string("TextFont", button.font)
        .boolean("Bold", false)
        .boolean("Italic", false)
        .boolean("Underline", false)
        .list();
}

// Mode and period go in unchecked. A timer has no place in the window, so WriteFrame is not used.
rt::String TimerList(int32_t mode, int32_t period) {
    return rt::PropertyListWriter().integer("Mode", mode).integer("Period", period).list();
}

}  // namespace DesignLists
