#include "windows/Window3.h"

#include <string>
#include <vector>

#include "app/Resources.h"
#include "game_window/layout/Window1.h"
#include "runtime/media/Sound.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/SetProperties.h"
#include "windows/ControlCreation.h"
#include "windows/DesignLists.h"
#include "windows/Window2.h"

namespace {

constexpr rt::Color kDesignBackground = rt::RGB(0, 126, 5);
constexpr rt::Color kTitleGold = rt::RGB(255, 229, 2);
constexpr rt::Color kBlack = rt::RGB(0, 0, 0);
constexpr int32_t kPlacement = 0;
constexpr int32_t kTimerPeriodMs = 1000;

struct BevelButtonDesign {
    DesignLists::Frame frame;
    const char* caption;
};

constexpr BevelButtonDesign kPlayAgain{{"BevelButton1", 25, 680, 270, 35, 2}, "Play Again"};
constexpr BevelButtonDesign kNewPlayer{{"BevelButton2", 303, 680, 270, 35, 3}, "New Player"};
constexpr BevelButtonDesign kQuit{{"BevelButton4", 580, 680, 170, 35, 14}, "Quit"};

constexpr DesignLists::LabelDesign kTitle{
    {"Label1", 30, 150, 705, 50, 1}, "Verbalune - Scores", kTitleGold, true};
// Hidden labels that receive the number of listed rows and the next Idx.
constexpr DesignLists::LabelDesign kRowCount{
    {"Label2", 771, 205, 100, 20, 12}, "RSCount", kBlack, false};
constexpr DesignLists::LabelDesign kNextIdx{
    {"Label3", 771, 237, 68, 20, 13}, "NextIdx", kBlack, false};

rt::String BevelButtonList(const BevelButtonDesign& button) {
    rt::PropertyListWriter writer;
    DesignLists::WriteFrame(writer, button.frame);
    return writer.boolean("TabStop", true)
        .string("InitialParent", "")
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
        .string("TextFont", "System")
        .boolean("Bold", false)
        .boolean("Italic", false)
        .boolean("Underline", false)
        .list();
}

rt::String DataListList() {
    rt::PropertyListWriter writer;
    DesignLists::WriteFrame(writer, {"DataList", 25, 205, 725, 465, 8});
    return writer.boolean("TabStop", true)
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true)
        .boolean("Border", true)
        .integer("ColumnCount", 4)
        .string("ColumnWidths", "")
        .boolean("HasHeading", true)
        .boolean("UseFocusRing", true)
        .string("InitialValue", "Rank \tName\tScore\tDate")  // the four headings, one line
        .integer("HeadingIndex", -1)
        .boolean("ScrollbarHorizontal", false)
        .boolean("ScrollBarVertical", true)
        .integer("GridLinesHorizontal", 0)
        .integer("GridLinesVertical", 0)
        .integer("DefaultRowHeight", -1)
        .integer("_ScrollWidth", -1)
        .string("TextFont", "System")
        .boolean("Bold", false)
        .boolean("Italic", false)
        .boolean("Underline", false)
        .boolean("Hierarchical", false)
        .boolean("EnableDrag", false)
        .boolean("EnableDragReorder", false)
        .boolean("RequiresSelection", false)
        .integer("SelectionType", 0)
        .boolean("ColumnsResizable", false)
        .boolean("AutoHideScrollbars", true)
        .string("DataSource", "")
        .string("DataField", "")
        .string("InitialParent", "")
        .list();
}

rt::MethodEntry Entry(std::string name, std::string signature, rt::Invoker invoke) {
    return rt::MethodEntry{std::move(name), std::move(signature), std::move(invoke)};
}

}  // namespace

