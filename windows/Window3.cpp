#include "windows/Window3.h"

#include <optional>
#include <vector>

#include "game_state/Module1.h"
#include "game_window/layout/OuterSteps.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/core/Text.h"
#include "runtime/media/Sound.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/SetProperties.h"
#include "window_kit/ClassRegistration.h"
#include "window_kit/ControlCreation.h"
#include "window_kit/DesignLists.h"
#include "windows/ScoreIdx.h"
#include "windows/Window2.h"

namespace {

constexpr rt::Color kDesignBackground = rt::RGB(0, 126, 5);
constexpr rt::Color kTitleGold = rt::RGB(255, 229, 2);
constexpr rt::Color kBlack = rt::RGB(0, 0, 0);
constexpr int32_t kPlacement = 0;
constexpr int32_t kTimerPeriodMs = 1000;

using DesignLists::BevelButtonDesign;
using DesignLists::kSystemFont;

constexpr BevelButtonDesign kPlayAgain{
    {"BevelButton1", 25, 680, 270, 35, 2}, "Play Again", kSystemFont};
constexpr BevelButtonDesign kNewPlayer{
    {"BevelButton2", 303, 680, 270, 35, 3}, "New Player", kSystemFont};
constexpr BevelButtonDesign kQuit{{"BevelButton4", 580, 680, 170, 35, 14}, "Quit", kSystemFont};

constexpr DesignLists::LabelDesign kTitle{
    {"Label1", 30, 150, 705, 50, 1}, "Verbalune - Scores", kTitleGold, true};
// Hidden labels that receive the number of listed rows and the next Idx.
constexpr DesignLists::LabelDesign kRowCount{
    {"Label2", 771, 205, 100, 20, 12}, "RSCount", kBlack, false};
constexpr DesignLists::LabelDesign kNextIdx{
    {"Label3", 771, 237, 68, 20, 13}, "NextIdx", kBlack, false};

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
        .string("TextFont", kSystemFont)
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

constexpr int32_t kInsertAttempts = 11;  // the first and at most ten retries
constexpr const char* kConnectRefused = "Cound not connect to db4 database...";
constexpr const char* kGaveUp = "Quadralune was prevented by server from saving this score...";

// The write lock is taken before the last Idx is read, so that no other copy of the game on the
// same file can store a row in between: while one copy stores, the other waits at its BEGIN.
constexpr const char* kBeginWrite = "BEGIN IMMEDIATE";
constexpr const char* kLastIdxQuery = "SELECT Idx FROM Scores ORDER BY Idx DESC LIMIT 1";

// The Idx that follows the last stored one as the table is now; nothing when the table cannot be
// read (the database's error is set then).
std::optional<int32_t> NextIdxNow(rt::SQLiteDatabase& db) {
    rt::Ref<rt::RecordSet> last = db.SQLSelect(kLastIdxQuery);
    if (!last)
        return std::nullopt;
    return IdxAfter(*last);
}

// One attempt, all in one write transaction: the lock, the Idx that follows the last stored one
// at this moment, the insert and its commit. The opening's NextIdx may be stale by now (another
// copy stored meanwhile), so NextIdx and the board's label take the Idx the row gets. A commit
// that the database refuses (another connection still reading, say) has stored nothing, so it
// counts as a failed attempt like the others; the transaction is undone, so the next attempt
// starts clean and reads the Idx again.
bool StoreOnce(Window3& board) {
    rt::SQLiteDatabase& db = *Module1::db;
    db.SQLExecute(kBeginWrite);
    if (db.Error())
        return false;
    if (std::optional<int32_t> idx = NextIdxNow(db)) {
        Module1::NextIdx = *idx;
        board.Label3()->setText(rt::Str(*idx));
        Module1::rec->IntegerColumn("Idx", *idx);  // keeps its place, the first column
        db.InsertRecord("Scores", Module1::rec);
        if (!db.Error()) {
            db.Commit();
            if (!db.Error())
                return true;
        }
    }
    db.Rollback();
    return false;
}

using enum Visibility;

// The class's own operations in method-table order.
const OwnOperation kOwnOperations[] = {
    {"Layout", "%%", rt::invoker(&Window3::Layout)},
    {"CreateControls", "%%", rt::invoker(&Window3::CreateControls)},
    {"_CreateControls0", "%%", rt::invoker(&Window3::CreateControls0_), Hidden},
    {"Canvas1", "%o<Canvas>%", rt::invoker(&Window3::Canvas1)},
    {"Label1", "%o<Label>%", rt::invoker(&Window3::Label1)},
    {"BevelButton1", "%o<BevelButton>%", rt::invoker(&Window3::BevelButton1)},
    {"BevelButton2", "%o<BevelButton>%", rt::invoker(&Window3::BevelButton2)},
    {"Timer1", "%o<Timer>%", rt::invoker(&Window3::Timer1)},
    {"DataList", "%o<Listbox>%", rt::invoker(&Window3::DataList)},
    {"Label2", "%o<Label>%", rt::invoker(&Window3::Label2)},
    {"Label3", "%o<Label>%", rt::invoker(&Window3::Label3)},
    {"BevelButton4", "%o<BevelButton>%", rt::invoker(&Window3::BevelButton4)},
    {"Canvas1_DoubleClick", "%%o<Canvas>i4i4", rt::invoker(&Window3::Canvas1_DoubleClick)},
    {"BevelButton1_Action", "%%o<BevelButton>", rt::invoker(&Window3::BevelButton1_Action)},
    {"BevelButton2_Action", "%%o<BevelButton>", rt::invoker(&Window3::BevelButton2_Action)},
    {"Timer1_Action", "%%o<Timer>", rt::invoker(&Window3::Timer1_Action)},
    {"BevelButton4_Action", "%%o<BevelButton>", rt::invoker(&Window3::BevelButton4_Action)},
    {"Event_Open", "%%", rt::invoker(&Window3::Event_Open)},
    {"Event_Close", "%%", rt::invoker(&Window3::Event_Close)},
    {"AddScoresRow", "%%", rt::invoker(&Window3::AddScoresRow)},
    {"InsertScore", "%%", rt::invoker(&Window3::InsertScore)},
};

}  // namespace

