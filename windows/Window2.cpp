#include "windows/Window2.h"

#include <string>
#include <vector>

#include "app/Module1.h"
#include "app/Resources.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Text.h"
#include "runtime/media/Sound.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/SetProperties.h"
#include "windows/ControlCreation.h"
#include "windows/DesignLists.h"

namespace {

constexpr rt::Color kDesignBackground = rt::RGB(18, 127, 9);
constexpr rt::Color kWindowGreen = rt::RGB(0, 100, 0);
constexpr rt::Color kTitleGold = rt::RGB(255, 229, 2);
constexpr int32_t kPlacement = 2;
constexpr int32_t kPromptPeriodMs = 1500;
constexpr int32_t kHandOverPeriodMs = 500;

constexpr const char* kAnonymous = "Anonymous student";

rt::String TextFieldList() {
    rt::PropertyListWriter writer;
    DesignLists::WriteFrame(writer, {"TextField1", 30, 210, 235, 25, 0});
    return writer.boolean("TabStop", true)
        .boolean("Border", true)
        .boolean("Password", false)
        .boolean("UseFocusRing", true)
        .color("TextColor", rt::RGB(0, 0, 0))
        .color("BackColor", rt::RGB(255, 255, 255))
        .boolean("Enabled", true)
        .string("Format", "")
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .string("TextFont", "Times New Roman")
        .boolean("Bold", false)
        .boolean("Italic", false)
        .boolean("Underline", false)
        .string("CueText", "")
        .string("Text", "")
        .string("Mask", "")
        .boolean("ReadOnly", false)
        .integer("LimitText", 0)  // no length limit
        .boolean("AcceptTabs", false)
        .integer("Alignment", 0)
        .boolean("AutomaticallyCheckSpelling", false)
        .string("DataSource", "")
        .string("DataField", "")
        .list();
}

rt::String PushButtonList() {
    rt::PropertyListWriter writer;
    DesignLists::WriteFrame(writer, {"PushButton1", 277, 210, 80, 20, 5});
    return writer.boolean("TabStop", true)
        .string("Caption", "OK")
        .boolean("Default", true)  // Return in the name field presses OK
        .boolean("Cancel", false)
        .boolean("Enabled", true)
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .integer("ButtonStyle", 0)
        .string("TextFont", "System")
        .boolean("Bold", false)
        .boolean("Italic", false)
        .boolean("Underline", false)
        .string("InitialParent", "")
        .list();
}

rt::MethodEntry Entry(std::string name, std::string signature, rt::Invoker invoke) {
    return rt::MethodEntry{std::move(name), std::move(signature), std::move(invoke)};
}

}  // namespace

void Window2::ctblinit_() {
    if (rt::RuntimeClassRegistered(kClassName))
        return;
    rt::ClassTable& table = rt::RuntimeNewClass(std::string(kClassName), &rt::Window::Class(), [] {
        return rt::Ref<rt::Object>(rt::make<Window2>());
    });

    std::vector<rt::MethodEntry> own = {
        Entry("Window2.Layout", "%%", rt::invoker(&Window2::Layout)),
        Entry("Window2.CreateControls", "%%", rt::invoker(&Window2::CreateControls)),
        Entry("Window2._CreateControls0", "%%", rt::invoker(&Window2::CreateControls0_)),
        Entry("Window2.Canvas1", "%o<Canvas>%", rt::invoker(&Window2::Canvas1)),
        Entry("Window2.Label1", "%o<Label>%", rt::invoker(&Window2::Label1)),
        Entry("Window2.TextField1", "%o<TextField>%", rt::invoker(&Window2::TextField1)),
        Entry("Window2.PushButton1", "%o<PushButton>%", rt::invoker(&Window2::PushButton1)),
        Entry("Window2.Timer1", "%o<Timer>%", rt::invoker(&Window2::Timer1)),
        Entry("Window2.Timer2", "%o<Timer>%", rt::invoker(&Window2::Timer2)),
        Entry("Window2.Canvas1_DoubleClick", "%%o<Canvas>i4i4",
              rt::invoker(&Window2::Canvas1_DoubleClick)),
        Entry("Window2.TextField1_TextChange", "%%o<TextField>",
              rt::invoker(&Window2::TextField1_TextChange)),
        Entry("Window2.PushButton1_Action", "%%o<PushButton>",
              rt::invoker(&Window2::PushButton1_Action)),
        Entry("Window2.Timer1_Action", "%%o<Timer>", rt::invoker(&Window2::Timer1_Action)),
        Entry("Window2.Timer2_Action", "%%o<Timer>", rt::invoker(&Window2::Timer2_Action)),
        Entry("Window2.Event_Open", "%%", rt::invoker(&Window2::Event_Open)),
    };
    for (const rt::MethodEntry& m : own) {
        rt::ReflectionRecord record{m.name, m.signature, {{"__Scope", "Public"}}};
        if (m.name == "Window2._CreateControls0")
            record.attributes.push_back({"Hidden", ""});
        table.reflection().push_back(std::move(record));
    }
    rt::RuntimeNewVtable(table, std::move(own));
    table.attributes().push_back({"__Scope", "Public"});

    table.bindEvent(rt::Window::kLayout, "Window2.Layout");
    table.bindEvent(rt::Window::kCreateControls, "Window2.CreateControls");
    table.bindEvent(rt::Window::kOpen, "Window2.Event_Open");
}

