// How the score board's opening grows with the other players' stored scores: the player has
// 1 000 rows in both runs; the other players have 100 rows in the baseline and 99 000 in the
// large run (100 000 rows in all). The figure that counts is the ratio of the two, printed at the
// end; the goal is at most 3. The opening runs with a score of 0, so no row is added and every
// iteration sees the same table: what is timed is the two queries and the listing of the
// player's rows, the work that could grow with the table.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/Module1.h"
#include "app/Startup.h"
#include "runtime/core/ExceptionHelper.h"
#include "runtime/media/FolderItem.h"
#include "runtime/testing/Harness.h"
#include "windows/Window3.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPlayerRows = 1000;
constexpr int kBaselineOthers = 100;
constexpr int kLargeOthers = 99000;
constexpr const char* kPlayer = "Ann";

fs::path BenchRoot() {
    static const fs::path root = [] {
        fs::path r = fs::temp_directory_path() / ("verbalune-bench-" + std::to_string(getpid()));
        fs::remove_all(r);
        fs::create_directories(r);
        return r;
    }();
    return root;
}

// A program folder whose db4.sqlite holds the player's rows and `others` rows of 500 other
// players, built once per size.
fs::path ProgramFolder(int others) {
    static std::map<int, fs::path> built;
    if (auto it = built.find(others); it != built.end())
        return it->second;
    const fs::path root = BenchRoot() / std::to_string(others);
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
    sqlite3_prepare_v2(db, "INSERT INTO Scores VALUES (?, ?, ?, '2000-01-01 00:00:00')", -1,
                       &insert, nullptr);
    const int total = others + kPlayerRows;
    for (int i = 0; i < total; ++i) {
        // The player's rows are spread evenly through the table.
        const bool player =
            i % (total / kPlayerRows) == 0 && i / (total / kPlayerRows) < kPlayerRows;
        const std::string name = player ? kPlayer : "Player" + std::to_string(i % 500);
        sqlite3_bind_int(insert, 1, i + 1);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, (i * 7919) % 5000 + 1);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return built[others] = root;
}

void OpenBoard(benchmark::State& state) {
    const fs::path root = ProgramFolder(static_cast<int>(state.range(0)));
    rt::testing::Harness harness;
    rt::SetExecutableFolder_(root / "bin");
    rt::_RuntimeSetExceptionHelper(&CallFunctionWithExceptionHandling_);
    initialize();
    Module1::StudentName = kPlayer;
    Module1::StudentScore = 0;
    for (auto _ : state) {
        rt::Ref<Window3> board = Window3::Window3_();
        benchmark::DoNotOptimize(board->DataList()->ListCount());
        board->Close();
    }
    if (Module1::RSCount != kPlayerRows)
        state.SkipWithError("the board did not list the player's rows");
    Module1::ReleaseAll_();
    rt::SetExecutableFolder_({});
}

BENCHMARK(OpenBoard)->Arg(kBaselineOthers)->Arg(kLargeOthers)->Unit(benchmark::kMillisecond);

// The console report, plus the time per iteration of each run for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                seconds_[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
    }
    double Seconds(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double baseline = reporter.Seconds("OpenBoard/" + std::to_string(kBaselineOthers));
    const double large = reporter.Seconds("OpenBoard/" + std::to_string(kLargeOthers));
    if (baseline > 0 && large > 0)
        std::printf("opening with %d other rows / with %d other rows: %.2fx (goal: at most 3x)\n",
                    kLargeOthers, kBaselineOthers, large / baseline);
    fs::remove_all(BenchRoot());
    return 0;
}
