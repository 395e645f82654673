// The score database classes on real SQLite files in a temporary folder. A second, raw sqlite3
// connection plays "another program" that checks what was stored and holds locks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "runtime/core/Date.h"
#include "runtime/core/FolderItem.h"
#include "runtime/db/DatabaseRecord.h"
#include "runtime/db/RecordSet.h"
#include "runtime/db/SQLiteDatabase.h"
#include "runtime/db/VariantToInt32.h"
#include "runtime/testing/DatabaseTesting.h"

namespace {

using namespace rt;
namespace fs = std::filesystem;

// The order of columns fixes the numbers used with IdxField: Idx is 1, Name 2, Score 3 and Date 4.
// The primary key is what makes a second row with the same Idx fail.
constexpr const char* kSchema =
    "CREATE TABLE Scores (Idx INTEGER PRIMARY KEY, Name TEXT, Score INTEGER, Date TEXT);";

// Another connection to the same file, outside the classes under test.
class RawConnection {
  public:
    // sqlite3_open creates a missing file, which SetUp relies on to make the database.
    explicit RawConnection(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    }
    ~RawConnection() { sqlite3_close(db_); }
    // Returns SQLite's result code and accepts several statements in one string. No busy timeout
    // is set on this connection, so a conflicting lock comes back as an error code at once.
    int exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // The default condition "1" is true for every row. Being a separate connection, it counts what
    // has been committed and not what the tested connection still has pending. The statement is
    // finalized before returning, so no read lock stays behind.
    int64_t count(const std::string& where = "1") {
        sqlite3_stmt* s = nullptr;
        std::string sql = "SELECT count(*) FROM Scores WHERE " + where;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
        int64_t n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return n;
    }

  private:
    sqlite3* db_ = nullptr;
};

using rt::testing::BriefLock;

class DatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so it needs a writable string. Every test
        // gets its own folder this way.
        std::string pattern = (fs::temp_directory_path() / "verbalune-db-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        file = dir / "db4.sqlite";
        // The temporary connection closes at the end of this statement, so no test starts with a
        // second connection open.
        RawConnection(file).exec(kSchema);
    }
    void TearDown() override {
        // These settings live outside the fixture, so they are put back after each test, including
        // one that stopped at a failed ASSERT.
        rt::testing::RefuseInserts(0);
        rt::testing::ObserveDatabases(nullptr);
        rt::testing::ObserveDatabaseBusy({});
        rt::testing::SetDatabaseBusyTimeout(std::chrono::milliseconds(0));
        std::error_code ignored;
        // One test takes away write permission, so it is given back before the folder is removed.
        // The error_code forms keep a failed cleanup from throwing.
        fs::permissions(file, fs::perms::owner_all, ignored);
        fs::remove_all(dir, ignored);
    }