void Window3::ctblinit_() {
    if (rt::RuntimeClassRegistered(kClassName))
        return;
    rt::ClassTable& table = rt::RuntimeNewClass(std::string(kClassName), &rt::Window::Class(), [] {
        return rt::Ref<rt::Object>(rt::make<Window3>());
    });

    std::vector<rt::MethodEntry> own = {
        Entry("Window3.Layout", "%%", rt::invoker(&Window3::Layout)),
        Entry("Window3.CreateControls", "%%", rt::invoker(&Window3::CreateControls)),
        Entry("Window3._CreateControls0", "%%", rt::invoker(&Window3::CreateControls0_)),
        Entry("Window3.Canvas1", "%o<Canvas>%", rt::invoker(&Window3::Canvas1)),
        Entry("Window3.Label1", "%o<Label>%", rt::invoker(&Window3::Label1)),
        Entry("Window3.BevelButton1", "%o<BevelButton>%", rt::invoker(&Window3::BevelButton1)),
        Entry("Window3.BevelButton2", "%o<BevelButton>%", rt::invoker(&Window3::BevelButton2)),
        Entry("Window3.Timer1", "%o<Timer>%", rt::invoker(&Window3::Timer1)),
        Entry("Window3.DataList", "%o<Listbox>%", rt::invoker(&Window3::DataList)),
        Entry("Window3.Label2", "%o<Label>%", rt::invoker(&Window3::Label2)),
        Entry("Window3.Label3", "%o<Label>%", rt::invoker(&Window3::Label3)),
        Entry("Window3.BevelButton4", "%o<BevelButton>%", rt::invoker(&Window3::BevelButton4)),
        Entry("Window3.Canvas1_DoubleClick", "%%o<Canvas>i4i4",
              rt::invoker(&Window3::Canvas1_DoubleClick)),
        Entry("Window3.BevelButton1_Action", "%%o<BevelButton>",
              rt::invoker(&Window3::BevelButton1_Action)),
        Entry("Window3.BevelButton2_Action", "%%o<BevelButton>",
              rt::invoker(&Window3::BevelButton2_Action)),
        Entry("Window3.Timer1_Action", "%%o<Timer>", rt::invoker(&Window3::Timer1_Action)),
        Entry("Window3.BevelButton4_Action", "%%o<BevelButton>",
              rt::invoker(&Window3::BevelButton4_Action)),
        Entry("Window3.Event_Open", "%%", rt::invoker(&Window3::Event_Open)),
        Entry("Window3.Event_Close", "%%", rt::invoker(&Window3::Event_Close)),
        Entry("Window3.AddScoresRow", "%%", rt::invoker(&Window3::AddScoresRow)),
        Entry("Window3.InsertScore", "%%", rt::invoker(&Window3::InsertScore)),
    };
    for (const rt::MethodEntry& m : own) {
        rt::ReflectionRecord record{m.name, m.signature, {{"__Scope", "Public"}}};
        if (m.name == "Window3._CreateControls0")
            record.attributes.push_back({"Hidden", ""});
        table.reflection().push_back(std::move(record));
    }
    rt::RuntimeNewVtable(table, std::move(own));
    table.attributes().push_back({"__Scope", "Public"});

    table.bindEvent(rt::Window::kLayout, "Window3.Layout");
    table.bindEvent(rt::Window::kCreateControls, "Window3.CreateControls");
    table.bindEvent(rt::Window::kOpen, "Window3.Event_Open");
    table.bindEvent(rt::Window::kClose, "Window3.Event_Close");
}

const rt::ClassTable& Window3::Lookup_() {
    if (const rt::ClassTable* table = rt::RuntimeFindClass(kClassName))
        return *table;
    ctblinit_();
    return *rt::RuntimeFindClass(kClassName);
}

rt::Ref<Window3> Window3::Window3_() {
    rt::Ref<rt::Object> window = rt::GetImplicitWindow_(kClassName);
    if (!window) {
        window = rt::RuntimeNewObject(Lookup_());
        rt::RuntimeCheckCast<rt::Window>(window, rt::Window::Class())->Constructor();
    }
    return rt::RuntimeCheckCast<Window3>(window, Lookup_());
}

rt::String Window3::WindowList_() {
    return DesignLists::WindowList(kPlacement, kDesignBackground);
}

rt::String Window3::ControlList_(std::string_view controlName) {
    if (controlName == "Canvas1")
        return DesignLists::BannerCanvasList();
    if (controlName == "Label1")
        return DesignLists::LabelList(kTitle);
    if (controlName == "BevelButton1")
        return BevelButtonList(kPlayAgain);
    if (controlName == "BevelButton2")
        return BevelButtonList(kNewPlayer);
    if (controlName == "Timer1")
        return DesignLists::TimerList(rt::Timer::kModeOff, kTimerPeriodMs);
    if (controlName == "DataList")
        return DataListList();
    if (controlName == "Label2")
        return DesignLists::LabelList(kRowCount);
    if (controlName == "Label3")
        return DesignLists::LabelList(kNextIdx);
    if (controlName == "BevelButton4")
        return BevelButtonList(kQuit);
    return rt::String();
}

void Window3::Layout() {
    rt::SetProperties_(*this, WindowList_());
}

void Window3::CreateControls() {
    CreateControls0_();
}

