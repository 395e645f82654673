#include <cstdio>

#include "app/Resources.h"
#include "app/Startup.h"
#include "runtime/media/FolderItem.h"
#include "runtime/media/Sound.h"

#ifdef VERBALUNE_DESKTOP
#include "runtime/present/qt/QtPresenter.h"
#endif

// The process entry. The game needs a window on the desktop; without the desktop presenter there
// would be nothing to see and nothing to type into, so the program says so and stops instead of
// running an event loop that no one can reach. The program itself reads no argument; the
// toolkit gets the command line as its own.
#ifdef VERBALUNE_DESKTOP
int main(int argc, char** argv) {
    // What the first window will wait for is begun while the desktop connects: the session bus
    // and the font configuration, and the decoding of the banner.
    rt::present::PrepareDesktop();
    PrefetchFirstWindowPictures_();
    // Whether sounds can be heard is found out by the sound check beside the program.
    if (rt::Ref<rt::FolderItem> exe = rt::ExecutableFile_())
        rt::Sound::CheckOutputWith(exe->path().parent_path() / "verbalune-sound-check");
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
