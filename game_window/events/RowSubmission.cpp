#include "game_window/events/RowSubmission.h"

#include "app/Module1.h"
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
    // The solved rows stay editable through the pause, and the counter already names the row
    // below the solution; a check now would open a row of the finished word and could score the
    // word a second time.
    if (WordSolved(window))
        return;
    switch (Module1::GuessNumber) {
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
    Module1::GuessNumber = Module1::GuessNumber + 1;
}
