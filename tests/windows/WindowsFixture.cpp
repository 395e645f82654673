/*
 * Sets up the surroundings of the window tests: a program folder with the score database, counters
 * fed by database events, a fixed wall clock, and helpers that open windows and count sounds.
 * ScoreFile reads and writes the database through short-lived SQLite connections of its own, so
 * that rows are prepared and checked apart from the game's database code. The fixture's
 * constructor installs process-wide hooks and its destructor removes them before closing the
 * windows still open.
 */
#include "tests/windows/WindowsFixture.h"

#include <sqlite3.h>

#include <algorithm>

#include "app/Startup.h"
#include "game_state/Module1.h"
#include "runtime/core/ExceptionHelper.h"
#include "runtime/db/SQLiteDatabase.h"
#include "runtime/testing/DatabaseTesting.h"
#include "windows/Window2.h"
#include "windows/Window3.h"

namespace fs = std::filesystem;

namespace {

// Owns one SQLite handle for the length of a ScoreFile call, so no lock stays behind for the game
// to run into. A missing file is created. After a failed open the handle is still used for the
// error text and is closed by the destructor.
struct Connection {
    explicit Connection(const fs::path& path) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db);
    }
    ~Connection() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

}  // namespace

// Runs one or more statements separated by semicolons. A failure is recorded against the test,
// which then carries on.
void ScoreFile::exec(const std::string& sql) const {
    Connection c(path_);
    char* error = nullptr;
    if (sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << "SQL failed: " << (error ? error : "?") << "\n" << sql;
    // The message is allocated by SQLite and must be freed by it; on success the pointer is null,
    // which sqlite3_free accepts.
    sqlite3_free(error);
}

void ScoreFile::create() const {
    exec(ShippedSchema());
}

void ScoreFile::add(const ScoreRow& row) const {
    Connection c(path_);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(c.db, "INSERT INTO Scores (Idx, Name, Score, Date) VALUES (?, ?, ?, ?)", -1,
                       &s, nullptr);
    sqlite3_bind_int64(s, 1, row.idx);
    // Bound with its byte length, so quotes, non-ASCII text and even zero bytes in a name are
    // stored as they are.
    sqlite3_bind_text(s, 2, row.name.data(), static_cast<int>(row.name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 3, row.score);
    sqlite3_bind_text(s, 4, row.date.data(), static_cast<int>(row.date.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) != SQLITE_DONE)
        ADD_FAILURE() << "insert failed: " << sqlite3_errmsg(c.db);
    sqlite3_finalize(s);
}

// Stores the scores under consecutive Idx values from firstIdx, in one transaction so that long
// lists do not pay for a commit per row. The seconds of the date are idx modulo 60: Idx 5 gives
// 00:00:05, and so does Idx 65.
void ScoreFile::addScores(const std::string& name, const std::vector<int64_t>& scores,
                          int64_t firstIdx) const {
    Connection c(path_);
    sqlite3_exec(c.db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(c.db, "INSERT INTO Scores (Idx, Name, Score, Date) VALUES (?, ?, ?, ?)", -1,
                       &s, nullptr);
    int64_t idx = firstIdx;
    for (int64_t score : scores) {
        // Earlier games: moments of the year 2000, never this opening's stamp.
        const std::string date =
            "2000-01-01 00:00:" + std::string(idx % 60 < 10 ? "0" : "") + std::to_string(idx % 60);
        sqlite3_bind_int64(s, 1, idx++);
        sqlite3_bind_text(s, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 3, score);
        sqlite3_bind_text(s, 4, date.data(), static_cast<int>(date.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) != SQLITE_DONE)
            ADD_FAILURE() << "insert failed: " << sqlite3_errmsg(c.db);
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr);
}

std::vector<ScoreRow> ScoreFile::rows() const {
    std::vector<ScoreRow> result;
    sqlite3* db = nullptr;
    // Opened without the create flag, so a missing file is reported instead of being replaced by
    // an empty database.
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot read " << path_;
        return result;
    }
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT Idx, Name, Score, Date FROM Scores ORDER BY rowid", -1, &s,
                       nullptr);
    // s is null if the query could not be prepared, for example without a Scores table; the result
    // is then empty.
    while (s && sqlite3_step(s) == SQLITE_ROW) {
        auto text = [s](int column) {
            // SQLite gives a null pointer for NULL and for empty values, so both become an empty
            // string.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, column));
            return std::string(bytes ? bytes : "", sqlite3_column_bytes(s, column));
        };
        result.push_back(
            {sqlite3_column_int64(s, 0), text(1), sqlite3_column_int64(s, 2), text(3)});
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return result;
}

WindowsTest::WindowsTest()
    : folder(ProgramFolder::Resources::Shipped),
      root(folder.root()),
      bin(folder.bin()),
      scores(folder.database()) {
    rt::RuntimeSetExceptionHelper_(&CallFunctionWithExceptionHandling_);
    initialize();
    rt::testing::RefuseInserts(0);
    // The observer captures this and therefore must not outlive the fixture; the destructor takes
    // it out first.
    rt::testing::ObserveDatabases([this](const rt::SQLiteDatabase& db, rt::DatabaseEvent e) {
        if (e == rt::DatabaseEvent::Commit && !db.Error())
            ++commits_;
        // Counts attempts, so a failed insert raises inserts_ too, while commits_ rises just for
        // commits without an error.
        if (e == rt::DatabaseEvent::Insert || e == rt::DatabaseEvent::InsertFailed)
            ++inserts_;
    });
    // A fixed moment: stamps of two openings differ only where a test lets time pass.
    harness.setWallTime(std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} +
                        std::chrono::hours{12});
}

WindowsTest::~WindowsTest() {
    rt::testing::ObserveDatabases({});
    rt::testing::RefuseInserts(0);
    // The windows, and with the game state the database handles, go before the folder does.
    for (const rt::Ref<rt::Window>& w : rt::OpenWindows_()) w->Close();
}

// Runs while the windows are still open. A fixture that overrides it has to call it, or exceptions
// left unhandled during the test go unnoticed.
void WindowsTest::TearDown() {
    EXPECT_EQ(harness.unhandled(), std::vector<std::string>{});
}

rt::Ref<Window3> WindowsTest::OpenBoard(const std::string& name, int32_t score) {
    // Name and score have to be in place before the window is made, because the board stores them
    // as it opens.
    Module1::StudentName = name;
    Module1::StudentScore = score;
    rt::Ref<Window3> board = Window3::Window3_();
    board->Show();
    return board;
}

rt::Ref<Window2> WindowsTest::OpenSignIn() {
    MakeDefaultView_();  // as start-up does: the reference is let go at once
    return Open<Window2>(Window2::kClassName);
}

size_t WindowsTest::OpenWindowCount() {
    return rt::OpenWindows_().size();
}

// Counts exact name matches among the sounds played since the log was last cleared; stops are not
// included.
int32_t WindowsTest::Count(const std::string& sound) const {
    const std::vector<std::string> played = harness.played();
    return static_cast<int32_t>(std::count(played.begin(), played.end(), sound));
}
