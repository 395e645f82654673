/*
 * Holds the window's design values as constant tables and turns them into creation plans, one for
 * each control. planOf picks a builder by the prefix of the control's name; the builder finds the
 * table row, or computes the values for a letter box, and packs class, backdrop, text size, event
 * bindings and encoded design list into a ControlPlan. Window1ControlPlans runs this over the
 * creation order once and keeps the vector, so a position in that vector is a position in the
 * creation order. A name without a design ends in an exception instead of a plan.
 */
#include "game_window/layout/Window1Design.h"

#include <string_view>

#include "game_window/layout/Window1Timers.h"
#include "resources/Resources.h"
#include "runtime/core/Value.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/TextField.h"
#include "runtime/ui/Timer.h"
#include "window_kit/DesignLists.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The window.

constexpr rt::Color kDesignBackground = rt::RGB(0, 128, 6);  // replaced when a game starts
constexpr int32_t kPlacement = 2;

// The tables fill this by position, so the member order is part of their meaning: {940, 625, 60,
// 22} is left 940, top 625, width 60, height 22.
struct Rect {
    int32_t left, top, width, height;
};

// Joins a rectangle, a name and a focus position into the frame the list builders take. The
// initializer is positional and must keep the order of Frame's members.
DesignLists::Frame frameOf(const char* name, Rect r, int32_t tabIndex) {
    return {name, r.left, r.top, r.width, r.height, tabIndex};
}

// ---------------------------------------------------------------------------------------------
// Labels.

constexpr rt::Color kLabelText = rt::RGB(255, 239, 11);
constexpr rt::Color kTitleText = rt::RGB(255, 229, 2);  // the title and the level banner

// The defaults describe the common label, so a table row names only what differs. Designated
// initializers must follow the member order, which means that moving a member here forces the rows
// to be reordered as well.
struct LabelDesign {
    const char* name;
    Rect rect;
    const char* text;
    double size;
    int32_t tabIndex;
    int32_t textAlign = 0;
    rt::Color textColor = kLabelText;
    bool bold = false;
    bool visible = true;
    const char* initialParent = "";  // placed directly in the window
    uint8_t textUnit = 0;
};

// Labels with individual designs; the 25 labels of the solved-word column have their own table.
// Tab indexes are not unique across this table: Label7 and Label1 both have 1, the former inside
// Canvas1 and the latter in the window.
const LabelDesign kLabels[] = {
    {.name = "Label9",
     .rect = {940, 625, 60, 22},
     .text = "Word???",
     .size = 18,
     .tabIndex = 0,
     .initialParent = "Canvas1"},
    {.name = "Label7",
     .rect = {5, 5, 36, 20},
     .text = "TT",
     .size = 16,
     .tabIndex = 1,
     .textAlign = 1,
     .bold = true,
     .initialParent = "Canvas1"},
    {.name = "Label1",
     .rect = {30, 150, 429, 45},
     .text = "Verbalune - Level 1",
     .size = 35,
     .tabIndex = 1,
     .textColor = kTitleText,
     .textUnit = 2},
    {.name = "Label3",
     .rect = {930, 10, 60, 40},
     .text = "99",
     .size = 36,
     .tabIndex = 9,
     .textAlign = 1},
    {.name = "Label4",
     .rect = {255, 280, 672, 28},
     .text = "CurrentDef",
     .size = 24,
     .tabIndex = 34},
    {.name = "Label5",
     .rect = {34, 200, 300, 22},
     .text = "StudentName",
     .size = 22,
     .tabIndex = 35},
    {.name = "Label6",
     .rect = {34, 230, 125, 22},
     .text = "StudentScore",
     .size = 22,
     .tabIndex = 36},
    {.name = "Label8",
     .rect = {265, 320, 648, 46},
     .text = "You aced it!\u2026 add 10 points",
     .size = 32,
     .tabIndex = 38,
     .visible = false},
    {.name = "Label2",
     .rect = {265, 375, 513, 60},
     .text = "Level 1",
     .size = 48,
     .tabIndex = 44,
     .textColor = kTitleText,
     .textUnit = 2},
};

// The solved-word column at the right edge, in the order its words fill it.
struct ColumnLabel {
    const char* name;
    int32_t top;
    int32_t height;
    const char* text;
    int32_t tabIndex;
};
// Shared by the whole column, which therefore spans 940 to 1000 horizontally; only top, height,
// text and focus position vary by row.
constexpr int32_t kColumnLeft = 940;
constexpr int32_t kColumnWidth = 60;
constexpr double kColumnTextSize = 18;

