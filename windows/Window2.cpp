/*
 * Runs the sign-in window from its opening to the start of the game. Layout applies the window's
 * list and CreateControls0_ builds the controls from a table of plans. After that, events drive
 * it: Event_Open arms Timer1 for the prompt, PushButton1_Action stores the name in Module1 and
 * arms Timer2, and Timer2_Action shows Window1 and closes this window. Handlers reach the controls
 * through accessors that look them up by name.
 */
#include "windows/Window2.h"

#include <optional>
#include <vector>

#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/core/Text.h"
#include "runtime/media/Sound.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/SetProperties.h"
#include "window_kit/ClassRegistration.h"
#include "window_kit/ControlCreation.h"
#include "window_kit/DesignLists.h"

namespace {

// This colour goes into the window's design list; Event_Open later sets kWindowGreen in its place.
constexpr rt::Color kDesignBackground = rt::RGB(18, 127, 9);
constexpr rt::Color kWindowGreen = rt::RGB(0, 100, 0);
constexpr rt::Color kTitleGold = rt::RGB(255, 229, 2);
constexpr int32_t kPlacement = 2;
constexpr int32_t kPromptPeriodMs = 1500;
constexpr int32_t kHandOverPeriodMs = 500;

constexpr const char* kAnonymous = "Anonymous student";

// The field spans 30 to 265 across (30 + 235) and the button starts at 277, leaving a gap of 12.
// Both have their top at 210, which is 15 below the title label's lower edge (150 + 45 = 195).
constexpr DesignLists::Frame kNameFieldFrame{"TextField1", 30, 210, 235, 25, 0};
constexpr DesignLists::Frame kPushButtonFrame{"PushButton1", 277, 210, 80, 20, 5};

rt::String PushButtonList() {
    rt::PropertyListWriter writer;
    DesignLists::WriteFrame(writer, kPushButtonFrame);
    return writer.boolean("TabStop", true)
        .string("Caption", "OK")
        .boolean("Default", true)  // Return in the name field presses OK
        .boolean("Cancel", false)
        .boolean("Enabled", true)
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .integer("ButtonStyle", 0)
        .string("TextFont", DesignLists::kSystemFont)
        .boolean("Bold", false)
        .boolean("Italic", false)
        .boolean("Underline", false)
        .string("InitialParent", "")
        .list();
}

using enum Visibility;

// The class's own operations in method-table order.
const OwnOperation kOwnOperations[] = {
    {"Layout", "%%", rt::invoker(&Window2::Layout)},
    {"CreateControls", "%%", rt::invoker(&Window2::CreateControls)},
    {"_CreateControls0", "%%", rt::invoker(&Window2::CreateControls0_), Hidden},
    {"Canvas1", "%o<Canvas>%", rt::invoker(&Window2::Canvas1)},
    {"Label1", "%o<Label>%", rt::invoker(&Window2::Label1)},
    {"TextField1", "%o<TextField>%", rt::invoker(&Window2::TextField1)},
    {"PushButton1", "%o<PushButton>%", rt::invoker(&Window2::PushButton1)},
    {"Timer1", "%o<Timer>%", rt::invoker(&Window2::Timer1)},
    {"Timer2", "%o<Timer>%", rt::invoker(&Window2::Timer2)},
    {"Canvas1_DoubleClick", "%%o<Canvas>i4i4", rt::invoker(&Window2::Canvas1_DoubleClick)},
    {"TextField1_TextChange", "%%o<TextField>", rt::invoker(&Window2::TextField1_TextChange)},
    {"PushButton1_Action", "%%o<PushButton>", rt::invoker(&Window2::PushButton1_Action)},
    {"Timer1_Action", "%%o<Timer>", rt::invoker(&Window2::Timer1_Action)},
    {"Timer2_Action", "%%o<Timer>", rt::invoker(&Window2::Timer2_Action)},
    {"Event_Open", "%%", rt::invoker(&Window2::Event_Open)},
};

}  // namespace

void Window2::ctblinit_() {
    // Leaving early also keeps the attribute and the three event bindings below from being added a
    // second time.
    if (rt::RuntimeClassRegistered(kClassName))
        return;
    rt::ClassTable& table =
        RegisterOwnClass(kClassName, rt::Window::Class(), rt::factoryOf<Window2>(), "Window2.",
                         kOwnOperations, RecordNames::Qualified);
    table.attributes().push_back({"__Scope", "Public"});

    // Events are bound by qualified name, the "Window2." prefix plus the name in kOwnOperations.
    // Renaming one of these operations there needs the same change here.
    table.bindEvent(rt::Window::kLayout, "Window2.Layout");
    table.bindEvent(rt::Window::kCreateControls, "Window2.CreateControls");
    table.bindEvent(rt::Window::kOpen, "Window2.Event_Open");
}

const rt::ClassTable& Window2::Lookup_() {
    return LookupClass<Window2>();
}

rt::Ref<Window2> Window2::Window2_() {
    return ImplicitWindow<Window2>();
}

