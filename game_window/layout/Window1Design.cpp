#include "game_window/layout/Window1Design.h"

#include <span>
#include <string_view>

#include "app/Resources.h"
#include "game_window/layout/Window1Timers.h"
#include "runtime/core/Value.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PropertyListWriter.h"
#include "runtime/ui/TextEdit.h"
#include "runtime/ui/TextField.h"
#include "runtime/ui/Timer.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The window.

constexpr rt::Color kDesignBackground = rt::RGB(0, 128, 6);  // replaced when a game starts
constexpr const char* kTitle = "Verbalune created by Marrowfen";

// ---------------------------------------------------------------------------------------------
// What every visual control shares.

constexpr int32_t kNoControlSet = INT32_MIN;  // no control belongs to a set of like-named ones
constexpr bool kLockLeft = true;  // every control keeps its place from the top-left corner
constexpr bool kLockTop = true;
constexpr bool kLockRight = false;
constexpr bool kLockBottom = false;
constexpr int32_t kTabPanelIndex = 0;  // there are no tab panels
constexpr bool kEnabled = true;
constexpr const char* kHelpTag = "";
constexpr bool kAutoDeactivate = true;
constexpr const char* kFont = "Times New Roman";
constexpr bool kItalic = false;
constexpr bool kUnderline = false;
constexpr const char* kDataSource = "";
constexpr const char* kDataField = "";
constexpr const char* kInWindow = "";  // InitialParent: placed directly in the window

struct Rect {
    int32_t left, top, width, height;
};

void commonEntries(rt::PropertyListWriter& w, std::string_view name, Rect r, int32_t tabIndex) {
    w.string("Name", rt::String(name))
        .integer("Index", kNoControlSet)
        .integer("Left", r.left)
        .integer("Top", r.top)
        .integer("Width", r.width)
        .integer("Height", r.height)
        .boolean("LockLeft", kLockLeft)
        .boolean("LockTop", kLockTop)
        .boolean("LockRight", kLockRight)
        .boolean("LockBottom", kLockBottom)
        .integer("TabPanelIndex", kTabPanelIndex)
        .integer("TabIndex", tabIndex);
}

template <class T>
const rt::ClassTable& classOf() {
    return T::Class();
}

template <class T>
const rt::ClassTable& timerClassOf() {
    return T::Lookup_();
}

// ---------------------------------------------------------------------------------------------
// Labels.

constexpr rt::Color kLabelText = rt::RGB(255, 239, 11);
constexpr rt::Color kTitleText = rt::RGB(255, 229, 2);  // the title and the level banner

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
    const char* initialParent = kInWindow;
    uint8_t textUnit = 0;
};
constexpr bool kLabelMultiline = false;
constexpr bool kLabelSelectable = false;
constexpr bool kLabelTransparent = false;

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
constexpr int32_t kColumnLeft = 940;
constexpr int32_t kColumnWidth = 60;
constexpr double kColumnTextSize = 18;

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
    throw rt::RuntimeException("no design for label " + std::string(name));
}

ControlPlan labelPlan(std::string_view name) {
    const LabelDesign d = labelDesign(name);
    rt::PropertyListWriter w;
    commonEntries(w, d.name, d.rect, d.tabIndex);
    w.string("Text", d.text)
        .integer("TextAlign", d.textAlign)
        .color("TextColor", d.textColor)
        .boolean("Multiline", kLabelMultiline)
        .boolean("Enabled", kEnabled)
        .boolean("Visible", d.visible)
        .boolean("Selectable", kLabelSelectable)
        .boolean("Transparent", kLabelTransparent)
        .string("HelpTag", kHelpTag)
        .boolean("AutoDeactivate", kAutoDeactivate)
        .string("TextFont", kFont)
        .boolean("Bold", d.bold)
        .boolean("Italic", kItalic)
        .boolean("Underline", kUnderline)
        .string("DataSource", kDataSource)
        .string("DataField", kDataField)
        .string("InitialParent", d.initialParent);
    return {d.name, &classOf<rt::Label>, nullptr, d.size, d.textUnit, w.list(), {}};
}

// ---------------------------------------------------------------------------------------------
// The letter grid: row r (1 to 7), column c (1 to 4) holds box 4(r - 1) + c.

constexpr int32_t kGridLeft = 35;
constexpr int32_t kGridTop = 270;
constexpr int32_t kGridStep = 55;
constexpr int32_t kBoxSize = 44;
constexpr double kBoxTextSize = 26;
constexpr uint8_t kBoxTextUnit = 0;
constexpr int32_t kBoxAlignment = 2;  // centred
constexpr rt::Color kBoxText = rt::RGB(0, 0, 0);
constexpr rt::Color kBoxWhite = rt::RGB(255, 255, 255);