// The tops are listed, not computed, because the step changes: 21 from Word1 at 51 to Word20 at
// 450, then 20 down to Word25 at 550. Focus positions 66 and 67 are skipped between Word20 and
// Word21, 67 being the hint button's.
const ColumnLabel kSolvedWordColumn[] = {
    {"Label34", 51, 22, "Word1", 73},   {"Label10", 72, 22, "Word2", 47},
    {"Label11", 93, 22, "Word3", 48},   {"Label12", 114, 22, "Word4", 49},
    {"Label13", 135, 22, "Word5", 50},  {"Label14", 156, 22, "Word6", 51},
    {"Label15", 177, 22, "Word7", 52},  {"Label16", 198, 22, "Word8", 53},
    {"Label17", 219, 22, "Word9", 54},  {"Label18", 240, 22, "Word10", 55},
    {"Label19", 261, 22, "Word11", 56}, {"Label20", 282, 22, "Word12", 57},
    {"Label21", 303, 22, "Word13", 58}, {"Label22", 324, 22, "Word14", 59},
    {"Label23", 345, 22, "Word15", 60}, {"Label24", 366, 22, "Word16", 61},
    {"Label25", 387, 28, "Word17", 62}, {"Label26", 408, 22, "Word18", 63},
    {"Label27", 429, 22, "Word19", 64}, {"Label28", 450, 22, "Word20", 65},
    {"Label29", 470, 22, "Word21", 68}, {"Label30", 490, 22, "Word22", 69},
    {"Label31", 510, 22, "Word23", 70}, {"Label32", 530, 22, "Word24", 71},
    {"Label33", 550, 22, "Word25", 72},
};

// Searches the individual designs first and then the column, whose rows are widened to a full
// LabelDesign with the defaults for colour, alignment, visibility and parent. Label25, for
// example, becomes {940, 387, 60, 28} with text "Word17", size 18 and tab index 62.
LabelDesign labelDesign(std::string_view name) {
    for (const LabelDesign& d : kLabels)
        if (name == d.name)
            return d;
    for (const ColumnLabel& c : kSolvedWordColumn)
        if (name == c.name)
            return {.name = c.name,
                    .rect = {kColumnLeft, c.top, kColumnWidth, c.height},
                    .text = c.text,
                    .size = kColumnTextSize,
                    .tabIndex = c.tabIndex};
    // Reached when a label is in the creation order but in neither table. It surfaces while the
    // plans are being built, before any control is created from them.
    throw rt::RuntimeException("no design for label " + std::string(name));
}

// Text size and unit travel beside the encoded list as plan fields of their own. Backdrop and
// bindings are not named here and keep their defaults, as labels have no handlers in this window.
ControlPlan labelPlan(std::string_view name) {
    const LabelDesign d = labelDesign(name);
    return {.name = d.name,
            .classTable = &ClassOf<rt::Label>,
            .textSize = d.size,
            .textUnit = d.textUnit,
            .list = DesignLists::LabelList({.frame = frameOf(d.name, d.rect, d.tabIndex),
                                            .text = d.text,
                                            .textColor = d.textColor,
                                            .visible = d.visible,
                                            .textAlign = d.textAlign,
                                            .bold = d.bold,
                                            .initialParent = d.initialParent})};
}

// ---------------------------------------------------------------------------------------------
// The letter grid: row r (1 to 7), column c (1 to 4) holds box 4(r - 1) + c.

constexpr int32_t kGridLeft = 35;
constexpr int32_t kGridTop = 270;
// Distance between the left or top edges of neighbouring boxes. With a box size of 44 it leaves a
// gap of 11.
constexpr int32_t kGridStep = 55;
constexpr int32_t kBoxSize = 44;
constexpr double kBoxTextSize = 26;
constexpr uint8_t kBoxTextUnit = 0;
constexpr int32_t kBoxAlignment = 2;  // centred

// Box 1 comes first in the focus order; boxes 2 to 4 follow after the title labels, and the rows
// below after the guesses label and the first timer.
int32_t boxTabIndex(int32_t box) {
    if (box == 1)
        return 0;
    // Box 4 gets 7 and box 5 gets 10; the gap leaves 9 to Label3. Box 28 gets 33, directly before
    // Label4 at 34.
    return box <= 4 ? box + 3 : box + 5;
}