    // Only names the file. Connect is left to the caller, so that tests can check how it fails.
    Ref<SQLiteDatabase> open(const fs::path& path) {
        auto db = make<SQLiteDatabase>();
        db->setDatabaseFile(make<FolderItem>(path));
        return db;
    }
    Ref<SQLiteDatabase> connected() {
        Ref<SQLiteDatabase> db = open(file);
        // ASSERT cannot be used in a function that returns a value, so after a failure the
        // unconnected database is still returned and later calls on it report errors.
        EXPECT_TRUE(db->Connect()) << db->ErrorMessage().str();
        return db;
    }
    static Ref<DatabaseRecord> score(int32_t idx, const String& name, int32_t points) {
        auto rec = make<DatabaseRecord>();
        rec->IntegerColumn("Idx", idx);
        rec->Column("Name", name);
        rec->IntegerColumn("Score", points);
        // The date depends on the key, so each Idx has its own second: key 1 gives 1700000001.
        rec->DateColumn("Date", make<Date>(WallTime(std::chrono::seconds(1700000000 + idx))));
        return rec;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(DatabaseTest, ConnectOnAMissingFileFailsAndCreatesNothing) {
    fs::path missing = dir / "nowhere.sqlite";
    Ref<SQLiteDatabase> db = open(missing);
    EXPECT_FALSE(db->Connect());
    EXPECT_TRUE(db->Error());
    EXPECT_FALSE(db->ErrorMessage().empty());
    // SQLite's default open would have created an empty database here, and a wrong path would then
    // look like an empty score list.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(db->SQLSelect("SELECT 1"));
    EXPECT_TRUE(db->Error());

    EXPECT_FALSE(make<SQLiteDatabase>()->Connect());  // no file at all
}

TEST_F(DatabaseTest, ConnectTwiceAndCloseTwice) {
    Ref<SQLiteDatabase> db = connected();
    // Connecting while connected succeeds and reports no error. The second Close below is likewise
    // a harmless repeat, and the object can connect again afterwards.
    EXPECT_TRUE(db->Connect());
    EXPECT_FALSE(db->Error());
    db->Close();
    db->Close();
    EXPECT_FALSE(db->Error());
    EXPECT_FALSE(db->IsConnected());
    EXPECT_FALSE(db->SQLSelect("SELECT * FROM Scores"));
    EXPECT_TRUE(db->Error());
    EXPECT_TRUE(db->Connect());  // and back again
}

TEST_F(DatabaseTest, FilesThatAreNotUsableDatabasesGiveErrors) {
    std::string noise;
    // The formula gives the same bytes on every run, beginning with 13 and 151, so the file cannot
    // start with SQLite's header text.
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919 + 13) % 251);
    std::ofstream(dir / "noise.sqlite", std::ios::binary) << noise;
    Ref<SQLiteDatabase> db = open(dir / "noise.sqlite");
    EXPECT_FALSE(db->Connect());
    // SQLite opens files lazily, so Connect must read from the file to notice this. The mask keeps
    // the primary code, as extended codes add detail in the higher bits.
    EXPECT_EQ(db->ErrorCode() & 0xFF, SQLITE_NOTADB);

    fs::create_directory(dir / "folder.sqlite");
    EXPECT_FALSE(open(dir / "folder.sqlite")->Connect());
}

TEST_F(DatabaseTest, NamesAreStoredAndMatchedExactly) {
    // Quotes and the semicolons would break SQL built by joining text. "100%" beside "100x" and
    // "_" beside "x" would give two rows if names were matched as LIKE patterns.
    const std::vector<std::string> names = {
        "O'Brien",
        "say \"hi\"",
        "100%",
        "100x",
        "a;b",
        "Robert'); DROP TABLE Scores;--",
        "Zoë Ångström 李",
        "_",
        " spaced out ",
        "",
        "x",
    };
    Ref<SQLiteDatabase> db = connected();
    for (size_t i = 0; i < names.size(); ++i) {
        db->InsertRecord("Scores", score(static_cast<int32_t>(i + 1), names[i], 10));
        ASSERT_FALSE(db->Error()) << names[i] << ": " << db->ErrorMessage().str();
    }
    db->Commit();
    ASSERT_FALSE(db->Error());

    // One prepared query serves all the names, and each Bind replaces the previous value.
    // Parameters are numbered from 0 here, unlike in SQLite's own interface, where they start at
    // 1.
    auto query = db->Prepare("SELECT * FROM Scores WHERE Name = ? ORDER BY Score DESC");
    ASSERT_TRUE(query);
    for (size_t i = 0; i < names.size(); ++i) {
        query->Bind(0, String(names[i]));
        Ref<RecordSet> rows = query->SQLSelect();
        ASSERT_TRUE(rows) << db->ErrorMessage().str();
        ASSERT_EQ(rows->RecordCount(), 1) << names[i];
        EXPECT_EQ(rows->IdxField(2)->StringValue().str(), names[i]);
        EXPECT_EQ(rows->Field("Idx")->IntegerValue(), static_cast<int32_t>(i + 1));
    }
    EXPECT_EQ(RawConnection(file).count(), static_cast<int64_t>(names.size()));
}

