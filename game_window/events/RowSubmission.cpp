#include "game_window/events/RowSubmission.h"

#include "app/Module1.h"
#include "game_window/layout/Window1.h"

void RowSubmission::Submit(Window1& window) {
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