// Computes a box's design from its number, which must run from 1 to 28 and is not checked here.
// Box 7 is row 6 / 4 + 1 = 2 and column 6 % 4 + 1 = 3, so its left is 35 + 55 * 2 = 145 and its
// top 270 + 55 = 325.
ControlPlan letterBoxPlan(int32_t box) {
    const int32_t row = (box - 1) / 4 + 1;
    const int32_t column = (box - 1) % 4 + 1;
    // This name is what the accessors look up, and the local string has to stay alive while the
    // list is built from its c_str().
    const std::string name = "TextField" + std::to_string(box);
    const Rect rect{kGridLeft + kGridStep * (column - 1), kGridTop + kGridStep * (row - 1),
                    kBoxSize, kBoxSize};
    // The rules show the rows one by one.
    const rt::String list = DesignLists::TextFieldList(
        {frameOf(name.c_str(), rect, boxTabIndex(box)), false, kBoxAlignment});
    // The fourth box of a row submits it and has no focus rule.
    std::vector<EventBinding> bindings{kTextChange};
    // Columns 1 to 3 get both events; boxes 4, 8 and so on up to 28 get TextChange alone.
    if (column != 4)
        bindings.push_back(kGotFocus);
    return {name, &ClassOf<rt::TextField>, nullptr, kBoxTextSize, kBoxTextUnit, bindings, list};
}

// ---------------------------------------------------------------------------------------------
// Canvases: the logo banner and the ace cards.

struct CanvasDesign {
    DesignLists::Frame frame;
    bool visible;
    // A function instead of a picture, so this table can be set up without loading any image.
    rt::Ref<rt::Picture> (*backdrop)();
};

// The first row takes its name from kBannerFrame, and that name has to be "Canvas1" for the lookup
// and the input bindings below to work. Canvas2 spans 25 to 260 across and 325 to 675 down, so
// when shown it covers the area of grid rows 2 to 7.
const CanvasDesign kCanvases[] = {
    {DesignLists::kBannerFrame, true, &MFLogo922},
    {{"Canvas2", 25, 325, 235, 350, 39}, false, &ace_C350},
    {{"Canvas3", 475, 165, 64, 100, 40}, false, &ace_C100},
    {{"Canvas4", 550, 165, 64, 100, 41}, false, &ace_D100},
    {{"Canvas5", 625, 168, 64, 100, 42}, false, &ace_H100},
    {{"Canvas6", 700, 165, 64, 100, 43}, false, &ace_S100},
};

ControlPlan canvasPlan(std::string_view name) {
    for (const CanvasDesign& d : kCanvases) {
        if (name != d.frame.name)
            continue;
        // Only the banner takes input: a double-click, and a key that quits.
        std::vector<EventBinding> bindings;
        if (name == "Canvas1")
            bindings = {kCanvasDoubleClick, kCanvasKeyDown};
        // A canvas has no text size or unit, which nullopt states explicitly. The initializer is
        // positional: name, class, backdrop, text size, text unit, bindings, list.
        return {d.frame.name,
                &ClassOf<rt::Canvas>,
                d.backdrop,
                std::nullopt,
                std::nullopt,
                bindings,
                DesignLists::CanvasList(d.frame, d.visible)};
    }
    throw rt::RuntimeException("no design for canvas " + std::string(name));
}

// ---------------------------------------------------------------------------------------------
// Bevel buttons: "End Session" and the hint button.

struct BevelButtonDesign {
    const char* name;
    int32_t left;
    const char* caption;
    int32_t tabIndex;
};
// Both buttons share this row, just below Canvas2, which ends at 675. The hint button spans 25 to
// 260, the same width as that card, and "End Session" starts at 265.
constexpr int32_t kButtonTop = 680;
constexpr int32_t kButtonWidth = 235;
constexpr int32_t kButtonHeight = 35;
constexpr double kButtonTextSize = 14;
constexpr uint8_t kButtonTextUnit = 0;

const BevelButtonDesign kBevelButtons[] = {
    {"BevelButton1", 265, "End Session", 46},
    {"BevelButton3", 25, "First Hint", 67},
};

// Only left, caption and focus position come from the table row; the rest is shared. BevelButton1
// gets the frame 265, 680, 235, 35 with tab index 46.
ControlPlan bevelButtonPlan(std::string_view name) {
    for (const BevelButtonDesign& d : kBevelButtons) {
        if (name != d.name)
            continue;
        const DesignLists::Frame frame{d.name,       d.left,        kButtonTop,
                                       kButtonWidth, kButtonHeight, d.tabIndex};
        return {d.name,
                &ClassOf<rt::BevelButton>,
                nullptr,
                kButtonTextSize,
                kButtonTextUnit,
                {kBevelButtonAction},
                DesignLists::BevelButtonList({frame, d.caption, DesignLists::kTextFont})};
    }
    throw rt::RuntimeException("no design for bevel button " + std::string(name));
}

// ---------------------------------------------------------------------------------------------
// Timers: each of its own generated class; only Timer1 is created running.

struct TimerDesign {
    const char* name;
    // Each timer names the lookup function of its own class, which is why timers cannot use
    // ClassOf<rt::Timer> as the other controls use their runtime classes.
    const rt::ClassTable& (*classTable)();
    int32_t mode;
    int32_t period;
};