TEST_F(DatabaseTest, DateTextReadsBackAsTheSameText) {
    auto moment = make<Date>(WallTime(std::chrono::seconds(1700000123)));
    Ref<SQLiteDatabase> db = connected();
    auto rec = make<DatabaseRecord>();
    rec->IntegerColumn("Idx", 1);
    rec->DateColumn("Date", moment);
    db->InsertRecord("Scores", rec);
    db->Commit();

    Ref<RecordSet> rows = db->SQLSelect("SELECT * FROM Scores");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->IdxField(4)->StringValue(), moment->SQLDateTime());
    // Column names are found without regard to case, so "date" reaches the column Date. The value
    // is plain text in the SQLDateTime form, not a date object.
    EXPECT_EQ(rows->Field("date")->Value(), Value(moment->SQLDateTime()));
    // Columns that were never set are NULL: no value, empty text.
    EXPECT_EQ(rows->Field("Name")->Value(), Value());
    EXPECT_EQ(rows->Field("Name")->StringValue(), "");
}

TEST_F(DatabaseTest, RefusedInsertSetsErrorAndLeavesNoTransaction) {
    Ref<SQLiteDatabase> db = connected();
    db->InsertRecord("Scores", score(1, "first", 10));
    db->Commit();

    struct Case {
        const char* what;
        std::string table;
        Ref<DatabaseRecord> record;
    };
    auto unknownColumn = make<DatabaseRecord>();
    unknownColumn->IntegerColumn("Points", 5);
    const std::vector<Case> cases = {
        {"duplicate key", "Scores", score(1, "again", 20)},
        {"no such table", "Highscores", score(2, "x", 20)},
        {"no such column", "Scores", unknownColumn},
    };
    for (const Case& c : cases) {
        // The three records fail for different reasons, yet each must leave the connection as if
        // the insert had not been tried.
        db->InsertRecord(String(c.table), c.record);
        EXPECT_TRUE(db->Error()) << c.what;
        EXPECT_NE(db->ErrorCode(), 0) << c.what;
        // No write lock lingers: another program can write at once.
        RawConnection other(file);
        // BEGIN IMMEDIATE asks for the write lock. If the refused insert had left its transaction
        // open with that lock, this would return SQLITE_BUSY.
        EXPECT_EQ(other.exec("BEGIN IMMEDIATE; ROLLBACK;"), SQLITE_OK) << c.what;
    }
    db->InsertRecord("Scores", score(2, "second", 20));
    EXPECT_FALSE(db->Error());
    db->Commit();
    EXPECT_EQ(RawConnection(file).count(), 2);
    // A nil record raises an exception, while a refusal by the database is reported through
    // Error().
    EXPECT_THROW(db->InsertRecord("Scores", nullptr), NilObjectException);
}

TEST_F(DatabaseTest, CommitMakesWritesPermanentAndCloseDropsTheRest) {
    Ref<SQLiteDatabase> db = connected();
    db->Commit();  // nothing pending: no error
    EXPECT_FALSE(db->Error());

    db->InsertRecord("Scores", score(1, "kept", 10));
    // The insert opened a transaction by itself, so other connections see nothing until Commit.
    EXPECT_EQ(RawConnection(file).count(), 0);  // not yet committed
    db->Commit();
    EXPECT_EQ(RawConnection(file).count(), 1);

    db->InsertRecord("Scores", score(2, "rolled back", 10));
    db->Rollback();
    db->InsertRecord("Scores", score(3, "never committed", 10));
    // Row 2 went with the Rollback and row 3 goes with this Close, which discards pending writes.
    // Only the row named "kept" is left.
    db->Close();
    EXPECT_EQ(RawConnection(file).count(), 1);
}

// The score board's store: up to eleven attempts, a commit after the first that succeeds.
TEST_F(DatabaseTest, RefusalHookRefusesTheNextInserts) {
    // The values sit around the limit of eleven attempts: after 10 refusals the last attempt still
    // succeeds, while 11 use up every attempt, so nothing is committed or stored.
    for (int32_t refusals : {0, 3, 10, 11}) {
        RawConnection(file).exec("DELETE FROM Scores");
        int commits = 0;
        rt::testing::ObserveDatabases(
            [&](const SQLiteDatabase&, DatabaseEvent e) { commits += e == DatabaseEvent::Commit; });
        rt::testing::RefuseInserts(refusals);
        Ref<SQLiteDatabase> db = connected();
        // The same record serves all the attempts, so a refused insert must leave its columns
        // unchanged.
        auto rec = score(1, "k", 10);
        int failures = 0;
        for (int attempt = 1; attempt <= 11; ++attempt) {
            db->InsertRecord("Scores", rec);
            if (!db->Error()) {
                db->Commit();
                break;
            }
            // The hook's refusals carry this code, which tells them apart from a real failure such
            // as a duplicate key.
            EXPECT_EQ(db->ErrorCode(), SQLITE_AUTH);
            ++failures;
        }
        db->Close();
        EXPECT_EQ(failures, std::min(refusals, 11)) << refusals;
        EXPECT_EQ(commits, refusals <= 10 ? 1 : 0) << refusals;
        EXPECT_EQ(RawConnection(file).count(), refusals <= 10 ? 1 : 0) << refusals;
        // Each refused attempt uses up one refusal, so none is left over to spoil the next round.
        EXPECT_EQ(rt::testing::PendingInsertRefusals(), 0);
    }
}

