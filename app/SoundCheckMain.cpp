// The sound check: whether this machine can play the game's sounds. It makes the attempt that
// the game's first sound would make - SDL's audio started on the user's (or the platform's)
// driver, the mixer opened in the game's one output format - and answers by its exit status.
// The game asks it (rt::Sound::CheckOutputWith) so that on a machine without a device SDL and
// its forty-odd libraries never enter the game's own process.
#include <dlfcn.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <SDL_mixer.h>

#include "runtime/media/SoundDevice.h"

namespace {

bool deviceOpens() {
    namespace device = rt::sound_device;
    void* library = dlopen(device::kMixerLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return false;
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&Mix_OpenAudioDevice) openDevice = nullptr;
    if (!device::Resolve(library, "SDL_SetHint", setHint) ||
        !device::Resolve(library, "SDL_InitSubSystem", initSubSystem) ||
        !device::Resolve(library, "Mix_OpenAudioDevice", openDevice))
        return false;
    setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return initSubSystem(SDL_INIT_AUDIO) == 0 &&
           openDevice(device::kFrequency, device::kFormat, device::kChannels,
                      device::kPlaybackFrames, nullptr, 0) == 0;
}

}  // namespace

// Started as "verbalune-sound-check GAME_PID".
int main(int argc, char** argv) {
    // Goes with the game: a game that has ended needs no answer.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc > 1 && getppid() != static_cast<pid_t>(std::atol(argv[1])))
        _exit(rt::sound_device::kCheckSilent);
    // Leaves at once: the system closes what SDL opened, without waiting for its threads.
    _exit(deviceOpens() ? rt::sound_device::kCheckHeard : rt::sound_device::kCheckSilent);
}