const rt::ClassTable& Window2::Lookup_() {
    if (const rt::ClassTable* table = rt::RuntimeFindClass(kClassName))
        return *table;
    ctblinit_();
    return *rt::RuntimeFindClass(kClassName);
}

rt::Ref<Window2> Window2::Window2_() {
    rt::Ref<rt::Object> window = rt::GetImplicitWindow_(kClassName);
    if (!window) {
        window = rt::RuntimeNewObject(Lookup_());
        rt::RuntimeCheckCast<rt::Window>(window, rt::Window::Class())->Constructor();
    }
    return rt::RuntimeCheckCast<Window2>(window, Lookup_());
}

rt::String Window2::WindowList_() {
    return DesignLists::WindowList(kPlacement, kDesignBackground);
}

rt::String Window2::ControlList_(std::string_view controlName) {
    if (controlName == "Canvas1")
        return DesignLists::BannerCanvasList();
    if (controlName == "Label1")
        return DesignLists::LabelList(
            {{"Label1", 30, 150, 406, 45, 1}, "Verbalune", kTitleGold, true});
    if (controlName == "TextField1")
        return TextFieldList();
    if (controlName == "PushButton1")
        return PushButtonList();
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
    using namespace ControlCreation;

    Create(*this, rt::Canvas::Class(), "Canvas1");
    Canvas1()->setBackdrop(MFLogo922());  // nil when the picture did not load: no backdrop
    ApplyList(*this, "Canvas1", ControlList_("Canvas1"));

    Create(*this, rt::Label::Class(), "Label1");
    Label1()->setTextSize(35.0f);
    Label1()->setTextUnit(2);
    ApplyList(*this, "Label1", ControlList_("Label1"));

    // The text-change handler is bound only after the design values are in, so building the
    // window plays no click.
    Create(*this, rt::TextField::Class(), "TextField1");
    TextField1()->setTextSize(16.0f);
    TextField1()->setTextUnit(0);
    ApplyList(*this, "TextField1", ControlList_("TextField1"));
    Bind(*this, "TextField1", rt::TextEdit::kTextChange, "Window2.TextField1_TextChange",
         "( TextField )");

    Create(*this, rt::PushButton::Class(), "PushButton1");
    PushButton1()->setTextUnit(0);
    ApplyList(*this, "PushButton1", ControlList_("PushButton1"));
    Bind(*this, "PushButton1", rt::PushButton::kAction, "Window2.PushButton1_Action",
         "( PushButton )");

    Create(*this, Window2_Timer1::Lookup_(), "Timer1");
    ApplyList(*this, "Timer1", ControlList_("Timer1"));
    Bind(*this, "Timer1", rt::Timer::kAction, "Window2.Timer1_Action", "( Timer )");

    Create(*this, Window2_Timer2::Lookup_(), "Timer2");
    ApplyList(*this, "Timer2", ControlList_("Timer2"));
    Bind(*this, "Timer2", rt::Timer::kAction, "Window2.Timer2_Action", "( Timer )");
}

rt::Ref<rt::Canvas> Window2::Canvas1() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas1", rt::Canvas::Class());
}
rt::Ref<rt::Label> Window2::Label1() {
    return ControlCreation::Find<rt::Label>(*this, "Label1", rt::Label::Class());
}
rt::Ref<rt::TextField> Window2::TextField1() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField1", rt::TextField::Class());
}
rt::Ref<rt::PushButton> Window2::PushButton1() {
    return ControlCreation::Find<rt::PushButton>(*this, "PushButton1", rt::PushButton::Class());
}
rt::Ref<rt::Timer> Window2::Timer1() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer1", rt::Timer::Class());
}
rt::Ref<rt::Timer> Window2::Timer2() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer2", rt::Timer::Class());
}

void Window2::Canvas1_DoubleClick(rt::Canvas&, int32_t, int32_t) {}

void Window2::TextField1_TextChange(rt::TextField&) {
    Click()->Play();
}

void Window2::PushButton1_Action(rt::PushButton&) {
    Click()->Play();
    if (rt::RuntimeStringCompare(TextField1()->Text(), rt::String()) == 0)
        Module1::StudentName = kAnonymous;
    else
        Module1::StudentName = TextField1()->Text();  // as typed: blanks and case kept
    TypeNameOK()->Stop();
    Timer2()->setMode(rt::Timer::kModeSingle);
}

void Window2::Timer1_Action(rt::Timer&) {
    TypeNameOK()->Play();
}

void Window2::Timer2_Action(rt::Timer&) {
    Window1::Window1_()->Show();
    Window2_()->Close();
}

void Window2::Event_Open() {
    setBackColor(kWindowGreen);
    Chimes()->Play();
    Timer1()->setMode(rt::Timer::kModeSingle);
    TextField1()->SetFocus();
}
