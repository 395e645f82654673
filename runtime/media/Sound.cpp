#include "runtime/media/Sound.h"

#include <bitset>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

namespace rt {

namespace fs = std::filesystem;

namespace {

enum class OutputState {
    Closed,       // not opened yet
    Device,       // a real audio device
    Silent,       // SDL's dummy device: decoding works, nothing is heard
    Unavailable,  // SDL cannot start at all: files are only checked, not decoded
    ShutDown,     // closed at process exit
};

constexpr size_t kMaxVoices = 1024;

// Only trivially destructible members: sounds held by other static objects are destroyed after
// this state would be, and must still find it intact.
struct Output {
    OutputState state = OutputState::Closed;
    bool forcedSilent = false;
    bool atExitRegistered = false;
    int allocatedChannels = 0;
    std::bitset<kMaxVoices> voicesInUse;
};

Output& output() {
    static Output o;
    return o;
}

std::function<void(const Sound&, SoundEvent)>& observer() {
    static std::function<void(const Sound&, SoundEvent)> o;
    return o;
}

bool audible() {
    return output().state == OutputState::Device && !output().forcedSilent;
}

void shutDownAudio() {
    Output& o = output();
    if (o.state == OutputState::Device || o.state == OutputState::Silent) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
    // Chunks freed after this point only release their memory, which the mixer allows.
    o.state = OutputState::ShutDown;
}

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

OutputState ensureOpen() {
    Output& o = output();
    if (o.state != OutputState::Closed)
        return o.state;
    // MP3 support may come from a decoder library loaded here; WAV needs nothing.
    Mix_Init(MIX_INIT_MP3);
    if (!o.forcedSilent && openMixer()) {
        o.state = OutputState::Device;
    } else {
        // No device (or none wanted): the dummy driver still gives the mixer a format to decode
        // into, so a bad file is found at open time just as with a device.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        o.state = openMixer() ? OutputState::Silent : OutputState::Unavailable;
    }
    if (o.state != OutputState::Unavailable)
        o.allocatedChannels = Mix_AllocateChannels(-1);
    if (!o.atExitRegistered) {
        o.atExitRegistered = true;
        std::atexit(shutDownAudio);
    }
    return o.state;
}

int acquireVoice() {
    Output& o = output();
    for (size_t voice = 0; voice < kMaxVoices; ++voice) {
        if (!o.voicesInUse.test(voice)) {
            o.voicesInUse.set(voice);
            return static_cast<int>(voice);
        }
    }
    return -1;
}

void releaseVoice(int voice) {
    if (voice >= 0 && static_cast<size_t>(voice) < kMaxVoices)
        output().voicesInUse.reset(static_cast<size_t>(voice));
}

// Makes sure the mixer has a channel numbered `voice`; false when it cannot grow.
bool ensureChannel(int voice) {
    Output& o = output();
    if (o.state != OutputState::Device && o.state != OutputState::Silent)
        return true;  // no mixer: channels are never used
    if (voice < o.allocatedChannels)
        return true;
    int wanted = (voice / 8 + 1) * 8;
    o.allocatedChannels = Mix_AllocateChannels(wanted);
    return voice < o.allocatedChannels;
}

// The last resort when SDL cannot start: without a decoder, accept files that begin like a WAV
// or an MP3 so that sounds still load, and refuse the rest.
bool looksLikeSound(SDL_RWops* rw) {
    unsigned char head[12] = {};
    size_t got = SDL_RWread(rw, head, 1, sizeof head);
    if (got >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0)
        return true;
    if (got >= 3 && std::memcmp(head, "ID3", 3) == 0)
        return true;
    return got >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}

void notify(const Sound& sound, SoundEvent event) {
    if (observer())
        observer()(sound, event);
}

}  // namespace

Ref<Sound> Sound::Open(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return nullptr;
    OutputState state = ensureOpen();
    if (state == OutputState::ShutDown)
        return nullptr;

    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw)
        return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (state == OutputState::Unavailable) {
        bool plausible = looksLikeSound(rw);
        if (SDL_RWclose(rw) != 0 || !plausible)
            return nullptr;
    } else {
        chunk = Mix_LoadWAV_RW(rw, 1);  // closes rw in every case
        if (!chunk)
            return nullptr;
    }

    int voice = acquireVoice();
    if (voice < 0 || !ensureChannel(voice)) {
        releaseVoice(voice);
        if (chunk)
            Mix_FreeChunk(chunk);
        return nullptr;
    }
    return make<Sound>(String(file.stem().string()), chunk, voice);
}

Sound::Sound(String name, Mix_Chunk* chunk, int channel)
    : name_(std::move(name)), chunk_(chunk), channel_(channel) {}

Sound::~Sound() {
    if (audible())
        Mix_HaltChannel(channel_);
    if (chunk_)
        Mix_FreeChunk(chunk_);
    releaseVoice(channel_);
}

void Sound::Play() {
    notify(*this, SoundEvent::Played);
    if (!audible() || !chunk_)
        return;
    Mix_HaltChannel(channel_);
    // A sound that the device cannot start now is simply not heard; the game goes on.
    Mix_PlayChannel(channel_, chunk_, 0);
}

void Sound::Stop() {
    notify(*this, SoundEvent::Stopped);
    if (audible())
        Mix_HaltChannel(channel_);
}

void Sound::SetObserver(std::function<void(const Sound&, SoundEvent)> o) {
    observer() = std::move(o);
}

void Sound::UseSilentOutput_() {
    Output& o = output();
    if (o.state == OutputState::Device)
        Mix_HaltChannel(-1);
    o.forcedSilent = true;
}

bool Sound::SilentOutput_() {
    return !audible();
}

}  // namespace rt
