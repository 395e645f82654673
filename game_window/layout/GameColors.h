#pragma once

#include "runtime/core/Value.h"

// The colours the game window paints with. A letter box's background tells the player how its
// letter stands to the hidden word; the title turns red when the word is nearly lost.
namespace GameColors {

inline constexpr rt::Color MatchGreen = rt::RGB(0, 255, 0);         // right letter, right place
inline constexpr rt::Color ElsewhereYellow = rt::RGB(255, 255, 0);  // right letter, wrong place
inline constexpr rt::Color BoxWhite = rt::RGB(255, 255, 255);       // no such letter; empty box
inline constexpr rt::Color TitleYellow = rt::RGB(255, 255, 0);
inline constexpr rt::Color TitleRed = rt::RGB(255, 0, 0);
inline constexpr rt::Color WindowGreen = rt::RGB(0, 100, 0);  // every window's background

}  // namespace GameColors
