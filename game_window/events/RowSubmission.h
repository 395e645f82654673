#pragma once

class Window1;

// Submitting a row from its fourth box: runs the check that Module1::GuessNumber names, whatever
// the row of the box, and then advances the counter.
class RowSubmission {
  public:
    // Checks row Module1::GuessNumber (1 to 7; any other value checks nothing), then adds 1 to
    // the counter, also when no check ran. The counter moves only after the check has returned,
    // because the scoring reads it to know the solved row. Once the word is solved, a submission
    // does nothing until the next word is chosen: typed or hinted letters neither check a row nor
    // score nor move the counter.
    static void Submit(Window1& window);
};