rt::String Window2::WindowList_() {
    return DesignLists::WindowList(kPlacement, kDesignBackground);
}

// The names must match those of the plans in CreateControls0_ exactly. A control added there
// without a branch here gets an empty list.
rt::String Window2::ControlList_(std::string_view controlName) {
    if (controlName == "Canvas1")
        return DesignLists::CanvasList(DesignLists::kBannerFrame, true);
    if (controlName == "Label1")
        return DesignLists::LabelList(
            {{"Label1", 30, 150, 406, 45, 1}, "Verbalune", kTitleGold, true});
    if (controlName == "TextField1")
        return DesignLists::TextFieldList({kNameFieldFrame, true, 0});
    if (controlName == "PushButton1")
        return PushButtonList();
    // Both timers start switched off but with their period set, so a later setMode is enough to
    // start them: Event_Open does it for Timer1, PushButton1_Action for Timer2.
    if (controlName == "Timer1")
        return DesignLists::TimerList(rt::Timer::kModeOff, kPromptPeriodMs);
    if (controlName == "Timer2")
        return DesignLists::TimerList(rt::Timer::kModeOff, kHandOverPeriodMs);
    return rt::String();
}

void Window2::Layout() {
    rt::SetProperties_(*this, WindowList_());
}

void Window2::CreateControls() {
    CreateControls0_();
}

void Window2::CreateControls0_() {
    // Each plan gives its class as a function. The timers use the Lookup_ of their generated
    // classes, which registers the class when needed; the other controls use runtime classes.
    std::vector<ControlPlan> plans = {
        {"Canvas1", &ClassOf<rt::Canvas>, &MFLogo922},
        {"Label1", &ClassOf<rt::Label>, nullptr, 35.0, 2},
        // The text-change handler is bound only after the design values are in, so building the
        // window plays no click.
        {"TextField1", &ClassOf<rt::TextField>, nullptr, 16.0, 0, {kTextChange}},
        {"PushButton1", &ClassOf<rt::PushButton>, nullptr, std::nullopt, 0, {kPushButtonAction}},
        {"Timer1", &Window2_Timer1::Lookup_, nullptr, std::nullopt, std::nullopt, {kTimerAction}},
        {"Timer2", &Window2_Timer2::Lookup_, nullptr, std::nullopt, std::nullopt, {kTimerAction}},
    };
    // The loop takes each plan by reference so that the list is stored in the vector itself. This
    // must be done before CreateAll receives the plans.
    for (ControlPlan& plan : plans) plan.list = ControlList_(plan.name);
    ControlCreation::CreateAll(*this, "Window2.", plans);
}

// The name given to Find in each accessor must be the one the control has in CreateControls0_. The
// timers are asked for as rt::Timer, the base of their generated classes.
rt::Ref<rt::Canvas> Window2::Canvas1() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas1");
}
rt::Ref<rt::Label> Window2::Label1() {
    return ControlCreation::Find<rt::Label>(*this, "Label1");
}
rt::Ref<rt::TextField> Window2::TextField1() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField1");
}
rt::Ref<rt::PushButton> Window2::PushButton1() {
    return ControlCreation::Find<rt::PushButton>(*this, "PushButton1");
}
rt::Ref<rt::Timer> Window2::Timer1() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer1");
}
rt::Ref<rt::Timer> Window2::Timer2() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer2");
}

void Window2::Canvas1_DoubleClick(rt::Canvas&, int32_t, int32_t) {}

void Window2::TextField1_TextChange(rt::TextField&) {
    Click()->Play();
}

void Window2::PushButton1_Action(rt::PushButton&) {
    Click()->Play();
    // Just an empty field gives the anonymous name. A field holding a single blank is not equal to
    // the empty string, so that blank becomes the student's name.
    if (rt::RuntimeStringCompare(TextField1()->Text(), rt::String()) == 0)
        Module1::StudentName = kAnonymous;
    else
        Module1::StudentName = TextField1()->Text();  // as typed: blanks and case kept
    TypeNameOK()->Stop();
    // Armed last, after the name is stored, so the name is in Module1 before Timer2_Action brings
    // up the game window. Single mode makes the timer fire once, 500 ms later.
    Timer2()->setMode(rt::Timer::kModeSingle);
}

void Window2::Timer1_Action(rt::Timer&) {
    TypeNameOK()->Play();
}

void Window2::Timer2_Action(rt::Timer&) {
    // The game window is shown before this one closes, so the player is not left without a window
    // in between.
    Window1::Window1_()->Show();
    Window2_()->Close();
}

void Window2::Event_Open() {
    setBackColor(kWindowGreen);
    Chimes()->Play();
    // The period of 1500 ms is already in the timer's design list, so setting the mode starts the
    // wait for the one spoken prompt.
    Timer1()->setMode(rt::Timer::kModeSingle);
    // With the focus here the player can type at once, and Return then presses OK, the default
    // button.
    TextField1()->SetFocus();
}
