#pragma once

#include "runtime/core/Object.h"
#include "runtime/ui/MenuItem.h"

// What the game window takes from the layers built on it. The shell (app/) and the other windows
// (windows/) open the game window, so it cannot include them; it names the two steps it needs of
// them here, and they define them.

// The application's menu bar, MainMenuBar's implicit instance, which serves the game window too.
// Defined in app/MainMenuBar.cpp.
rt::Ref<rt::MenuItem> ApplicationMenuBar();

// Shows the score board's implicit instance, which stores the finished game's score as it opens.
// Defined in windows/Window3.cpp.
void OpenScoreBoard();