const TimerDesign kTimers[] = {
    {"Timer1", &Window1_Timer1::Lookup_, rt::Timer::kModeMultiple, 200},
    {"Timer2", &Window1_Timer2::Lookup_, rt::Timer::kModeOff, 100},
    {"Timer3", &Window1_Timer3::Lookup_, rt::Timer::kModeOff, 150},
    {"Timer4", &Window1_Timer4::Lookup_, rt::Timer::kModeOff, 5000},
    {"Timer5", &Window1_Timer5::Lookup_, rt::Timer::kModeOff, 200},
    {"Timer6", &Window1_Timer6::Lookup_, rt::Timer::kModeOff, 3000},
    {"Timer7", &Window1_Timer7::Lookup_, rt::Timer::kModeOff, 300},
    {"Timer8", &Window1_Timer8::Lookup_, rt::Timer::kModeOff, 1000},
};

ControlPlan timerPlan(std::string_view name) {
    for (const TimerDesign& d : kTimers) {
        if (name != d.name)
            continue;
        // A timer's list holds its mode and period only; its name comes from the registration.
        return {d.name,
                d.classTable,
                nullptr,
                std::nullopt,
                std::nullopt,
                {kTimerAction},
                DesignLists::TimerList(d.mode, d.period)};
    }
    // Since planOf sends every name with an unknown prefix here, this message can also stand for a
    // misspelled control of another kind.
    throw rt::RuntimeException("no design for timer " + std::string(name));
}

// ---------------------------------------------------------------------------------------------
// Creation order.

constexpr std::string_view kCreationOrder[] = {
    "Canvas1",     "Label9",       "Label7",      "Label1",       "TextField1",  "TextField2",
    "TextField3",  "TextField4",   "Label3",      "Timer1",       "TextField5",  "TextField6",
    "TextField7",  "TextField8",   "TextField9",  "TextField10",  "TextField11", "TextField12",
    "TextField13", "TextField14",  "TextField15", "TextField16",  "TextField17", "TextField18",
    "TextField19", "TextField20",  "TextField21", "TextField22",  "TextField23", "TextField24",
    "TextField25", "TextField26",  "TextField27", "TextField28",  "Label4",      "Timer2",
    "Label5",      "Timer3",       "Label6",      "Timer4",       "Label8",      "Canvas2",
    "Canvas3",     "Canvas4",      "Canvas5",     "Canvas6",      "Label2",      "Timer5",
    "Timer6",      "BevelButton1", "Label10",     "Label11",      "Label12",     "Label13",
    "Label14",     "Label15",      "Label16",     "Label17",      "Label18",     "Label19",
    "Label20",     "Label21",      "Label22",     "Label23",      "Label24",     "Label25",
    "Label26",     "Label27",      "Label28",     "BevelButton3", "Label29",     "Label30",
    "Label31",     "Label32",      "Label33",     "Timer7",       "Label34",     "Timer8",
};

// Chooses the builder by name prefix. No prefix is the start of another, so the order of the tests
// does not matter.
ControlPlan planOf(std::string_view name) {
    auto startsWith = [&](std::string_view prefix) {
        // substr shortens its length to what the name has, so a name shorter than the prefix
        // compares unequal and does not throw.
        return name.substr(0, prefix.size()) == prefix;
    };
    // "TextField" has 9 characters, so "TextField17" leaves "17" and asks for box 17. std::stoi
    // throws if no digits follow the prefix.
    if (startsWith("TextField"))
        return letterBoxPlan(std::stoi(std::string(name.substr(9))));
    if (startsWith("Label"))
        return labelPlan(name);
    if (startsWith("Canvas"))
        return canvasPlan(name);
    if (startsWith("BevelButton"))
        return bevelButtonPlan(name);
    return timerPlan(name);
}

}  // namespace

rt::String Window1DesignList() {
    return DesignLists::WindowList(kPlacement, kDesignBackground);
}

// The reference stays valid until the program ends. If a builder throws, the static counts as
// uninitialized and the next call tries to build the plans again.
const std::vector<ControlPlan>& Window1ControlPlans() {
    // Built once: the lists never change, and the pictures are fetched at each creation.
    static const std::vector<ControlPlan> plans = [] {
        std::vector<ControlPlan> all;
        // The order of insertion is the creation order: Canvas1 is at index 0, ahead of Label9 and
        // Label7, which name it as their parent. Adding or removing an entry moves the batch
        // borders; controls 31 and 61 are now TextField25 and Label20.
        for (std::string_view name : kCreationOrder) all.push_back(planOf(name));
        return all;
    }();
    return plans;
}
