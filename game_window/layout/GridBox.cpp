/*
 * Turns a letter box number into the matching control of the window through a table of
 * member-function pointers.
 */
#include "game_window/layout/GridBox.h"

#include <array>
#include <string>

#include "game/LetterGrid.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Exceptions.h"

namespace {

using BoxAccessor = rt::Ref<rt::TextField> (Window1::*)();

// Index k holds the accessor of box k + 1, so entries must stay in number order; an omitted last
// entry would compile as a null pointer.
constexpr std::array<BoxAccessor, LetterGrid::kBoxes> kBoxAccessors = {
    &Window1::TextField1,  &Window1::TextField2,  &Window1::TextField3,  &Window1::TextField4,
    &Window1::TextField5,  &Window1::TextField6,  &Window1::TextField7,  &Window1::TextField8,
    &Window1::TextField9,  &Window1::TextField10, &Window1::TextField11, &Window1::TextField12,
    &Window1::TextField13, &Window1::TextField14, &Window1::TextField15, &Window1::TextField16,
    &Window1::TextField17, &Window1::TextField18, &Window1::TextField19, &Window1::TextField20,
    &Window1::TextField21, &Window1::TextField22, &Window1::TextField23, &Window1::TextField24,
    &Window1::TextField25, &Window1::TextField26, &Window1::TextField27, &Window1::TextField28,
};

}  // namespace

rt::Ref<rt::TextField> GridBox(Window1& window, int32_t n) {
    if (n < 1 || n > LetterGrid::kBoxes)
        rt::RaiseOutOfBoundsException("letter box " + std::to_string(n));
    // Box 1 reads index 0 and box 28 index 27; unchecked, 0 would wrap to a huge size_t.
    return (window.*kBoxAccessors[static_cast<size_t>(n - 1)])();
}
