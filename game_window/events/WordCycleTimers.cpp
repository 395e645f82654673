// The timers of one word's play: the reveal of the first row, the ten-second countdown, the
// second click after a failed row, the blinking title, the pause after a solution and the
// clearing animation that ends in the next word.

#include "game/Guesses.h"
#include "game/LetterGrid.h"
#include "game_state/Module1.h"
#include "game_window/events/GameOverSequence.h"
#include "game_window/layout/GameColors.h"
#include "game_window/layout/GridBox.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/core/Text.h"

void Window1::Timer1_Action(rt::Timer&) {
    Click()->Play();
    Module1::TTime = game::kCountdownSeconds;
    Label7()->setText(rt::Str(game::kCountdownSeconds));
    Timer8()->setMode(rt::Timer::kModeMultiple);
    for (int32_t column = 1; column <= LetterGrid::kColumns; ++column)
        GridBox(*this, column)->setVisible(true);
    TextField1()->SetFocus();
}

void Window1::Timer8_Action(rt::Timer&) {
    // The countdown runs on across the rows of a word; the rules say what an expiry costs.
    const game::CountdownTick tick = game::TickCountdown(Module1::TTime, Module1::GuessesRemaining);
    Module1::TTime = tick.secondsLeft;
    Module1::GuessesRemaining = tick.remaining;
    if (tick.endsGame)
        GameOverSequence::Trigger(*this);
    Label3()->setText(rt::Str(Module1::GuessesRemaining));
    Label7()->setText(rt::Str(Module1::TTime));
}

void Window1::Timer5_Action(rt::Timer&) {
    Click()->Play();
}

void Window1::Timer7_Action(rt::Timer&) {
    rt::Ref<rt::Label> title = Label1();
    title->setVisible(!title->Visible());
}

void Window1::Timer4_Action(rt::Timer&) {
    Timer2()->setMode(rt::Timer::kModeMultiple);
}

namespace {

void ClearBox(Window1& window, int32_t n) {
    Click()->Play();
    rt::Ref<rt::TextField> box = GridBox(window, n);
    box->setBackColor(GameColors::BoxWhite);
    box->setVisible(false);
}

}  // namespace

void Window1::Timer2_Action(rt::Timer& sender) {
    // One box per tick, row by row, with one silent count between rows; the first row that the
    // play of the word did not reach (its fourth box hidden) ends the clearing.
    Module1::Num += 1;
    const int32_t n = Module1::Num;
    if (n >= 1 && n <= LetterGrid::kColumns)
        ClearBox(*this, n);
    for (int32_t row = 2; row <= LetterGrid::kRows; ++row) {
        if (!GridBox(*this, LetterGrid::BoxNumber(row, LetterGrid::kColumns))->Visible()) {
            sender.setMode(rt::Timer::kModeOff);
            NextWord();
            return;
        }
        if (n >= 5 * row - 4 && n <= 5 * row - 1)
            ClearBox(*this, n - row + 1);
    }
}
