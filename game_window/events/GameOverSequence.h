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

    // Takes `cost` guesses by game::ChargeGuesses, shows what is left in Window1.Label3, and
    // triggers the end when the charge leaves none.
    static void ChargeGuesses(Window1& window, int32_t cost);
};
