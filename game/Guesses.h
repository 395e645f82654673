#pragma once

#include <cstdint>

// The guesses of a game, the word countdown, the submission of a row, and when the game is over.
namespace game {

inline constexpr int32_t kGuessesPerGame = 99;
inline constexpr int32_t kRowCost = 1;   // every submitted row, solved or not
inline constexpr int32_t kHintCost = 3;  // every press of the hint button, whatever it gives
inline constexpr int32_t kCountdownSeconds = 10;  // each expiry costs one guess

struct Charge {
    int32_t remaining;
    bool endsGame;
};

// Takes `cost` guesses (a row takes one, a hint three). The count never goes below 0: a charge
// that finds too few takes what is there. A charge that leaves none ends the game, also when an
// expiry of the countdown had already brought the count to 0, since that expiry lets play go on.
Charge ChargeGuesses(int32_t remaining, int32_t cost);

struct CountdownTick {
    int32_t secondsLeft;  // never 0: an expiry starts the next ten seconds at once
    int32_t remaining;
    bool endsGame;
};

// One second of the word countdown. An expiry costs a guess; one that finds no guess left ends
// the game (the count stays 0), while one that takes the last guess lets play go on with 0.
CountdownTick TickCountdown(int32_t secondsLeft, int32_t remaining);

struct Submission {
    int32_t rowToCheck;    // 1 to 7; 0: no row is checked
    bool advancesCounter;  // the counter moves on by one once the check has returned
};

// A row submitted from a fourth box checks the row that the counter names, not the row of the
// box, and the counter then moves on, also when it names no row. Once the word is solved its rows
// stay editable until the next word, but nothing entered there checks a row or moves the
// counter: the counter already names the row below the solution, whose check would open a row of
// the finished word and could score it a second time.
Submission Submit(int32_t guessNumber, bool wordSolved);

}  // namespace game