TEST_F(DatabaseTest, LockedDatabaseGivesErrorsNotHangs) {
    RawConnection(file).exec("INSERT INTO Scores VALUES (1, 'a', 5, 'x')");
    Ref<SQLiteDatabase> db = connected();
    {
        RawConnection writer(file);
        // An immediate transaction keeps other writers out but still admits readers. The new row
        // is uncommitted, so the select below sees one row and not two.
        ASSERT_EQ(writer.exec("BEGIN IMMEDIATE; INSERT INTO Scores VALUES (2, 'b', 6, 'y');"),
                  SQLITE_OK);
        Ref<RecordSet> rows = db->SQLSelect("SELECT * FROM Scores");  // readers still read
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->RecordCount(), 1);
        db->InsertRecord("Scores", score(3, "c", 7));
        // Both connections run on this one thread, so the writer cannot let go during the call:
        // the insert has to give up with an error or the test would hang.
        EXPECT_TRUE(db->Error());
        EXPECT_EQ(db->ErrorCode() & 0xFF, SQLITE_BUSY);

        // The COMMIT succeeds only if db holds no read lock, so it also shows that the select and
        // the refused insert left nothing open. The exclusive transaction then shuts out readers
        // too.
        ASSERT_EQ(writer.exec("COMMIT; BEGIN EXCLUSIVE;"), SQLITE_OK);
        Ref<SQLiteDatabase> late = open(file);
        EXPECT_FALSE(late->Connect());  // cannot even read the schema
        EXPECT_EQ(late->ErrorCode() & 0xFF, SQLITE_BUSY);
        writer.exec("ROLLBACK");
    }
    // The same connection works again once the lock is gone, without a new Connect. The final
    // count of 3 includes the writer's committed row 2.
    db->InsertRecord("Scores", score(3, "c", 7));
    EXPECT_FALSE(db->Error()) << db->ErrorMessage().str();
    db->Commit();
    EXPECT_EQ(RawConnection(file).count(), 3);
}

// A lock that another program holds for a moment is waited for, by the check of Connect as by
// every write: the operation succeeds once the lock is gone. The lock is let go only after our
// side has been seen waiting, so each case shows a real wait.
TEST_F(DatabaseTest, BriefLocksAreWaitedFor) {
    // Each lock is just strong enough to stop its operation. Connect only reads, so it takes an
    // exclusive lock to block it. For the commit, a transaction that has read is enough: it lets
    // the insert through but holds up the final write.
    const struct {
        const char* what;
        const char* take;
        const char* release;
    } cases[] = {
        {"connect", "BEGIN EXCLUSIVE", "ROLLBACK"},
        {"insert", "BEGIN IMMEDIATE", "ROLLBACK"},
        {"begin immediate", "BEGIN IMMEDIATE", "ROLLBACK"},
        {"commit", "BEGIN; SELECT count(*) FROM Scores", "COMMIT"},
    };
    int32_t idx = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        Ref<SQLiteDatabase> db = open(file);
        if (what != "connect") {
            ASSERT_TRUE(db->Connect());
        }
        // The insert comes before the lock is taken, so that the commit has something to write and
        // is the step that waits.
        if (what == "commit")
            db->InsertRecord("Scores", score(++idx, c.what, 1));

        BriefLock other(file, c.take, c.release);
        if (what == "connect") {
            EXPECT_TRUE(db->Connect()) << db->ErrorMessage().str();
        } else if (what == "insert") {
            db->InsertRecord("Scores", score(++idx, c.what, 1));
        } else if (what == "begin immediate") {
            db->SQLExecute("BEGIN IMMEDIATE");
        } else {
            db->Commit();
        }
        EXPECT_FALSE(db->Error()) << db->ErrorMessage().str();
        // Without a recorded wait the round would prove nothing, as the operation might have run
        // when no lock was in its way.
        EXPECT_GT(other.waits(), 0);
        EXPECT_EQ(other.released(), SQLITE_OK);
        // Ends the transaction that the insert or BEGIN IMMEDIATE left open; otherwise the next
        // round could not take its lock.
        db->Close();
    }
}

