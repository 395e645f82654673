// How the score board's opening grows with the stored scores. Two questions, each answered by the
// ratio of a large run to its baseline, both measured in the same run and printed at the end:
//
// - OthersRows: the player has 1 000 rows in both runs; the other players have 100 rows in the
//   baseline and 99 000 in the large run. What could grow is the queries over the whole table.
// - PlayerRows: the player has 100 rows in the baseline and 100 000 in the large run, all of them
//   "Anonymous student" (every player without a name is stored so). It runs on the headless
//   presenter and, where the desktop presenter is built, on it too, on Qt's offscreen platform,
//   from the opening until the widgets have laid out, painted and gone idle. The goal is at most 3
//   on the desktop, where the fixed cost of a window is the baseline.
//
// PlayerQuerySQLite, PlayerQuery, ListingHeadless and ListingDesktop take the large board apart:
// SQLite's own read of the player's rows, the player's query as the opening runs it (SQLite and
// the result set), and the listing of as many rows into an open board's list, without and with the
// widgets catching up. Their ratios to the desktop board of the baseline player are printed too:
// a phase whose ratio alone is above 3 keeps the whole board above it.
//
// The closed board is released while the clock is stopped: freeing its rows is the cost of closing
// it, which the player pays at "Play Again" or "New Player", not at the opening.
//
// Every opening runs with a score of 0, so no row is added and every iteration sees the same table.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/Startup.h"
#include "game_state/Module1.h"
#include "runtime/core/ExceptionHelper.h"
#include "runtime/core/FolderItem.h"
#include "runtime/core/Text.h"
#include "runtime/db/RecordSet.h"
#include "runtime/db/SQLitePreparedStatement.h"
#include "runtime/testing/Harness.h"
#include "runtime/ui/Listbox.h"
#include "windows/Window3.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFont>
#include <QThread>

#include "runtime/present/qt/QtDesktopStyle.h"
#include "runtime/present/qt/QtPresenter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPlayerRows = 1000;
constexpr int kBaselineOthers = 100;
constexpr int kLargeOthers = 99000;
constexpr const char* kPlayer = "Ann";

constexpr int kBaselinePlayerRows = 100;
constexpr int kLargePlayerRows = 100000;
constexpr const char* kAnonymous = "Anonymous student";

fs::path BenchRoot() {
    static const fs::path root = [] {
        fs::path r = fs::temp_directory_path() / ("verbalune-bench-" + std::to_string(getpid()));
        fs::remove_all(r);
        fs::create_directories(r);
        return r;
    }();
    return root;
}