// Box 1 comes first in the focus order; boxes 2 to 4 follow after the title labels, and the rows
// below after the guesses label and the first timer.
int32_t boxTabIndex(int32_t box) {
    if (box == 1)
        return 0;
    return box <= 4 ? box + 3 : box + 5;
}

constexpr EventBinding kTextChange{"TextChange", rt::TextEdit::kTextChange, "( TextField )"};
constexpr EventBinding kGotFocus{"GotFocus", rt::TextEdit::kGotFocus, "( TextField )"};

ControlPlan letterBoxPlan(int32_t box) {
    const int32_t row = (box - 1) / 4 + 1;
    const int32_t column = (box - 1) % 4 + 1;
    const std::string name = "TextField" + std::to_string(box);
    rt::PropertyListWriter w;
    commonEntries(w, name,
                  {kGridLeft + kGridStep * (column - 1), kGridTop + kGridStep * (row - 1), kBoxSize,
                   kBoxSize},
                  boxTabIndex(box));
    w.boolean("TabStop", true)
        .boolean("Border", true)
        .boolean("Password", false)
        .boolean("UseFocusRing", true)
        .color("TextColor", kBoxText)
        .color("BackColor", kBoxWhite)
        .boolean("Enabled", kEnabled)
        .string("Format", "")
        .boolean("Visible", false)  // the rules show the rows one by one
        .string("HelpTag", kHelpTag)
        .boolean("AutoDeactivate", kAutoDeactivate)
        .string("TextFont", kFont)
        .boolean("Bold", false)
        .boolean("Italic", kItalic)
        .boolean("Underline", kUnderline)
        .string("CueText", "")
        .string("Text", "")
        .string("Mask", "")
        .boolean("ReadOnly", false)
        .integer("LimitText", 0)
        .boolean("AcceptTabs", false)
        .integer("Alignment", kBoxAlignment)
        .boolean("AutomaticallyCheckSpelling", false)
        .string("DataSource", kDataSource)
        .string("DataField", kDataField);
    // The fourth box of a row submits it and has no focus rule.
    std::vector<EventBinding> bindings{kTextChange};
    if (column != 4)
        bindings.push_back(kGotFocus);
    return {name, &classOf<rt::TextField>, nullptr, kBoxTextSize, kBoxTextUnit, w.list(), bindings};
}

// ---------------------------------------------------------------------------------------------
// Canvases: the logo banner and the ace cards.

struct CanvasDesign {
    const char* name;
    Rect rect;
    bool visible;
    int32_t tabIndex;
    rt::Ref<rt::Picture> (*backdrop)();
};

const CanvasDesign kCanvases[] = {
    {"Canvas1", {0, 0, 922, 160}, true, 0, &MFLogo922},
    {"Canvas2", {25, 325, 235, 350}, false, 39, &ace_C350},
    {"Canvas3", {475, 165, 64, 100}, false, 40, &ace_C100},
    {"Canvas4", {550, 165, 64, 100}, false, 41, &ace_D100},
    {"Canvas5", {625, 168, 64, 100}, false, 42, &ace_H100},
    {"Canvas6", {700, 165, 64, 100}, false, 43, &ace_S100},
};

// Only the banner takes input: a double-click, and a key that quits.
constexpr EventBinding kBannerBindings[] = {
    {"DoubleClick", rt::Canvas::kDoubleClick, "( Canvas, Int32, Int32 )"},
    {"KeyDown", rt::RectControl::kKeyDown, "( Canvas, String ) as Boolean"},
};