TEST_F(DatabaseTest, ReadOnlyFileReadsButRefusesWrites) {
    RawConnection(file).exec("INSERT INTO Scores VALUES (1, 'a', 5, 'x')");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // mkdtemp makes the folder private to its owner. Others need read and execute permission here
    // so that the unprivileged user below can reach the file.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    // Returns a bool because it may run in a child process whose exit status is all the parent
    // checks. The Commit after the refused insert has nothing pending and must clear the error.
    auto readsButRefusesWrites = [this] {
        Ref<SQLiteDatabase> db = open(file);
        if (!db->Connect() || !db->SQLSelect("SELECT * FROM Scores"))
            return false;
        db->InsertRecord("Scores", score(2, "b", 6));
        bool refused = db->Error() && (db->ErrorCode() & 0xFF) == SQLITE_READONLY;
        db->Commit();
        return refused && !db->Error();
    };
    if (access(file.c_str(), W_OK) != 0) {
        EXPECT_TRUE(readsButRefusesWrites());
        return;
    }
    // The superuser writes to read-only files, so the check runs as an unprivileged user.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The fast style forks the child right here, so it works with the folder and permissions
    // prepared above. The previous style is put back for later tests.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The group is changed first, because a process that has given up the superuser's id may no
    // longer change it. Status 2 means the switch of user failed, 1 that the check failed and 0
    // that it passed. _Exit ends the child without running the parent's cleanup.
    EXPECT_EXIT(
        {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                std::_Exit(2);
            std::_Exit(readsButRefusesWrites() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(DatabaseTest, BadStatementsAreRefusedWhole) {
    Ref<SQLiteDatabase> db = connected();
    // Text after the first statement makes the whole string an error, so "SELECT 1; DROP TABLE
    // Scores" neither returns rows nor drops the table. Empty text is an error as well.
    for (const char* sql : {"SELEC * FROM Scores", "SELECT * FROM Nowhere", "",
                            "SELECT 1; DROP TABLE Scores", "SELECT 1; garbage"}) {
        EXPECT_FALSE(db->SQLSelect(sql)) << sql;
        EXPECT_TRUE(db->Error()) << sql;
        EXPECT_FALSE(db->ErrorMessage().empty()) << sql;
    }
    EXPECT_TRUE(db->SQLSelect("SELECT * FROM Scores; -- a trailing comment is fine"));
    EXPECT_EQ(RawConnection(file).count(), 0);  // the table survived

    auto query = db->Prepare("SELECT * FROM Scores WHERE Name = ?");
    // Index 1 means a second parameter, which this query does not have.
    query->Bind(1, String("no second parameter"));
    EXPECT_EQ(db->ErrorCode(), SQLITE_RANGE);
    query->Bind(0, RGB(1, 2, 3));
    EXPECT_TRUE(db->Error());
    db->Close();
    // The query object outlives the connection: running it then gives nil and sets the error on
    // the database.
    EXPECT_FALSE(query->SQLSelect());  // its database is gone
    EXPECT_TRUE(db->Error());
}

TEST_F(DatabaseTest, RecordSetNavigation) {
    Ref<SQLiteDatabase> db = connected();
    db->SQLExecute(
        "INSERT INTO Scores VALUES (1, 'a', 30, 'x'), (2, 'b', 20, 'y'), (3, 'c', 10, 'z')");
    db->Commit();

    Ref<RecordSet> none = db->SQLSelect("SELECT * FROM Scores WHERE Idx > 99");
    // A query without matches gives an empty set, while nil is kept for failures. In an empty set
    // both end flags are true, moving is harmless and fields are nil.
    ASSERT_TRUE(none);
    none->MoveLast();
    EXPECT_EQ(none->RecordCount(), 0);
    EXPECT_TRUE(none->EOF_());
    EXPECT_TRUE(none->BOF());
    EXPECT_FALSE(none->Field("Idx"));

    Ref<RecordSet> rows = db->SQLSelect("SELECT * FROM Scores ORDER BY Idx");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(rows->IdxField(2)->StringValue(), "a");
    rows->MoveLast();
    // The last row holds key 3, so adding 1 gives 4, the next free key.
    EXPECT_EQ(VariantToInt32(rows->Field("Idx")->Value()) + 1, 4);
    EXPECT_EQ(rows->IdxField(3)->StringValue(), "10");
    // Columns are numbered from 1 to 4 here. A number outside that range or an unknown name gives
    // nil and does not raise.
    EXPECT_FALSE(rows->IdxField(0));
    EXPECT_FALSE(rows->IdxField(5));
    EXPECT_FALSE(rows->Field("Points"));
    rows->MoveNext();
    EXPECT_TRUE(rows->EOF_());
    EXPECT_FALSE(rows->Field("Idx"));
    rows->MoveFirst();
    // Steps to a place before the first row, so the MoveNext below lands on row 1 and not on row
    // 2.
    rows->MovePrevious();
    EXPECT_TRUE(rows->BOF());
    rows->MoveNext();
    EXPECT_EQ(rows->Field("NAME")->StringValue(), "a");

    db->Close();  // the rows were read when the query ran
    rows->MoveNext();
    EXPECT_EQ(rows->Field("Name")->StringValue(), "b");
}

// Every kind of stored value reads back with SQLite's own text of it (what CAST(x AS TEXT) gives,
// computed by SQLite in the same query) and with the value kind the program converts from. The
// rows are walked with the cursor, so each cell must come from its own row and column.
TEST_F(DatabaseTest, ValuesReadBackWithSQLitesOwnText) {
    // Integers within the int32 range read back as int32 and larger ones as double: 2147483647
    // stays an integer, 2147483648 does not. Comparing values also compares their kind, so 1 and
    // 1.0 differ. The blob's length is given as 3 because it begins with a zero byte, and its
    // literal is split so that the A is not read as another hex digit.
    const struct {
        const char* literal;
        Value value;
    } cases[] = {
        {"0", Value(0)},
        {"-7", Value(-7)},
        {"2147483647", Value(std::numeric_limits<int32_t>::max())},
        {"-2147483648", Value(std::numeric_limits<int32_t>::min())},
        {"2147483648", Value(2147483648.0)},
        {"-9223372036854775808", Value(-9223372036854775808.0)},
        {"9223372036854775807", Value(9223372036854775807.0)},
        {"1.0", Value(1.0)},
        {"-2.5", Value(-2.5)},
        {"0.1", Value(0.1)},
        {"1e20", Value(1e20)},
        {"1.5e-7", Value(1.5e-7)},
        {"'120'", Value(String("120"))},
        {"'120'", Value(String("120"))},
        {"'a'", Value(String("a"))},
        {"'A'", Value(String("A"))},
        {"''", Value(String(""))},
        {"'Zo\xc3\xab'", Value(String("Zo\xc3\xab"))},
        {"x'00ff41'", Value(String(std::string_view("\0\xff"
                                                    "A",
                                                    3)))},
        {"NULL", Value()},
    };
    RawConnection raw(file);
    // v has no declared type, so SQLite stores each literal as written. An INTEGER column would
    // turn 1.0 into 1 and '120' into a number.
    ASSERT_EQ(raw.exec("CREATE TABLE Mixed (n INTEGER, v)"), SQLITE_OK);
    for (size_t i = 0; i < std::size(cases); ++i)
        ASSERT_EQ(raw.exec("INSERT INTO Mixed VALUES (" + std::to_string(i) + ", " +
                           cases[i].literal + ")"),
                  SQLITE_OK)
            << cases[i].literal;

    Ref<SQLiteDatabase> db = connected();
    // Sorting by n keeps row i in step with cases[i], which the loop below depends on.
    Ref<RecordSet> rows =
        db->SQLSelect("SELECT n, v, CAST(v AS TEXT) AS t, typeof(v) FROM Mixed ORDER BY n");
    ASSERT_TRUE(rows) << db->ErrorMessage().str();
    ASSERT_EQ(rows->RecordCount(), static_cast<int32_t>(std::size(cases)));
    ASSERT_EQ(rows->FieldCount(), 4);
    for (size_t i = 0; i < std::size(cases); ++i, rows->MoveNext()) {
        SCOPED_TRACE(cases[i].literal);
        ASSERT_FALSE(rows->EOF_());
        EXPECT_EQ(rows->Field("n")->IntegerValue(), static_cast<int32_t>(i));
        EXPECT_EQ(rows->IdxField(2)->Value(), cases[i].value);
        // The text must come from SQLite's value and not from the converted one:
        // 9223372036854775807 has no exact double, so text made from that would differ. On a
        // mismatch the stored type is printed.
        EXPECT_EQ(rows->IdxField(2)->StringValue(), rows->Field("t")->StringValue())
            << rows->IdxField(4)->StringValue().str();
        EXPECT_EQ(rows->IdxField(2)->Name(), "v");
    }
    EXPECT_TRUE(rows->EOF_());
}

// A field is a copy: it keeps its row's value when the cursor moves on and when the set is closed.
TEST_F(DatabaseTest, FieldsOutliveTheCursorAndTheSet) {
    Ref<SQLiteDatabase> db = connected();
    db->SQLExecute("INSERT INTO Scores VALUES (1, 'a', 30, 'x'), (2, 'b', 20, 'y')");
    Ref<RecordSet> rows = db->SQLSelect("SELECT * FROM Scores ORDER BY Idx");
    ASSERT_TRUE(rows);
    Ref<DatabaseCursorField> name = rows->IdxField(2);
    Ref<DatabaseCursorField> points = rows->Field("Score");
    rows->MoveNext();
    EXPECT_EQ(rows->IdxField(2)->StringValue(), "b");
    // Closing empties the set, so it has no rows or fields any more, while the two fields taken
    // from row 1 keep "a" and 30.
    rows->Close();
    EXPECT_EQ(rows->RecordCount(), 0);
    EXPECT_FALSE(rows->IdxField(2));
    EXPECT_EQ(name->StringValue(), "a");
    EXPECT_EQ(points->StringValue(), "30");
    EXPECT_EQ(points->Value(), Value(30));
}

TEST(VariantToInt32, Conversions) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fractions are cut toward zero, so -3.9 gives -3, and values out of range stop at the nearest
    // int32 limit. Text counts as far as its leading number goes, so " -17 apples" gives -17. NaN,
    // NULL and text without a number give 0.
    const std::vector<std::pair<Value, int32_t>> cases = {
        {Value(42), 42},
        {Value(true), 1},
        {Value(3.9), 3},
        {Value(-3.9), -3},
        {Value(1e20), std::numeric_limits<int32_t>::max()},
        {Value(-1e20), std::numeric_limits<int32_t>::min()},
        {Value(nan), 0},
        {Value(String("17")), 17},
        {Value(String(" -17 apples")), -17},
        {Value(String("abc")), 0},
        {Value(String("99999999999")), std::numeric_limits<int32_t>::max()},
        {Value(String("-99999999999")), std::numeric_limits<int32_t>::min()},
        {Value(), 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(VariantToInt32(value), expected) << value.index();
    // An RGB value has no integer meaning here, so it raises and does not fall back to 0.
    EXPECT_THROW(VariantToInt32(Value(RGB(1, 2, 3))), IllegalCastException);
}

TEST_F(DatabaseTest, LargeIntegersKeepTheirText) {
    Ref<SQLiteDatabase> db = connected();
    // 9000000000 is beyond int32, so the two readings part: the text stays exact while the integer
    // stops at 2147483647. No Commit is needed, as a connection sees its own pending rows.
    db->SQLExecute("INSERT INTO Scores VALUES (1, 'a', 9000000000, 'x')");
    Ref<RecordSet> rows = db->SQLSelect("SELECT Score FROM Scores");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->IdxField(1)->StringValue(), "9000000000");
    EXPECT_EQ(rows->IdxField(1)->IntegerValue(), std::numeric_limits<int32_t>::max());
}

}  // namespace
