#include "game_window/events/RowSubmission.h"

#include "game/Guesses.h"
#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "runtime/ui/Timer.h"

namespace {

// From the solution to the next word's choice either the pause (Timer4, armed by the scoring) or
// the clearing that it starts (Timer2, which switches itself off just before it takes the next
// word) is on, and nothing else arms them.
bool WordSolved(Window1& window) {
    return window.Timer4()->Mode() != rt::Timer::kModeOff ||
           window.Timer2()->Mode() != rt::Timer::kModeOff;
}

}  // namespace

void RowSubmission::Submit(Window1& window) {
    const game::Submission submission = game::Submit(Module1::GuessNumber, WordSolved(window));
    switch (submission.rowToCheck) {
        case 1:
            window.CheckG1();
            break;
        case 2:
            window.CheckG2();
            break;
        case 3:
            window.CheckG3();
            break;
        case 4:
            window.CheckG4();
            break;
        case 5:
            window.CheckG5();
            break;
        case 6:
            window.CheckG6();
            break;
        case 7:
            window.CheckG7();
            break;
        default:
            break;
    }
    // Read again: the counter moves on from what it holds once the check has returned.
    if (submission.advancesCounter)
        Module1::GuessNumber = Module1::GuessNumber + 1;
}
