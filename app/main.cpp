#include <cstdio>

#include "app/Startup.h"

#ifdef VERBALUNE_DESKTOP
#include "runtime/present/qt/QtPresenter.h"
#endif

// The process entry. The game needs a window on the desktop; without the desktop presenter there
// would be nothing to see and nothing to type into, so the program says so and stops instead of
// running an event loop that no one can reach. The program itself reads no argument; the
// toolkit gets the command line as its own.
#ifdef VERBALUNE_DESKTOP
int main(int argc, char** argv) {
    rt::present::InstallDesktopPresenter(argc, argv);
    const int32_t status = RunProgram();
    rt::present::ShutdownDesktopPresenter();
    return status;
}
#else
int main() {
    std::fputs(
        "verbalune: the desktop presenter is not built yet, so the game has no window to show.\n"
        "Build it with the desktop presenter (runtime/present/qt/) to play.\n",
        stderr);
    return 2;
}
#endif