void Window3::ctblinit_() {
    if (rt::RuntimeClassRegistered(kClassName))
        return;
    rt::ClassTable& table =
        RegisterOwnClass(kClassName, rt::Window::Class(), rt::factoryOf<Window3>(), "Window3.",
                         kOwnOperations, RecordNames::Qualified);
    table.attributes().push_back({"__Scope", "Public"});

    table.bindEvent(rt::Window::kLayout, "Window3.Layout");
    table.bindEvent(rt::Window::kCreateControls, "Window3.CreateControls");
    table.bindEvent(rt::Window::kOpen, "Window3.Event_Open");
    table.bindEvent(rt::Window::kClose, "Window3.Event_Close");
}

const rt::ClassTable& Window3::Lookup_() {
    return LookupClass<Window3>();
}

rt::Ref<Window3> Window3::Window3_() {
    return ImplicitWindow<Window3>();
}

void OpenScoreBoard() {
    Window3::Window3_()->Show();
}

rt::String Window3::WindowList_() {
    return DesignLists::WindowList(kPlacement, kDesignBackground);
}

rt::String Window3::ControlList_(std::string_view controlName) {
    if (controlName == "Canvas1")
        return DesignLists::CanvasList(DesignLists::kBannerFrame, true);
    if (controlName == "Label1")
        return DesignLists::LabelList(kTitle);
    if (controlName == "BevelButton1")
        return DesignLists::BevelButtonList(kPlayAgain);
    if (controlName == "BevelButton2")
        return DesignLists::BevelButtonList(kNewPlayer);
    if (controlName == "Timer1")
        return DesignLists::TimerList(rt::Timer::kModeOff, kTimerPeriodMs);
    if (controlName == "DataList")
        return DataListList();
    if (controlName == "Label2")
        return DesignLists::LabelList(kRowCount);
    if (controlName == "Label3")
        return DesignLists::LabelList(kNextIdx);
    if (controlName == "BevelButton4")
        return DesignLists::BevelButtonList(kQuit);
    return rt::String();
}

