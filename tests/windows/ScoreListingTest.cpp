/*
 * Checks what opening the score board does with the score file: it stores the current game, lists
 * the player's rows, marks the new one, and copes with files that are missing, damaged or locked.
 * A test prepares the file through scores, calls OpenBoard with a name and a score, and then
 * compares list, labels, sounds, messages and stored rows. The date in Module1 links a listed row
 * to the opening that stored it, so tests with several openings for which this matters move the
 * clock between them. A loop must close its board before the next case, because asking for an open
 * board returns that one without storing or listing again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "runtime/db/SQLiteDatabase.h"
#include "runtime/testing/DatabaseTesting.h"
#include "tests/windows/WindowsFixture.h"
#include "windows/Window3.h"

namespace fs = std::filesystem;

namespace {

// These four texts are matched letter for letter against the messages shown, so a change to the
// board's wording has to be repeated here.
constexpr const char* kNotFound = "Could not find the database DB4";
constexpr const char* kNotConnected = "Could not connect to DB4";
constexpr const char* kStoreNotConnected = "Cound not connect to db4 database...";
constexpr const char* kGaveUp = "Quadralune was prevented by server from saving this score...";

using Texts = std::vector<std::string>;

// One column of every row of a query, on a connection of the test's own.
Texts ColumnOf(const fs::path& file, const std::string& sql, int column) {
    Texts texts;
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    // Read-only, so that a query can neither create a missing file nor alter the one under test.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sql;
    // A failed prepare leaves s null. The expectation above has reported it by then, and the loop
    // is skipped.
    while (s && sqlite3_step(s) == SQLITE_ROW) {
        // The text is null for an SQL NULL, from which a std::string must not be built. The
        // pointer holds only until the next step, so the text is copied at once.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        texts.emplace_back(text ? text : "");
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    // Finalizing a null statement does nothing.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return texts;
}

class ScoreListingTest : public WindowsTest {
  protected:
    // The player's earlier games: `above` scores higher than 500, then `below` lower ones.
    void AddAroundFiveHundred(const std::string& name, int above, int below) {
        // The higher scores start at 1000 and the lower ones at 100, so none equals 500 as long as
        // below stays at 400 or less. A game scoring 500 then lands at index above: with 11 above
        // and 4 below it is index 11 of 16 rows.
        std::vector<int64_t> earlier;
        for (int i = 0; i < above; ++i) earlier.push_back(1000 + i);
        for (int i = 0; i < below; ++i) earlier.push_back(100 + i);
        scores.addScores(name, earlier);
    }
    // Follows the shared date, which each opening sets anew, so read it after the opening it is
    // meant to identify and before the next.
    std::string Stamp() const { return Module1::myDate->SQLDateTime().str(); }
    // The board answers its buttons: "Play Again" opens a game window.
    void ExpectUsable(const rt::Ref<Window3>& board) {
        // A failed ASSERT leaves only this helper; the calling test continues.
        ASSERT_TRUE(board);
        EXPECT_TRUE(board->shown());
        EXPECT_EQ(board->Focus().get(), board->BevelButton1().get());
        // The press closes the board and leaves a game window open, so this helper has to be the
        // last use of a board.
        ASSERT_TRUE(harness.press(*board->BevelButton1()));
        EXPECT_TRUE(Open<Window1>(Window1::kClassName));
        EXPECT_FALSE(Open<Window3>(Window3::kClassName));
    }
};

// With score 0 the opening does not even try an insert. No listed row belongs to this game, so the
// selection falls on index 0, the highest score.
TEST_F(ScoreListingTest, ScoreZeroStoresNothingAndSelectsTheBest) {
    scores.create();
    scores.addScores("Ann", {50, 300, 120});
    rt::Ref<Window3> board = OpenBoard("Ann", 0);
    EXPECT_EQ(scores.rows().size(), 3u);
    EXPECT_EQ(insertAttempts(), 0);
    rt::Ref<rt::Listbox> list = board->DataList();
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ((Texts{list->Cell(0, 2).str(), list->Cell(1, 2).str(), list->Cell(2, 2).str()}),
              (Texts{"300", "120", "50"}));
    EXPECT_EQ((Texts{list->Cell(0, 0).str(), list->Cell(1, 0).str(), list->Cell(2, 0).str()}),
              (Texts{"1", "2", "3"}));
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(harness.played(), Texts{});
    EXPECT_EQ(board->Label1()->Text(), "Verbalune Scores");
    EXPECT_EQ(board->Focus().get(), board->BevelButton1().get());
}

// The rank and Label2 count only the player's own rows, while the Idx counts over all players:
// Bob's two rows come first, so Ann's gets 3.
TEST_F(ScoreListingTest, NewPlayersFirstGameListsOneRow) {
    scores.create();
    scores.addScores("Bob", {700, 20});
    rt::Ref<Window3> board = OpenBoard("Ann", 60);
    rt::Ref<rt::Listbox> list = board->DataList();
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), "1");
    EXPECT_EQ(list->Cell(0, 1), "Ann");
    EXPECT_EQ(list->Cell(0, 2), "60");
    EXPECT_EQ(list->Cell(0, 3).str(), Stamp());
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(harness.played(), Texts{});
    EXPECT_EQ(board->Label1()->Text(), "Verbalune Scores");
    EXPECT_EQ(board->Label2()->Text(), "1");
    EXPECT_EQ(board->Label3()->Text(), "3");
}

// The rule that selects the best row for score 0 must not pick index 0 of an empty list; -1 means
// no selection.
TEST_F(ScoreListingTest, EmptyListWithScoreZeroSelectsNothing) {
    scores.create();
    rt::Ref<Window3> board = OpenBoard("Ann", 0);
    EXPECT_EQ(board->DataList()->ListCount(), 0);
    EXPECT_EQ(board->DataList()->ListIndex(), -1);
    EXPECT_EQ(board->Label2()->Text(), "0");
    ExpectUsable(board);
}

// Where the game's row lands decides the sound, the title and the scroll position.
TEST_F(ScoreListingTest, TitleSoundAndScrollFollowTheMarkedRow) {
    // The rows sit on both sides of each limit. Up to 15 rows there is no sound; from 16 on, a
    // marked index up to 10 gives "Tada" and the special title, and 11 or more gives "Chimes". The
    // list stays at the top up to index 14; index 15 scrolls to 15 - 7 = 8.
    const struct {
        int rows;  // after the store
        int marked;
        const char* sound;  // nullptr: none
        const char* title;
        int32_t scroll;
    } cases[] = {
        {15, 0, nullptr, "Verbalune Scores", 0},
        {15, 14, nullptr, "Verbalune Scores", 0},
        {16, 0, "Tada", "Verbalune - Top 10 Score!", 0},
        {16, 10, "Tada", "Verbalune - Top 10 Score!", 0},
        {16, 11, "Chimes", "Verbalune Scores", 0},
        {16, 15, "Chimes", "Verbalune Scores", 8},
        {30, 14, "Chimes", "Verbalune Scores", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, marked " << c.marked);
        fs::remove(scores.path());
        scores.create();
        // One row less than the case names, because the opening adds its own: for 16 rows marked
        // at 11, 11 higher and 4 lower rows are prepared.
        AddAroundFiveHundred("Ann", c.marked, c.rows - 1 - c.marked);
        harness.clearLogs();
        rt::Ref<Window3> board = OpenBoard("Ann", 500);
        rt::Ref<rt::Listbox> list = board->DataList();
        ASSERT_EQ(list->ListCount(), c.rows);
        EXPECT_EQ(list->ListIndex(), c.marked);
        EXPECT_EQ(list->Cell(c.marked, 3).str(), Stamp());
        EXPECT_EQ(harness.played(), c.sound ? Texts{c.sound} : Texts{});
        EXPECT_EQ(board->Label1()->Text(), c.title);
        EXPECT_EQ(list->ScrollPosition(), c.scroll);
        // Without this the next OpenBoard would find the board still open and leave the new file
        // unread.
        board->Close();
    }
}

TEST_F(ScoreListingTest, EqualScoresSelectThisOpeningsRowAndMarkTheLastOfThem) {
    scores.create();
    AddAroundFiveHundred("Ann", 15, 0);
    // The same score as the coming game but another date, so only the stamp tells the two rows
    // apart.
    scores.add({16, "Ann", 500, "2001-02-03 04:05:06"});
    rt::Ref<Window3> board = OpenBoard("Ann", 500);
    rt::Ref<rt::Listbox> list = board->DataList();
    ASSERT_EQ(list->ListCount(), 17);
    // Fifteen higher scores fill indexes 0 to 14, which leaves 15 and 16 for the two equal rows.
    // The selection follows the stamp, whichever of them carries it.
    const int32_t selected = list->ListIndex();
    ASSERT_TRUE(selected == 15 || selected == 16);
    EXPECT_EQ(list->Cell(selected, 3).str(), Stamp());
    // The indexes of the two equal rows add up to 31, so 31 - selected is the other one.
    EXPECT_FALSE(list->Selected(31 - selected));  // only one row is selected
    // Scrolling follows the last row of the equal group, index 16, even if the selected row were
    // 15.
    EXPECT_EQ(list->ScrollPosition(), 16 - 7);
    EXPECT_EQ(harness.played(), Texts{"Chimes"});
}

// Rows of equal score are listed in the order they were stored, on a new file and on one made
// with the older index on (Name, Score DESC) alone, which the board leaves as it is. This
// opening's row is the last of its group, so it is the selected row and the marked one.
TEST_F(ScoreListingTest, EqualScoresAreListedInStoredOrderWhateverTheIndex) {
    const char* olderSchema =
        "CREATE TABLE Scores (Idx INTEGER, Name TEXT, Score INTEGER, Date TEXT);"
        "CREATE INDEX Scores_Idx ON Scores (Idx);"
        "CREATE INDEX Scores_Name_Score ON Scores (Name, Score DESC);";
    // Two 900s, twelve 500s and three 100s, mixed so that stored order differs from score order.
    // With this opening's 500 the list has 18 rows: 900s at 0 and 1, 500s at 2 to 14, 100s at 15
    // to 17.
    const int64_t annScores[] = {500, 900, 500, 100, 500, 500, 900, 500, 500,
                                 100, 500, 500, 500, 100, 500, 500, 500};
    // The null entry stands for the schema that scores.create() makes. The cast gives both list
    // elements the same type, without which the list could not be deduced.
    for (const char* schema : {static_cast<const char*>(nullptr), olderSchema}) {
        SCOPED_TRACE(schema ? "older index" : "shipped schema");
        fs::remove(scores.path());
        schema ? scores.exec(schema) : scores.create();
        // Another player's rows in between, so that Ann's rowids and Idx leave gaps.
        Texts stored500;
        for (size_t i = 0; i < std::size(annScores); ++i) {
            // Ann gets the odd Idx values and Bob the even ones: 1 and 2 in the first round, 33
            // and 34 in the last.
            scores.addScores("Ann", {annScores[i]}, static_cast<int64_t>(2 * i + 1));
            scores.addScores("Bob", {500}, static_cast<int64_t>(2 * i + 2));
            // Bob's row was added after Ann's, so hers is the second from the end.
            if (annScores[i] == 500)
                stored500.push_back(scores.rows().end()[-2].date);
        }
        // Compared again after the opening, to show that the board neither adds nor replaces an
        // index.
        const Texts schemaBefore = ColumnOf(scores.path(), "SELECT sql FROM sqlite_schema", 0);
        harness.clearLogs();

        rt::Ref<Window3> board = OpenBoard("Ann", 500);
        stored500.push_back(Stamp());
        rt::Ref<rt::Listbox> list = board->DataList();
        ASSERT_EQ(list->ListCount(), 18);
        Texts listed500;
        // Starts after the two 900s and covers the thirteen 500s, up to index 14.
        for (int32_t i = 2; i < 2 + static_cast<int32_t>(stored500.size()); ++i) {
            EXPECT_EQ(list->Cell(i, 2), "500");
            listed500.push_back(list->Cell(i, 3).str());
        }
        EXPECT_EQ(listed500, stored500);
        EXPECT_EQ(list->ListIndex(), 14);
        EXPECT_EQ(list->ScrollPosition(), 0);
        EXPECT_EQ(harness.played(), Texts{"Chimes"});  // marked index 14
        EXPECT_EQ(ColumnOf(scores.path(), "SELECT sql FROM sqlite_schema", 0), schemaBefore);
        board->Close();
    }
}

// A player's rows are read from the shipped index alone, without a look-up in the table per row.
TEST_F(ScoreListingTest, ShippedSchemaListsAPlayerFromTheIndexAlone) {
    scores.create();
    // Column 3 of the plan holds its readable text. The query is only explained, not run, so the
    // parameter needs no value.
    const Texts plan =
        ColumnOf(scores.path(),
                 "EXPLAIN QUERY PLAN SELECT * FROM Scores WHERE Name = ? ORDER BY Score DESC", 3);
    // A single plan row also means there is no separate sorting step: the index delivers the rows
    // by falling score already.
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_NE(plan[0].find("COVERING INDEX Scores_Name_Score"), std::string::npos) << plan[0];
}

// The next Idx comes from the maximum and not from the last row: with 41 and then 7 stored, the
// game gets 42.
TEST_F(ScoreListingTest, NextIdxFollowsTheHighestStoredIdx) {
    scores.create();
    scores.add({41, "Bob", 10, "2000-01-01 00:00:00"});
    scores.add({7, "Bob", 10, "2000-01-01 00:00:01"});  // stored later, smaller Idx
    rt::Ref<Window3> board = OpenBoard("Ann", 25);
    EXPECT_EQ(Module1::NextIdx, 42);
    EXPECT_EQ(board->Label3()->Text(), "42");
    EXPECT_EQ(scores.rows().back().idx, 42);
    board->Close();

    // The next opening counts on from the row just stored.
    harness.advance(1000);
    // Closing the first board makes this a true second opening, which stores its own row with Idx
    // 43. The clock has moved on one second, so the two stamps differ.
    OpenBoard("Ann", 26)->Close();
    EXPECT_EQ(scores.rows().back(), (ScoreRow{43, "Ann", 26, Stamp()}));
}

TEST_F(ScoreListingTest, EmptyTableStartsAtIdxOne) {
    scores.create();
    Module1::NextIdx = 77;  // left by an earlier opening on another file
    rt::Ref<Window3> board = OpenBoard("Ann", 25);
    // The value left in the shared state must be replaced when the table has no rows; keeping it
    // would store this game under 77 or 78.
    EXPECT_EQ(scores.rows(), (std::vector<ScoreRow>{{1, "Ann", 25, Stamp()}}));
    EXPECT_EQ(board->Label3()->Text(), "1");
}

// Inserts refused k times: a NoSound per retry, the message only after the eleventh failure,
// at most one commit.
TEST_F(ScoreListingTest, InsertRetries) {
    // Both sides of the limit: with 10 refusals the eleventh and last attempt succeeds, with 11 it
    // fails too and the score is given up.
    for (int32_t k : {0, 3, 10, 11}) {
        SCOPED_TRACE(k);
        fs::remove(scores.path());
        scores.create();
        scores.addScores("Ann", {40});  // an earlier game with the same score
        harness.clearLogs();
        // The counters run on across the cases, so each case compares differences.
        const int32_t commitsBefore = commits();
        const int32_t insertsBefore = insertAttempts();
        // Makes the next k inserts fail. This has to come after the preparation above, whose own
        // insert must succeed.
        rt::testing::RefuseInserts(k);
        rt::Ref<Window3> board = OpenBoard("Ann", 40);

        const bool stored = k <= 10;
        // Worked out: k = 3 gives 3 sounds and 4 attempts; k = 10 gives 10 sounds and 11 attempts;
        // k = 11 also gives 10 and 11, since no retry follows the last failure.
        EXPECT_EQ(Count("NoSound"), std::min(k, 10));
        EXPECT_EQ(harness.messageTexts(), stored ? Texts{} : Texts{kGaveUp});
        EXPECT_EQ(insertAttempts() - insertsBefore, std::min(k + 1, 11));
        EXPECT_EQ(commits() - commitsBefore, stored ? 1 : 0);
        EXPECT_EQ(scores.rows().size(), stored ? 2u : 1u);
        rt::Ref<rt::Listbox> list = board->DataList();
        ASSERT_EQ(list->ListCount(), stored ? 2 : 1);
        // Without a stored row nothing carries this opening's stamp, so nothing is selected.
        if (stored)
            EXPECT_EQ(list->Cell(list->ListIndex(), 3).str(), Stamp());
        else
            EXPECT_EQ(list->ListIndex(), -1);
        board->Close();
    }
}

TEST_F(ScoreListingTest, MissingDatabaseShowsTheMessagesAndTheBoardStillWorks) {
    // An object to recognise later: if the store cannot connect, it must leave the shared record
    // and the next Idx as they were.
    rt::Ref<rt::DatabaseRecord> earlier = rt::make<rt::DatabaseRecord>();
    Module1::rec = earlier;
    Module1::NextIdx = 9;
    rt::Ref<Window3> board = OpenBoard("Ann", 40);
    // The order matters: the first two messages come from connecting, the third from the store
    // that finds no connection. With no connection nothing is retried, hence no "NoSound".
    EXPECT_EQ(harness.messageTexts(), (Texts{kNotFound, kNotConnected, kStoreNotConnected}));
    EXPECT_EQ(Count("NoSound"), 0);
    EXPECT_EQ(Module1::rec.get(), earlier.get());
    EXPECT_EQ(board->Label3()->Text(), "9");
    EXPECT_EQ(board->DataList()->ListCount(), 0);
    EXPECT_FALSE(fs::exists(scores.path()));  // nothing creates the file
    ExpectUsable(board);
}

TEST_F(ScoreListingTest, MissingRetrySoundDoesNotCostTheScore) {
    fs::remove(root / "Resources" / "NoSound.wav");
    scores.create();
    rt::testing::RefuseInserts(3);
    rt::Ref<Window3> board = OpenBoard("Ann", 40);
    // Three refused attempts and the one that stores the row: the retries go on although their
    // sound file is gone.
    EXPECT_EQ(insertAttempts(), 4);
    EXPECT_EQ(scores.rows().size(), 1u);
    EXPECT_EQ(harness.messageTexts(), Texts{});
    EXPECT_EQ(board->DataList()->ListIndex(), 0);
}

// Faults of the file: each gives its messages, the board opens and works, and the rows stored
// before the fault are still there.
TEST_F(ScoreListingTest, FaultyDatabaseFiles) {
    enum class Fault { RandomBytes, ReadOnly, Locked, CommitRefused, NoTable };
    // A file that cannot be connected to fails at once, without retries. In the other cases the
    // connection works and each write fails, so all ten retries run before the final message.
    const struct {
        Fault fault;
        const char* label;
        Texts messages;
        int32_t noSounds;
    } cases[] = {
        {Fault::RandomBytes, "random bytes", {kNotConnected, kStoreNotConnected}, 0},
        {Fault::ReadOnly, "read-only", {kGaveUp}, 10},
        {Fault::Locked, "write-locked", {kGaveUp}, 10},
        {Fault::CommitRefused, "reader holds the commit", {kGaveUp}, 10},
        {Fault::NoTable, "no Scores table", {kGaveUp}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::error_code ignored;  // the file of the case before may be read-only, or missing
        fs::permissions(scores.path(), fs::perms::owner_all, ignored);
        fs::remove(scores.path(), ignored);
        std::vector<ScoreRow> before;
        sqlite3* other = nullptr;
        std::string randomBytes;
        if (c.fault == Fault::RandomBytes) {
            // A fixed seed gives the same bytes on each run, so a failure can be repeated.
            std::mt19937 random(5);
            for (int i = 0; i < 4096; ++i) randomBytes.push_back(static_cast<char>(random()));
            std::ofstream(scores.path(), std::ios::binary) << randomBytes;
        } else if (c.fault == Fault::NoTable) {
            scores.exec("CREATE TABLE Other (x)");
        } else {
            scores.create();
            scores.addScores("Ann", {70, 30});
            before = scores.rows();
        }
        if (c.fault == Fault::ReadOnly) {
            fs::permissions(scores.path(),
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            // Permission bits do not stop root: a write version above 2 in the header makes
            // SQLite itself treat the file as read-only.
            std::fstream header(scores.path(), std::ios::in | std::ios::out | std::ios::binary);
            // Byte 18 of an SQLite header is the write version. The stream is opened for reading
            // and writing because plain output would truncate the file. Where the permission bits
            // do apply, the open fails, these writes do nothing, and the bits alone make the file
            // read-only.
            header.seekp(18);
            header.put('\x03');
        }
        if (c.fault == Fault::Locked || c.fault == Fault::CommitRefused) {
            ASSERT_EQ(sqlite3_open(scores.path().c_str(), &other), SQLITE_OK);
            // BEGIN IMMEDIATE takes the write lock, so the board's insert already fails. The plain
            // transaction keeps only a read lock after its SELECT, so an insert can go through but
            // the commit cannot.
            const char* hold = c.fault == Fault::Locked
                                   ? "BEGIN IMMEDIATE; INSERT INTO Scores VALUES (99, 'Zed', 1, '')"
                                   : "BEGIN; SELECT count(*) FROM Scores";
            ASSERT_EQ(sqlite3_exec(other, hold, nullptr, nullptr, nullptr), SQLITE_OK);
        }

        harness.clearLogs();
        rt::Ref<Window3> board = OpenBoard("Ann", 40);
        EXPECT_EQ(harness.messageTexts(), c.messages);
        EXPECT_EQ(Count("NoSound"), c.noSounds);
        // The faults that only block writing leave the two earlier rows readable, so they are
        // still listed. The uncommitted row of the locking connection is not among them.
        const int32_t listed = c.fault == Fault::RandomBytes || c.fault == Fault::NoTable ? 0 : 2;
        EXPECT_EQ(board->DataList()->ListCount(), listed);
        EXPECT_EQ(board->Label2()->Text().str(), std::to_string(listed));
        ExpectUsable(board);
        board.reset();
        // ExpectUsable leaves a game window open; it has to go before the next case replaces the
        // file.
        for (const rt::Ref<rt::Window>& w : rt::OpenWindows_()) w->Close();

        if (other) {
            // Releases the lock and discards the uncommitted row, so that it cannot appear in the
            // comparison below.
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
            // Nothing of the board's attempts lingers: the file takes a write again.
            scores.add({100, "After", 1, ""});
            // Added to the expected rows as well, since the final comparison covers the whole
            // table.
            before.push_back({100, "After", 1, ""});
        }
        if (c.fault == Fault::RandomBytes) {
            std::ifstream in(scores.path(), std::ios::binary);
            // A file that is not a database must keep its exact bytes; the board may not overwrite
            // or repair it.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), randomBytes);
        } else if (c.fault != Fault::NoTable) {
            EXPECT_EQ(scores.rows(), before);
        }
    }
}

// Names reach SQL only as bound text: each is stored byte for byte, matched exactly, and the
// table stays whole.
TEST_F(ScoreListingTest, NamesAreStoredAndMatchedExactly) {
    scores.create();
    // Names a loose comparison would confuse with the tested ones: other letter case for "ann", a
    // shorter form of a quoted name, and ordinary names that "%" would match if it were taken as a
    // pattern.
    const std::vector<std::string> decoys = {"Ann", "x", "O'Brien", "", "ANN"};
    for (const std::string& d : decoys) scores.addScores(d, {5});
    const std::string names[] = {
        "O'Brien \"Bob\"", "'); DROP TABLE Scores;--", "%", "a\tb", "ann",
        "🦉 Zoë",       std::string(10000, 'n'),
    };
    size_t expectedRows = decoys.size();
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 30));
        // Keeps each Idx unique: the first name gets 1005 here and 1006 from the opening, and the
        // next name starts at 1007.
        scores.addScores(name, {10}, 1000 + static_cast<int64_t>(expectedRows));
        // One row from the line above and one that the opening stores.
        expectedRows += 2;
        harness.advance(1000);
        rt::Ref<Window3> board = OpenBoard(name, 20);
        const std::vector<ScoreRow> rows = scores.rows();
        ASSERT_EQ(rows.size(), expectedRows);
        EXPECT_EQ(rows.back().name, name);
        EXPECT_EQ(rows.back().date, Stamp());
        rt::Ref<rt::Listbox> list = board->DataList();
        // Just the name's own two rows; a third would mean that a decoy or an earlier name had
        // matched.
        ASSERT_EQ(list->ListCount(), 2);
        EXPECT_EQ(list->Cell(0, 1).str(), name);
        EXPECT_EQ(list->Cell(1, 1).str(), name);
        EXPECT_EQ(list->Cell(0, 2), "20");
        EXPECT_EQ(list->ListIndex(), 0);
        board->Close();
    }
    // The decoys were stored first, so they must still be rows 0 to 4 with their names unchanged.
    for (size_t i = 0; i < decoys.size(); ++i) EXPECT_EQ(scores.rows()[i].name, decoys[i]);
}

}  // namespace
