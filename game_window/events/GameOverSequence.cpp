/*
 * Charges guesses against the shared Module1 count and, once a charge ends the game, arms Timer3,
 * whose repeated action then steps through the closing sequence.
 */
#include "game_window/events/GameOverSequence.h"

#include "game/Guesses.h"
#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Text.h"
#include "runtime/ui/Timer.h"

void GameOverSequence::Trigger(Window1& window) {
    rt::Ref<rt::Timer> timer = window.Timer3();
    if (timer->Mode() != rt::Timer::kModeOff)
        return;
    // Zeroed before the timer is armed, since Timer3_Action picks each step by this count.
    Module1::Num = 0;
    timer->setMode(rt::Timer::kModeMultiple);
}

void GameOverSequence::ChargeGuesses(Window1& window, int32_t cost) {
    const game::Charge charge = game::ChargeGuesses(Module1::GuessesRemaining, cost);
    Module1::GuessesRemaining = charge.remaining;
    window.Label3()->setText(rt::Str(Module1::GuessesRemaining));
    if (charge.endsGame)
        Trigger(window);
}