// A program folder whose db4.sqlite holds `total` rows, `player(i)` naming the player of row i;
// built once per key.
template <class PlayerOf>
fs::path ProgramFolder(const std::string& key, int total, PlayerOf player) {
    static std::map<std::string, fs::path> built;
    if (auto it = built.find(key); it != built.end())
        return it->second;
    const fs::path root = BenchRoot() / key;
    fs::create_directories(root / "bin");
    fs::create_directory_symlink(VERBALUNE_RESOURCES_DIR, root / "Resources");

    std::ifstream schemaFile(fs::path(VERBALUNE_RESOURCES_DIR) / "db4.sql");
    std::stringstream schema;
    schema << schemaFile.rdbuf();
    sqlite3* db = nullptr;
    sqlite3_open((root / "bin" / "db4.sqlite").c_str(), &db);
    sqlite3_exec(db, schema.str().c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Each game a second after the one before, as stored games have a time stamp of their own.
    sqlite3_prepare_v2(
        db, "INSERT INTO Scores VALUES (?1, ?2, ?3, datetime(946684800 + ?1, 'unixepoch'))", -1,
        &insert, nullptr);
    for (int i = 0; i < total; ++i) {
        const std::string name = player(i);
        sqlite3_bind_int(insert, 1, i + 1);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, (i * 7919) % 5000 + 1);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return built[key] = root;
}

// The player's kPlayerRows rows spread evenly among `others` rows of 500 other players.
fs::path FolderWithOthers(int others) {
    const int total = others + kPlayerRows;
    const int step = total / kPlayerRows;
    return ProgramFolder("others-" + std::to_string(others), total, [&](int i) {
        return i % step == 0 && i / step < kPlayerRows ? std::string(kPlayer)
                                                       : "Player" + std::to_string(i % 500);
    });
}

// `rows` rows of the anonymous player, then 100 of another player.
fs::path FolderForAnonymous(int rows) {
    return ProgramFolder("anonymous-" + std::to_string(rows), rows + 100,
                         [rows](int i) { return std::string(i < rows ? kAnonymous : kPlayer); });
}

// The program's start-up on a harness, with `root` as the program's folder.
class Program {
  public:
    Program(const fs::path& root, const char* player) {
        rt::SetExecutableFolder_(root / "bin");
        rt::RuntimeSetExceptionHelper_(&CallFunctionWithExceptionHandling_);
        initialize();
        Module1::StudentName = player;
        Module1::StudentScore = 0;
    }
    ~Program() {
        Module1::ReleaseAll_();
        rt::SetExecutableFolder_({});
    }

  private:
    rt::testing::Harness harness_;
};

void OthersRows(benchmark::State& state) {
    Program program(FolderWithOthers(static_cast<int>(state.range(0))), kPlayer);
    for (auto _ : state) {
        rt::Ref<Window3> board = Window3::Window3_();
        benchmark::DoNotOptimize(board->DataList()->ListCount());
        board->Close();
    }
    if (Module1::RSCount != kPlayerRows)
        state.SkipWithError("the board did not list the player's rows");
}

BENCHMARK(OthersRows)->Arg(kBaselineOthers)->Arg(kLargeOthers)->Unit(benchmark::kMillisecond);

void PlayerRowsHeadless(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Program program(FolderForAnonymous(rows), kAnonymous);
    for (auto _ : state) {
        rt::Ref<Window3> board = Window3::Window3_();
        benchmark::DoNotOptimize(board->DataList()->ListCount());
        state.PauseTiming();
        board->Close();
        board = nullptr;
        state.ResumeTiming();
    }
    if (Module1::RSCount != rows)
        state.SkipWithError("the board did not list the player's rows");
}

BENCHMARK(PlayerRowsHeadless)
    ->Arg(kBaselinePlayerRows)
    ->Arg(kLargePlayerRows)
    ->Unit(benchmark::kMillisecond);

// The phases of a large board, to tell where its time goes.
//
// SQLite alone: the player's rows stepped through on a connection of its own, each column's value
// read once, as the result set reads them, and nothing kept.
void PlayerQuerySQLite(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const fs::path file = FolderForAnonymous(rows) / "bin" / "db4.sqlite";
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_prepare_v2(db, "SELECT * FROM Scores WHERE Name = ? ORDER BY Score DESC", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, kAnonymous, -1, SQLITE_STATIC);
        int read = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < 4; ++c) {
                sqlite3_value* value = sqlite3_column_value(statement, c);
                if (sqlite3_value_type(value) == SQLITE_INTEGER)
                    benchmark::DoNotOptimize(sqlite3_value_int64(value));
                else
                    benchmark::DoNotOptimize(sqlite3_value_blob(value));
            }
            ++read;
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        if (read != rows)
            state.SkipWithError("SQLite did not give the player's rows");
    }
}

BENCHMARK(PlayerQuerySQLite)
    ->Arg(kBaselinePlayerRows)
    ->Arg(kLargePlayerRows)
    ->Unit(benchmark::kMillisecond);

// The player's query alone: the rows fetched into a result, as the opening fetches them.
void PlayerQuery(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Program program(FolderForAnonymous(rows), kAnonymous);
    for (auto _ : state) {
        Module1::OpenDB4();
        rt::Ref<rt::SQLitePreparedStatement> statement =
            Module1::db->Prepare("SELECT * FROM Scores WHERE Name = ? ORDER BY Score DESC");
        statement->Bind(0, Module1::StudentName);
        rt::Ref<rt::RecordSet> result = statement->SQLSelect();
        if (!result || result->RecordCount() != rows)
            state.SkipWithError("the query did not give the player's rows");
        state.PauseTiming();
        result = nullptr;
        statement = nullptr;
        Module1::db->Close();
        state.ResumeTiming();
    }
}

BENCHMARK(PlayerQuery)
    ->Arg(kBaselinePlayerRows)
    ->Arg(kLargePlayerRows)
    ->Unit(benchmark::kMillisecond);

// The listing alone: a board opened for a player without rows (not timed) gets `rows` rows the way
// the opening lists them; `catchUp` is what a presenter does until it is idle.
template <class CatchUp>
void Listing(benchmark::State& state, CatchUp catchUp) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        rt::Ref<Window3> board = Window3::Window3_();
        catchUp();
        rt::Ref<rt::Listbox> list = board->DataList();
        state.ResumeTiming();
        // Texts made before the clock runs, as the result set's texts are.
        const rt::String name = kAnonymous;
        const rt::String date = "2000-01-01 00:00:00";
        for (int j = 1; j <= rows; ++j)
            list->AddRow({rt::Str(j), name, rt::Str((j * 7919) % 5000 + 1), date});
        list->setSelected(0, true);
        catchUp();
        state.PauseTiming();
        board->Close();
        catchUp();
        state.ResumeTiming();
    }
}

