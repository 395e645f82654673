// The cost of one letter typed into the game window, through the whole path: the edit's event,
// the box's handler, the focus move and the next box's focus rule, and on the fourth letter the
// row submission and its check. Reported as a multiple of an empty event dispatch measured in
// the same run (goal: at most 50).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "app/Startup.h"
#include "game_state/Module1.h"
#include "game_window/layout/GridBox.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/ExceptionHelper.h"
#include "runtime/core/FolderItem.h"
#include "runtime/testing/Harness.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/TextField.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The game as a player starts it: resources beside a temporary executable folder, the program's
// classes and state set up, a game window open with its first row shown.
class HeadlessGame {
  public:
    HeadlessGame() {
        folder_ = fs::temp_directory_path() /
                  ("verbalune-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_ / "bin");
        fs::create_directory_symlink(fs::path(VERBALUNE_BUILD_DIR) / "Resources",
                                     folder_ / "Resources");
        rt::SetExecutableFolder_(folder_ / "bin");
        initialize();
        rt::RuntimeSetExceptionHelper_(&CallFunctionWithExceptionHandling_);
        window_ = Window1::Window1_();
        harness_.advance(200);
    }
    ~HeadlessGame() {
        window_.reset();
        rt::SetExecutableFolder_({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    rt::testing::Harness& harness() { return harness_; }
    Window1& window() { return *window_; }

    // Row 1 empty, shown and focused again, as at the start of a word.
    void ResetRow() {
        Module1::GuessNumber = 1;
        Module1::Freshness = 1;
        Module1::GuessesRemaining = 99;
        window_->ResetTextFields();
        for (int32_t n = 1; n <= 4; ++n) GridBox(*window_, n)->setVisible(true);
        window_->TextField1()->SetFocus();
        harness_.clearLogs();
    }

  private:
    rt::testing::Harness harness_;  // first: the runtime starts before the program's set-up
    fs::path folder_;
    rt::Ref<Window1> window_;
};

// One event raised on a text field to a handler that does nothing, through the event loop and
// the exception-handling callback, as an edit's event is.
double EmptyDispatchNs() {
    rt::Ref<rt::TextField> field = rt::make<rt::TextField>();
    field->addEventHandler(
        rt::TextEdit::kTextChange,
        rt::RuntimeCreateDelegate([](std::span<const rt::Value>) { return rt::Value(); },
                                  "( TextField )"));
    constexpr int kRounds = 200000;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i)
        rt::EventLoop::current().dispatch([&] { field->raiseEvent(rt::TextEdit::kTextChange); });
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    return spent.count() / kRounds;
}

void BM_TypedLetter(benchmark::State& state) {
    HeadlessGame game;
    const double baselineNs = EmptyDispatchNs();
    const std::string row = "zyxw";  // shares no letter with the first word: the row fails
    double letterNs = 0;
    int64_t letters = 0;
    for (auto _ : state) {
        game.ResetRow();
        const auto start = Clock::now();
        for (char c : row) game.harness().typeIntoFocus(std::string(1, c));
        const std::chrono::duration<double> spent = Clock::now() - start;
        state.SetIterationTime(spent.count() / static_cast<double>(row.size()));
        letterNs += spent.count() * 1e9;
        letters += static_cast<int64_t>(row.size());
    }
    state.counters["empty_dispatch_ns"] = baselineNs;
    state.counters["letter_ns"] = letterNs / static_cast<double>(letters);
    state.counters["x_empty_dispatch"] = letterNs / static_cast<double>(letters) / baselineNs;
}
BENCHMARK(BM_TypedLetter)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
