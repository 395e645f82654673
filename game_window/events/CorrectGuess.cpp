// Scoring a solved word on the window: the rules give the points, the ace and the level; the
// window lists the word, shows the cards and messages, and starts the pause that leads to the
// clearing and the next word.

#include "game/Scoring.h"
#include "game_state/Module1.h"
#include "game_window/layout/GameColors.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/core/Text.h"

namespace {

void ShowLevelUp(Window1& window, int32_t level) {
    rt::Ref<rt::Label> banner = window.Label2();
    banner->setText(game::LevelBanner(level));
    window.Label1()->setText(game::LevelTitle(level));
    banner->setVisible(true);
    if (game::LevelUpPlaysSound(level))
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
    const bool hinted = Module1::GotHint != 0;
    const game::Solution solution = game::ScoreSolution(
        row, hinted,
        {.score = Module1::StudentScore, .aces = Module1::Aces, .level = Module1::GameLevel});
    Module1::StudentScore = solution.after.score;
    Module1::Aces = solution.after.aces;
    Module1::GameLevel = solution.after.level;
    if (solution.ace)
        Canvas2()->setVisible(true);
    else if (row == 1 && hinted)
        Label8()->setText(game::kHintedFirstRowMessage);
    if (solution.levelUp)
        ShowLevelUp(*this, Module1::GameLevel);

    Label8()->setVisible(true);
    rt::Ref<rt::Label> score = Label6();
    score->setText(rt::RuntimeAddString("Score: ", rt::Str(Module1::StudentScore)));
    score->SetFocus();
    Module1::Num = 0;  // the clearing counts its steps from here
    Label1()->setTextColor(GameColors::TitleYellow);
    Timer4()->setMode(rt::Timer::kModeSingle);
}