void ListingHeadless(benchmark::State& state) {
    Program program(FolderForAnonymous(kBaselinePlayerRows), "Nobody");
    Listing(state, [] {});
}

BENCHMARK(ListingHeadless)
    ->Arg(kBaselinePlayerRows)
    ->Arg(kLargePlayerRows)
    ->Unit(benchmark::kMillisecond);

// Runs what Qt has to do until nothing is left: posted events, zero-time timers (the views' own
// delayed layout among them), painting. Timers that wait longer (a blinking cursor) do not count.
void RunUntilIdle() {
    QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher();
    for (int pass = 0; pass < 1000; ++pass) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            return;
    }
}

// The same openings on the desktop presenter, in place of the harness's headless one.
void PlayerRowsDesktop(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Program program(FolderForAnonymous(rows), kAnonymous);
    rt::present::QtPresenter presenter;
    rt::present::Presenter* headless = rt::present::Install(&presenter);
    for (auto _ : state) {
        rt::Ref<Window3> board = Window3::Window3_();
        RunUntilIdle();
        benchmark::DoNotOptimize(board->DataList()->ListCount());
        state.PauseTiming();
        board->Close();
        board = nullptr;
        RunUntilIdle();
        state.ResumeTiming();
    }
    rt::present::Install(headless);
    if (Module1::RSCount != rows)
        state.SkipWithError("the board did not list the player's rows");
}

BENCHMARK(PlayerRowsDesktop)
    ->Arg(kBaselinePlayerRows)
    ->Arg(kLargePlayerRows)
    ->Unit(benchmark::kMillisecond);

void ListingDesktop(benchmark::State& state) {
    Program program(FolderForAnonymous(kBaselinePlayerRows), "Nobody");
    rt::present::QtPresenter presenter;
    rt::present::Presenter* headless = rt::present::Install(&presenter);
    Listing(state, RunUntilIdle);
    rt::present::Install(headless);
}

BENCHMARK(ListingDesktop)
    ->Arg(kBaselinePlayerRows)
    ->Arg(kLargePlayerRows)
    ->Unit(benchmark::kMillisecond);

// The program's QApplication, on the offscreen platform whatever the environment says, with the
// program's style and font substitution.
std::unique_ptr<QApplication> StartQt() {
    static int argc = 3;
    static char name[] = "bench_scoreboard";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(new rt::present::QtDesktopStyle);
    QApplication::setQuitOnLastWindowClosed(false);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    return application;
}

// The console report, plus the time per iteration of each run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                seconds_[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    // The ratio of the large run of `name` to its baseline, when both ran.
    void PrintRatio(const std::string& name, int baseline, int large, const char* goal) const {
        const double small = Seconds(name + "/" + std::to_string(baseline));
        const double big = Seconds(name + "/" + std::to_string(large));
        if (small > 0 && big > 0)
            std::printf("%s: %d / %d: %.2fx%s\n", name.c_str(), large, baseline, big / small, goal);
    }

    // A phase of the large board against the whole board of the baseline, when both ran.
    void PrintPhase(const std::string& phase, const std::string& board) const {
        const double part = Seconds(phase);
        const double whole = Seconds(board);
        if (part > 0 && whole > 0)
            std::printf("%s / %s: %.2fx\n", phase.c_str(), board.c_str(), part / whole);
    }

  private:
    double Seconds(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QApplication> application = StartQt();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatio("OthersRows", kBaselineOthers, kLargeOthers, " (goal: at most 3x)");
    reporter.PrintRatio("PlayerRowsHeadless", kBaselinePlayerRows, kLargePlayerRows, "");
    reporter.PrintRatio("PlayerRowsDesktop", kBaselinePlayerRows, kLargePlayerRows,
                        " (goal: at most 3x)");
    const std::string board = "PlayerRowsDesktop/" + std::to_string(kBaselinePlayerRows);
    const std::string large = "/" + std::to_string(kLargePlayerRows);
    for (const char* phase :
         {"PlayerQuerySQLite", "PlayerQuery", "ListingHeadless", "ListingDesktop"})
        reporter.PrintPhase(phase + large, board);
    fs::remove_all(BenchRoot());
    return 0;
}