void Window3::Layout() {
    rt::SetProperties_(*this, WindowList_());
}

void Window3::CreateControls() {
    CreateControls0_();
}

void Window3::CreateControls0_() {
    using std::nullopt;
    std::vector<ControlPlan> plans = {
        {"Canvas1", &ClassOf<rt::Canvas>, &MFLogo922},
        {"Label1", &ClassOf<rt::Label>, nullptr, 35.0, 2},
        {"BevelButton1", &ClassOf<rt::BevelButton>, nullptr, nullopt, 0, {kBevelButtonAction}},
        {"BevelButton2", &ClassOf<rt::BevelButton>, nullptr, nullopt, 0, {kBevelButtonAction}},
        {"Timer1", &Window3_Timer1::Lookup_, nullptr, nullopt, nullopt, {kTimerAction}},
        {"DataList", &ClassOf<rt::Listbox>, nullptr, nullopt, 0},
        {"Label2", &ClassOf<rt::Label>, nullptr, 18.0, 0},
        {"Label3", &ClassOf<rt::Label>, nullptr, 18.0, 0},
        {"BevelButton4", &ClassOf<rt::BevelButton>, nullptr, nullopt, 0, {kBevelButtonAction}},
    };
    for (ControlPlan& plan : plans) plan.list = ControlList_(plan.name);
    ControlCreation::CreateAll(*this, "Window3.", plans);
}

rt::Ref<rt::Canvas> Window3::Canvas1() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas1");
}
rt::Ref<rt::Label> Window3::Label1() {
    return ControlCreation::Find<rt::Label>(*this, "Label1");
}
rt::Ref<rt::BevelButton> Window3::BevelButton1() {
    return ControlCreation::Find<rt::BevelButton>(*this, "BevelButton1");
}
rt::Ref<rt::BevelButton> Window3::BevelButton2() {
    return ControlCreation::Find<rt::BevelButton>(*this, "BevelButton2");
}
rt::Ref<rt::Timer> Window3::Timer1() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer1");
}
rt::Ref<rt::Listbox> Window3::DataList() {
    return ControlCreation::Find<rt::Listbox>(*this, "DataList");
}
rt::Ref<rt::Label> Window3::Label2() {
    return ControlCreation::Find<rt::Label>(*this, "Label2");
}
rt::Ref<rt::Label> Window3::Label3() {
    return ControlCreation::Find<rt::Label>(*this, "Label3");
}
rt::Ref<rt::BevelButton> Window3::BevelButton4() {
    return ControlCreation::Find<rt::BevelButton>(*this, "BevelButton4");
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

void Window3::InsertScore() {
    if (!Module1::db->Connect()) {
        rt::MsgBox(kConnectRefused);
        return;
    }
    Module1::rec = rt::make<rt::DatabaseRecord>();
    Module1::rec->IntegerColumn("Idx", Module1::NextIdx);
    Module1::rec->Column("Name", Module1::StudentName);
    Module1::rec->IntegerColumn("Score", Module1::StudentScore);
    Module1::rec->DateColumn("Date", Module1::myDate);

    for (int32_t attempt = 1;; ++attempt) {
        if (StoreOnce(*this))
            return;
        if (attempt == kInsertAttempts) {
            rt::MsgBox(kGaveUp);
            return;
        }
        // A missing sound file must not cost the player the score: the retries go on unheard.
        if (rt::Ref<rt::Sound> retry = NoSound())
            retry->Play();
    }
}
