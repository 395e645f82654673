#pragma once

#include <cstdint>

class Window1;

// The end of a game: Window1.Timer3 steps through hiding the rows, showing "Game Over", then
// opening the score board and closing the game window (Window1::Timer3_Action). Every game-over
// trigger (a row check or a hint that leaves no guess, a failed seventh row, a countdown expiry
// with no guess left) goes through Trigger.
class GameOverSequence {
  public:
    // Switches the sequence on, once per game. The step counter Module1::Num is shared with the
    // clearing animation and carries whatever the previous game left (40 after a finished
    // sequence, 10 after a clearing that followed row 7), so the first trigger of a game, which
    // finds the timer off, starts the count at 0: every sequence then reaches its last step. A
    // trigger while the sequence runs changes nothing, not even the timer's period, so the
    // sequence keeps its pace however often the player goes on losing guesses.
    static void Trigger(Window1& window);

    // Takes `count` guesses (a row check takes one, a hint three) and shows what is left. The
    // count never goes below 0: a charge that finds too few guesses takes what is there. A charge
    // that leaves none ends the game, also when an expiry of the countdown had already brought the
    // count to 0, since that expiry lets play go on.
    static void ChargeGuesses(Window1& window, int32_t count);
};
