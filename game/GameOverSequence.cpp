#include "game/GameOverSequence.h"

#include "app/Module1.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Text.h"
#include "runtime/ui/Timer.h"

void GameOverSequence::Trigger(Window1& window) {
    rt::Ref<rt::Timer> timer = window.Timer3();
    if (timer->Mode() != rt::Timer::kModeOff)
        return;
    Module1::Num = 0;
    timer->setMode(rt::Timer::kModeMultiple);
}

void GameOverSequence::ChargeGuesses(Window1& window, int32_t count) {
    Module1::GuessesRemaining -= count;
    if (Module1::GuessesRemaining < 0)
        Module1::GuessesRemaining = 0;
    window.Label3()->setText(rt::Str(Module1::GuessesRemaining));
    if (Module1::GuessesRemaining == 0)
        Trigger(window);
}
