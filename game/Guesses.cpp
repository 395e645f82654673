#include "game/Guesses.h"

#include "game/LetterGrid.h"

namespace game {

Charge ChargeGuesses(int32_t remaining, int32_t cost) {
    int32_t left = remaining - cost;
    if (left < 0)
        left = 0;
    return {left, left == 0};
}

CountdownTick TickCountdown(int32_t secondsLeft, int32_t remaining) {
    CountdownTick tick{secondsLeft - 1, remaining, false};
    if (tick.secondsLeft == 0) {
        tick.remaining -= 1;
        if (tick.remaining < 0) {
            tick.remaining = 0;
            tick.endsGame = true;
        }
        tick.secondsLeft = kCountdownSeconds;
    }
    return tick;
}

Submission Submit(int32_t guessNumber, bool wordSolved) {
    if (wordSolved)
        return {0, false};
    const bool namesRow = guessNumber >= 1 && guessNumber <= LetterGrid::kRows;
    return {namesRow ? guessNumber : 0, true};
}

}  // namespace game
