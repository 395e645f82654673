#pragma once

#include <cstdint>

#include "runtime/core/Object.h"
#include "runtime/ui/TextField.h"

class Window1;

// Letter box n (1 to 28, LetterGrid's numbering) of the game window, found by name through the
// window's accessor like every other control; any other number raises OutOfBoundsException.
rt::Ref<rt::TextField> GridBox(Window1& window, int32_t n);
