// Scoring a solved word: points by the row it was solved in, aces and levels, and the pause
// that leads to the clearing and the next word.

#include <array>

#include "app/Module1.h"
#include "app/Resources.h"
#include "game/GameColors.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Text.h"

namespace {

constexpr int32_t kAcesPerLevel = 4;

// Points for a solution in rows 2 to 7 (with or without a hint).
constexpr std::array<int32_t, 6> kLaterRowPoints = {80, 60, 40, 20, 10, 5};

void RaiseLevel(Window1& window) {
    Module1::GameLevel += 1;
    const rt::String level = rt::Str(Module1::GameLevel);
    rt::Ref<rt::Label> banner = window.Label2();
    banner->setText(rt::RuntimeAddString("Level ", level));
    window.Label1()->setText(rt::RuntimeAddString("Verbalune - Level ", level));
    banner->setVisible(true);
    if (Module1::GameLevel == 2)
        LevelTwo()->Play();
}

}  // namespace

void Window1::CorrectGuess() {
    Chimes()->Play();
    ListCurrentWord();  // while CurrentWord is still the solved word
    Timer7()->setMode(rt::Timer::kModeOff);
    Timer8()->setMode(rt::Timer::kModeOff);

    // The row check runs before the submission advances the counter, so it names the solved row.
    const int32_t row = Module1::GuessNumber;
    if (row == 1) {
        if (Module1::GotHint == 0) {
            Module1::Aces += 1;
            // The value of the level before any rise: the fourth ace of level 1 earns 100.
            Module1::StudentScore += 100 * Module1::GameLevel;
            Canvas2()->setVisible(true);
        } else {
            Module1::StudentScore += 10;
            Label8()->setText("Correct guess with hint... add 10 points");
        }
        if (Module1::Aces == kAcesPerLevel)
            RaiseLevel(*this);
    } else if (row >= 2 && row <= 7) {
        Module1::StudentScore += kLaterRowPoints[static_cast<size_t>(row - 2)];
    }

    Label8()->setVisible(true);
    rt::Ref<rt::Label> score = Label6();
    score->setText(rt::RuntimeAddString("Score: ", rt::Str(Module1::StudentScore)));
    score->SetFocus();
    Module1::Num = 0;  // the clearing counts its steps from here
    Label1()->setTextColor(GameColors::TitleYellow);
    Timer4()->setMode(rt::Timer::kModeSingle);
}
