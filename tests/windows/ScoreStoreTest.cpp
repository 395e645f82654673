// The score board's store while another program uses db4.sqlite: a lock held for a moment is
// waited for and costs no score, a lock that stays is refused with the usual messages, and two
// copies of the game storing at once give their rows consecutive Idx values.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game_state/Module1.h"
#include "runtime/testing/DatabaseTesting.h"
#include "tests/windows/WindowsFixture.h"
#include "windows/Window3.h"

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

using rt::testing::BriefLock;

class ScoreStoreTest : public WindowsTest {
  protected:
    void SetUp() override {
        scores.create();
        scores.addScores("Ann", {300, 50}, 1);
        scores.addScores("Other", std::vector<int64_t>(9, 20), 3);  // Idx 3 to 11
    }
    void TearDown() override {
        rt::testing::ObserveDatabaseBusy({});
        rt::testing::SetDatabaseBusyTimeout(std::chrono::milliseconds(0));
        WindowsTest::TearDown();
    }
    std::string Stamp() const { return Module1::myDate->SQLDateTime().str(); }
};

// Another program locks the file for a moment while the board opens: the board waits, stores the
// row under the Idx that follows the last one stored by then, lists and selects it. In the last
// case another copy of the game stores Idx 12 under its write lock after this board has read the
// last Idx (11) but before it writes: this board's row gets 13, not a second 12.
TEST_F(ScoreStoreTest, BriefLockCostsNoScoreAndIdxStaysUnique) {
    const struct {
        const char* what;
        const char* take;
        const char* release;
        int64_t idx;
    } cases[] = {
        {"exclusive lock while connecting", "BEGIN EXCLUSIVE", "ROLLBACK", 12},
        {"write lock while storing", "BEGIN IMMEDIATE", "ROLLBACK", 12},
        {"another copy stores meanwhile",
         "BEGIN IMMEDIATE; INSERT INTO Scores VALUES (12, 'Other', 20, '2000-01-01 00:00:12')",
         "COMMIT", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(scores.path());
        SetUp();
        harness.clearLogs();
        const int32_t commitsBefore = commits();

        BriefLock other(scores.path(), c.take, c.release);
        rt::Ref<Window3> board = OpenBoard("Ann", 120);
        EXPECT_GT(other.waits(), 0);
        EXPECT_EQ(other.released(), SQLITE_OK);

        EXPECT_EQ(harness.messageTexts(), Texts{});
        EXPECT_EQ(Count("NoSound"), 0);
        EXPECT_EQ(commits() - commitsBefore, 1);
        const std::vector<ScoreRow> rows = scores.rows();
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.idx));
        EXPECT_EQ(rows.back(), (ScoreRow{c.idx, "Ann", 120, Stamp()}));
        EXPECT_EQ(Module1::NextIdx, c.idx);
        EXPECT_EQ(board->Label3()->Text().str(), std::to_string(c.idx));
        rt::Ref<rt::Listbox> list = board->DataList();
        ASSERT_EQ(list->ListCount(), 3);
        EXPECT_EQ(list->ListIndex(), 1);
        EXPECT_EQ(list->Cell(1, 3).str(), Stamp());
        board->Close();
        harness.advance(1000);  // the next case's stamp differs
    }
}

// A lock that outlasts the wait: the opener and the store each report the refused connection,
// nothing is stored, and the board still opens and lists nothing.
TEST_F(ScoreStoreTest, LockThatStaysIsRefused) {
    rt::testing::SetDatabaseBusyTimeout(std::chrono::milliseconds(20));
    const std::vector<ScoreRow> before = scores.rows();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(scores.path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Module1::NextIdx = 5;
    rt::Ref<Window3> board = OpenBoard("Ann", 120);
    EXPECT_EQ(harness.messageTexts(),
              (Texts{"Could not connect to DB4", "Cound not connect to db4 database..."}));
    EXPECT_EQ(Count("NoSound"), 0);
    EXPECT_EQ(board->DataList()->ListCount(), 0);
    EXPECT_EQ(board->Label3()->Text(), "5");
    EXPECT_EQ(commits(), 0);

    EXPECT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(scores.rows(), before);
}

}  // namespace