ControlPlan canvasPlan(std::string_view name) {
    for (const CanvasDesign& d : kCanvases) {
        if (name != d.name)
            continue;
        rt::PropertyListWriter w;
        commonEntries(w, d.name, d.rect, d.tabIndex);
        w.boolean("TabStop", true)
            .boolean("Visible", d.visible)
            .string("HelpTag", kHelpTag)
            .boolean("AutoDeactivate", kAutoDeactivate)
            .boolean("Enabled", kEnabled)
            .boolean("UseFocusRing", true)
            .boolean("AcceptFocus", false)
            .boolean("AcceptTabs", false)
            .boolean("DoubleBuffer", false)
            .boolean("EraseBackground", true)
            .string("InitialParent", kInWindow);
        std::vector<EventBinding> bindings;
        if (name == "Canvas1")
            bindings.assign(std::begin(kBannerBindings), std::end(kBannerBindings));
        return {d.name,  &classOf<rt::Canvas>, d.backdrop, std::nullopt, std::nullopt, w.list(),
                bindings};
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
constexpr int32_t kButtonTop = 680;
constexpr int32_t kButtonWidth = 235;
constexpr int32_t kButtonHeight = 35;
constexpr double kButtonTextSize = 14;
constexpr uint8_t kButtonTextUnit = 0;
constexpr rt::Color kButtonBlack = rt::RGB(0, 0, 0);

const BevelButtonDesign kBevelButtons[] = {
    {"BevelButton1", 265, "End Session", 46},
    {"BevelButton3", 25, "First Hint", 67},
};

constexpr EventBinding kButtonAction{"Action", rt::BevelButton::kAction, "( BevelButton )"};

ControlPlan bevelButtonPlan(std::string_view name) {
    for (const BevelButtonDesign& d : kBevelButtons) {
        if (name != d.name)
            continue;
        rt::PropertyListWriter w;
        commonEntries(w, d.name, {d.left, kButtonTop, kButtonWidth, kButtonHeight}, d.tabIndex);
        w.boolean("TabStop", true)
            .string("InitialParent", kInWindow)
            .boolean("Visible", true)
            .string("HelpTag", kHelpTag)
            .boolean("AutoDeactivate", kAutoDeactivate)
            .boolean("Enabled", kEnabled)
            .string("Caption", d.caption)
            .integer("CaptionAlign", 3)
            .integer("CaptionPlacement", 1)
            .integer("CaptionDelta", 0)
            .integer("IconAlign", 0)
            .integer("IconDX", 0)
            .integer("IconDY", 0)
            .integer("Bevel", 0)
            .integer("HasMenu", 0)
            .boolean("HasBackColor", false)
            .color("BackColor", kButtonBlack)
            .color("TextColor", kButtonBlack)
            .boolean("Value", false)
            .integer("MenuValue", 0)
            .integer("ButtonType", 0)
            .boolean("AcceptFocus", true)
            .string("TextFont", kFont)
            .boolean("Bold", false)
            .boolean("Italic", kItalic)
            .boolean("Underline", kUnderline);
        return {d.name,          &classOf<rt::BevelButton>, nullptr,
                kButtonTextSize, kButtonTextUnit,           w.list(),
                {kButtonAction}};
    }
    throw rt::RuntimeException("no design for bevel button " + std::string(name));
}

// ---------------------------------------------------------------------------------------------
// Timers: each of its own generated class; only Timer1 is created running.

struct TimerDesign {
    const char* name;
    const rt::ClassTable& (*classTable)();
    int32_t mode;
    int32_t period;
};

const TimerDesign kTimers[] = {
    {"Timer1", &timerClassOf<Window1_Timer1>, rt::Timer::kModeMultiple, 200},
    {"Timer2", &timerClassOf<Window1_Timer2>, rt::Timer::kModeOff, 100},
    {"Timer3", &timerClassOf<Window1_Timer3>, rt::Timer::kModeOff, 150},
    {"Timer4", &timerClassOf<Window1_Timer4>, rt::Timer::kModeOff, 5000},
    {"Timer5", &timerClassOf<Window1_Timer5>, rt::Timer::kModeOff, 200},
    {"Timer6", &timerClassOf<Window1_Timer6>, rt::Timer::kModeOff, 3000},
    {"Timer7", &timerClassOf<Window1_Timer7>, rt::Timer::kModeOff, 300},
    {"Timer8", &timerClassOf<Window1_Timer8>, rt::Timer::kModeOff, 1000},
};

constexpr EventBinding kTimerAction{"Action", rt::Timer::kAction, "( Timer )"};

ControlPlan timerPlan(std::string_view name) {
    for (const TimerDesign& d : kTimers) {
        if (name != d.name)
            continue;
        // A timer's list holds its mode and period only; its name comes from the registration.
        rt::PropertyListWriter w;
        w.integer("Mode", d.mode).integer("Period", d.period);
        return {d.name,       d.classTable, nullptr,       std::nullopt,
                std::nullopt, w.list(),     {kTimerAction}};
    }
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

ControlPlan planOf(std::string_view name) {
    auto startsWith = [&](std::string_view prefix) {
        return name.substr(0, prefix.size()) == prefix;
    };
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
    return rt::PropertyListWriter()
        .integer("Placement", 2)
        .integer("Width", 1024)
        .integer("Height", 768)
        .integer("MinWidth", 64)
        .integer("MinHeight", 64)
        .integer("MaxWidth", 32000)
        .integer("MaxHeight", 32000)
        .integer("Frame", 0)
        .boolean("Composite", false)
        .boolean("HasBackColor", true)
        .color("BackColor", kDesignBackground)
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

const std::vector<ControlPlan>& Window1ControlPlans() {
    // Built once: the lists never change, and the pictures are fetched at each creation.
    static const std::vector<ControlPlan> plans = [] {
        std::vector<ControlPlan> all;
        for (std::string_view name : kCreationOrder) all.push_back(planOf(name));
        return all;
    }();
    return plans;
}
