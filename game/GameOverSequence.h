#pragma once

class Window1;

// The end of a game: Window1.Timer3 steps through hiding the rows, showing "Game Over", then
// opening the score board and closing the game window (Window1::Timer3_Action). Every game-over
// trigger (the last guess taken by a row check, a failed seventh row, a countdown expiry with no
// guess left, a hint that leaves fewer than one) goes through Trigger.
class GameOverSequence {
  public:
    // Switches the sequence on. The step counter Module1::Num is shared with the clearing
    // animation and carries whatever the previous game left (40 after a finished sequence, 10
    // after a clearing that followed row 7), so the first trigger of a game, which finds the
    // timer off, starts the count at 0: every sequence then reaches its last step. A trigger
    // while the sequence runs leaves its count and course alone.
    static void Trigger(Window1& window);
};
