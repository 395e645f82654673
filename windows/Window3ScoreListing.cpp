// The score board's opening and closing: what the board does with db4.sqlite. The window class
// itself, its controls, its buttons and the store of the game's score are in Window3.cpp.
#include "windows/Window3.h"

#include <cstdint>

#include "game_state/Module1.h"
#include "resources/Resources.h"
#include "runtime/core/Text.h"
#include "runtime/media/Sound.h"
#include "runtime/ui/Runtime.h"
#include "windows/ScoreIdx.h"

namespace {

constexpr rt::Color kWindowGreen = rt::RGB(0, 100, 0);

// The last row by Idx. Only that row is read: reading the whole table in Idx order and moving
// to its end gives the same row but costs time in proportion to every player's scores.
constexpr const char* kLastIdxQuery = "SELECT * FROM Scores ORDER BY Idx DESC LIMIT 1";
// The player's rows, best first. The name is bound as a parameter, never pasted into the text.
constexpr const char* kPlayerRowsQuery = "SELECT * FROM Scores WHERE Name = ? ORDER BY Score DESC";

constexpr const char* kListFont = "Times New Roman";
constexpr double kListTextSize = 14.0;
constexpr const char* kColumnWidths = "8%,40%,22%,30%";
constexpr int32_t kColumns = 4;
constexpr int32_t kNameCell = 1;
constexpr int32_t kScoreCell = 2;
constexpr int32_t kDateCell = 3;

constexpr const char* kTitle = "Verbalune Scores";
constexpr const char* kTopTenTitle = "Verbalune - Top 10 Score!";
// A marked row beyond this index scrolls the list so that it stands kScrollBack rows from the top.
constexpr int32_t kLastUnscrolledIndex = 14;
constexpr int32_t kScrollBack = 7;
// Only a player with more than this many rows hears a fanfare or a chime.
constexpr int32_t kRowsBeforeFanfare = 15;
// Indices 0 to 10, the first eleven rows, earn the top-ten title.
constexpr int32_t kFirstIndexPastTopTen = 11;

// The player's rows, or nil when the database gives no result (unconnected, no table).
rt::Ref<rt::RecordSet> PlayerRows() {
    rt::Ref<rt::SQLitePreparedStatement> statement = Module1::db->Prepare(kPlayerRowsQuery);
    if (!statement)
        return nullptr;
    statement->Bind(0, Module1::StudentName);
    return statement->SQLSelect();
}

}  // namespace

void Window3::Event_Open() {
    setBackColor(kWindowGreen);
    Module1::myDate = rt::make<rt::Date>();
    Module1::OpenDB4();  // reports a missing file or a refused connection itself

    // Without a result (no database, no table) the next Idx stays as it was; an empty table
    // starts at 1.
    Module1::rs = Module1::db->SQLSelect(kLastIdxQuery);
    if (Module1::rs)
        Module1::NextIdx = IdxAfter(*Module1::rs);
    Label3()->setText(rt::Str(Module1::NextIdx));

    if (Module1::StudentScore > 0)
        InsertScore();

    rt::Ref<rt::Listbox> list = DataList();
    list->setColumnCount(kColumns);
    list->setTextSize(kListTextSize);
    list->setTextFont(kListFont);
    list->setColumnWidths(kColumnWidths);
    list->DeleteAllRows();

    Module1::rs = PlayerRows();
    Module1::RSCount = Module1::rs ? Module1::rs->RecordCount() : 0;
    Label2()->setText(rt::Str(Module1::RSCount));
    Label1()->setText(kTitle);

    // A row per record: its rank, then the texts of the record's columns 2 to 4 (name, score,
    // date) as cells 1 to 3. The row is added with all four cells at once, which leaves the list
    // as adding it with the rank and setting the other cells one by one would, with one change
    // for the presenter to mirror instead of four.
    static_assert(kNameCell == 1 && kScoreCell == 2 && kDateCell == 3);
    for (int32_t j = 1; j <= Module1::RSCount; ++j) {
        rt::RecordSet& record = *Module1::rs;
        list->AddRow({rt::Str(j), record.IdxField(2)->StringValue(),
                      record.IdxField(3)->StringValue(), record.IdxField(4)->StringValue()});
        record.MoveNext();
    }

    if (Module1::StudentScore > 0) {
        // Select the row stored in this opening (its score and this opening's stamp); mark the
        // last row of its score group, which decides the scrolling and the title.
        Module1::SelectedStatus = 0;
        int32_t marked = 0;
        const rt::String score = rt::Str(Module1::StudentScore);
        const rt::String stamp = Module1::myDate->SQLDateTime();
        for (int32_t i = 0; i <= list->ListCount() - 1; ++i) {
            if (rt::RuntimeStringCompare(list->Cell(i, kScoreCell), score) != 0)
                continue;
            if (rt::RuntimeStringCompare(list->Cell(i, kDateCell), stamp) == 0 &&
                Module1::SelectedStatus == 0) {
                list->setSelected(i, true);
                Module1::SelectedStatus = 1;
            }
            marked = i;
        }
        if (marked > kLastUnscrolledIndex)
            list->setScrollPosition(marked - kScrollBack);
        if (list->ListCount() > kRowsBeforeFanfare) {
            if (marked < kFirstIndexPastTopTen) {
                Tada()->Play();
                Label1()->setText(kTopTenTitle);
            } else {
                Chimes()->Play();
                Label1()->setText(kTitle);
            }
        }
        // NOTE: the selection stays on the stored row. No further row is selected: a row past the
        // end of the list does not exist, and selecting nothing there keeps the stored row shown.
    } else {
        list->setSelected(0, true);  // an empty list has no row 0, and nothing is selected
    }

    list->Refresh(true);
    BevelButton1()->SetFocus();
    Module1::db->Close();
}

void Window3::Event_Close() {
    // The opening has closed the database already; closing it again does no harm.
    if (Module1::db)
        Module1::db->Close();
}

void Window3::AddScoresRow() {}