void Window3::CreateControls0_() {
    using namespace ControlCreation;

    Create(*this, rt::Canvas::Class(), "Canvas1");
    Canvas1()->setBackdrop(MFLogo922());  // nil when the picture did not load: no backdrop
    ApplyList(*this, "Canvas1", ControlList_("Canvas1"));

    Create(*this, rt::Label::Class(), "Label1");
    Label1()->setTextSize(35.0f);
    Label1()->setTextUnit(2);
    ApplyList(*this, "Label1", ControlList_("Label1"));

    Create(*this, rt::BevelButton::Class(), "BevelButton1");
    BevelButton1()->setTextUnit(0);
    ApplyList(*this, "BevelButton1", ControlList_("BevelButton1"));
    Bind(*this, "BevelButton1", rt::BevelButton::kAction, "Window3.BevelButton1_Action",
         "( BevelButton )");

    Create(*this, rt::BevelButton::Class(), "BevelButton2");
    BevelButton2()->setTextUnit(0);
    ApplyList(*this, "BevelButton2", ControlList_("BevelButton2"));
    Bind(*this, "BevelButton2", rt::BevelButton::kAction, "Window3.BevelButton2_Action",
         "( BevelButton )");

    Create(*this, Window3_Timer1::Lookup_(), "Timer1");
    ApplyList(*this, "Timer1", ControlList_("Timer1"));
    Bind(*this, "Timer1", rt::Timer::kAction, "Window3.Timer1_Action", "( Timer )");

    Create(*this, rt::Listbox::Class(), "DataList");
    DataList()->setTextUnit(0);
    ApplyList(*this, "DataList", ControlList_("DataList"));

    Create(*this, rt::Label::Class(), "Label2");
    Label2()->setTextSize(18.0f);
    Label2()->setTextUnit(0);
    ApplyList(*this, "Label2", ControlList_("Label2"));

    Create(*this, rt::Label::Class(), "Label3");
    Label3()->setTextSize(18.0f);
    Label3()->setTextUnit(0);
    ApplyList(*this, "Label3", ControlList_("Label3"));

    Create(*this, rt::BevelButton::Class(), "BevelButton4");
    BevelButton4()->setTextUnit(0);
    ApplyList(*this, "BevelButton4", ControlList_("BevelButton4"));
    Bind(*this, "BevelButton4", rt::BevelButton::kAction, "Window3.BevelButton4_Action",
         "( BevelButton )");
}

rt::Ref<rt::Canvas> Window3::Canvas1() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas1", rt::Canvas::Class());
}
rt::Ref<rt::Label> Window3::Label1() {
    return ControlCreation::Find<rt::Label>(*this, "Label1", rt::Label::Class());
}
rt::Ref<rt::BevelButton> Window3::BevelButton1() {
    return ControlCreation::Find<rt::BevelButton>(*this, "BevelButton1", rt::BevelButton::Class());
}
rt::Ref<rt::BevelButton> Window3::BevelButton2() {
    return ControlCreation::Find<rt::BevelButton>(*this, "BevelButton2", rt::BevelButton::Class());
}
rt::Ref<rt::Timer> Window3::Timer1() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer1", rt::Timer::Class());
}
rt::Ref<rt::Listbox> Window3::DataList() {
    return ControlCreation::Find<rt::Listbox>(*this, "DataList", rt::Listbox::Class());
}
rt::Ref<rt::Label> Window3::Label2() {
    return ControlCreation::Find<rt::Label>(*this, "Label2", rt::Label::Class());
}
rt::Ref<rt::Label> Window3::Label3() {
    return ControlCreation::Find<rt::Label>(*this, "Label3", rt::Label::Class());
}
rt::Ref<rt::BevelButton> Window3::BevelButton4() {
    return ControlCreation::Find<rt::BevelButton>(*this, "BevelButton4", rt::BevelButton::Class());
}

void Window3::Canvas1_DoubleClick(rt::Canvas&, int32_t, int32_t) {}

void Window3::BevelButton1_Action(rt::BevelButton&) {
    Click()->Play();
    Window1::Window1_()->Show();
    Window3_()->Close();
}

void Window3::BevelButton2_Action(rt::BevelButton&) {
    Click()->Play();
    Window2::Window2_()->Show();
    Window3_()->Close();
}

void Window3::Timer1_Action(rt::Timer&) {}

void Window3::BevelButton4_Action(rt::BevelButton&) {
    Click()->Play();
    rt::Quit(0);  // the runtime closes the windows; the board closes none itself
}
