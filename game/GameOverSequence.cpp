#include "game/GameOverSequence.h"

#include "app/Module1.h"
#include "game_window/layout/Window1.h"
#include "runtime/ui/Timer.h"

void GameOverSequence::Trigger(Window1& window) {
    rt::Ref<rt::Timer> timer = window.Timer3();
    if (timer->Mode() == rt::Timer::kModeOff)
        Module1::Num = 0;
    timer->setMode(rt::Timer::kModeMultiple);
}
