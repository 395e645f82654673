#pragma once

// The score board follows a finished game. It lives in windows/, which builds on the game window
// (its "Play Again" opens a new game), so the game window knows the board only by this step,
// which windows/Window3.cpp defines: it shows the board's implicit instance, which stores the
// game's score as it opens.
void OpenScoreBoard();
