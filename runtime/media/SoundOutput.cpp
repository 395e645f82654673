#include "runtime/media/SoundOutput.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "runtime/core/Scheduler.h"
#include "runtime/media/SoundMixer.h"

namespace rt::sound_output {

namespace {

using sound_mixer::kChannels;
using sound_mixer::kFormat;
using sound_mixer::kFrequency;
using sound_mixer::kPlaybackFrames;

constexpr int64_t kBytesPerSecond = int64_t{kFrequency} * kChannels * 2;

// Closing a device waits for its thread for about two buffers, so the mixer that only decodes,
// which nobody hears, takes a tiny one (in sample frames).
constexpr int kDecodingFrames = 64;

// How long the device stays open once nothing plays: a burst of clicks reuses it, and an idle
// program keeps no audio thread waking up many times a second.
constexpr int64_t kIdleCloseMs = 2000;

constexpr size_t kMaxVoices = 1024;

// Which SDL audio driver runs; SDL keeps one at a time.
enum class Driver {
    None,
    Decoding,  // SDL's dummy driver: decoding needs an open mixer, not a device
    Playback,  // the user's or the platform's choice
};

enum class Playback {
    Untried,
    Available,
    Absent,  // no device opened at the first attempt: silent for the rest of the process
};

// Only trivially destructible members: sounds held by other static objects are destroyed after
// this state would be, and must still find it intact.
struct Output {
    bool forcedSilent = false;
    bool decodingBroken = false;  // not even the dummy driver starts: files are only checked
    bool decodersLoaded = false;
    bool shutDown = false;  // closed at process exit
    bool atExitRegistered = false;
    bool mixerMissing = false;  // not on the machine, or lacking a function
    const char* mixerSoname = sound_mixer::kMixerLibrary;
    void* mixerHandle = nullptr;     // while the mixer is loaded
    sound_mixer::Functions mixer{};  // valid while mixerHandle is set
    size_t liveChunks = 0;           // decoded chunks, which the loaded mixer must free
    Driver driver = Driver::None;
    bool mixerOpen = false;
    Playback playback = Playback::Untried;
    int64_t closeAtMs = 0;  // loop time from which the open device may close if nothing plays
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

// Loads the mixer if need be; nil when it is not on the machine, and sounds are then only checked
// and never heard.
const sound_mixer::Functions* mixerLibrary() {
    Output& o = output();
    if (!o.mixerHandle && !o.mixerMissing) {
        o.mixerHandle = sound_mixer::Load(o.mixerSoname, o.mixer);
        o.mixerMissing = o.mixerHandle == nullptr;
    }
    return o.mixerHandle ? &o.mixer : nullptr;
}

// The library, once something has loaded it.
const sound_mixer::Functions& lib() {
    return output().mixer;
}

bool playbackOpen() {
    const Output& o = output();
    return o.mixerOpen && o.driver == Driver::Playback;
}

void closeMixer() {
    Output& o = output();
    if (!o.mixerOpen)
        return;
    lib().Mix_HaltChannel(-1);
    lib().Mix_CloseAudio();  // decoded chunks stay valid: they are plain memory in the fixed format
    o.mixerOpen = false;
}

void stopDriver() {
    Output& o = output();
    closeMixer();
    if (o.driver != Driver::None)
        lib().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    o.driver = Driver::None;
}

// On a machine where nothing will ever be heard, the mixer's libraries give their memory back as
// soon as no decoded chunk needs the mixer to free it. A later file that must be decoded to be
// checked loads them again.
void unloadMixerIfUnused() {
    Output& o = output();
    if (!o.mixerHandle || o.shutDown || o.playback != Playback::Absent || o.liveChunks > 0)
        return;
    stopDriver();
    if (o.decodersLoaded)
        lib().Mix_Quit();
    o.decodersLoaded = false;
    lib().SDL_Quit();
    sound_mixer::Unload(std::exchange(o.mixerHandle, nullptr));
}

void shutDownAudio() {
    Output& o = output();
    if (o.mixerHandle) {
        stopDriver();
        if (o.decodersLoaded)
            lib().Mix_Quit();
        lib().SDL_Quit();
    }
    // Chunks freed after this point only release their memory, which the mixer allows.
    o.shutDown = true;
}

// Starts SDL's audio on `wanted`, stopping the driver that runs instead.
bool startDriver(Driver wanted) {
    Output& o = output();
    if (o.driver == wanted)
        return true;
    if (!mixerLibrary())
        return false;
    stopDriver();
    if (!o.atExitRegistered) {
        o.atExitRegistered = true;
        std::atexit(shutDownAudio);
    }
    // SDL would otherwise turn SIGTERM and SIGINT into events of its own that nothing reads, and
    // the program could no longer be ended by them.
    lib().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (wanted == Driver::Decoding)
        lib().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = lib().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (wanted == Driver::Decoding)
        lib().SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the user's choice again, for playback
    if (started)
        o.driver = wanted;
    return started;
}

bool openMixer(int frames) {
    if (lib().Mix_OpenAudioDevice(kFrequency, kFormat, kChannels, frames, nullptr, 0) != 0)
        return false;
    output().mixerOpen = true;
    return true;
}

void checkIdle();
constexpr ScheduledCall kIdleCheck{&checkIdle};

// The device may close from `closeAt` on. The event loop looks at it on the main thread (the
// mixer cannot be closed from its own audio thread), and only when the time comes: a later time
// needs no new arming, since the check at the armed time moves on by itself. Without a loop the
// device stays open until the process ends.
void setCloseAt(int64_t closeAt) {
    Output& o = output();
    o.closeAtMs = closeAt;
    Scheduler* scheduler = CurrentScheduler();
    if (!scheduler)
        return;
    if (std::optional<int64_t> due = scheduler->dueAt(kIdleCheck); due && *due <= closeAt)
        return;
    const int64_t now = scheduler->nowMs();
    const int64_t wait = std::clamp<int64_t>(closeAt - now, 1, std::numeric_limits<int32_t>::max());
    scheduler->callAt(kIdleCheck, now + wait);
}

void checkIdle() {
    Output& o = output();
    if (!playbackOpen())
        return;
    const int64_t now = CurrentScheduler()->nowMs();
    // Still sounding past its length (the device's latency): look again a while later.
    if (lib().Mix_Playing(-1) > 0)
        o.closeAtMs = std::max(o.closeAtMs, now + kIdleCloseMs);
    if (now < o.closeAtMs) {
        setCloseAt(o.closeAtMs);
        return;
    }
    stopDriver();
}

int64_t nowMs() {
    const Scheduler* scheduler = CurrentScheduler();
    return scheduler ? scheduler->nowMs() : 0;
}

// Opens the device when it is not open; false when nothing can be heard. A machine whose device
// never opened stays silent, so that each sound does not probe the drivers again.
bool ensurePlayback() {
    Output& o = output();
    if (o.forcedSilent || o.shutDown || o.playback == Playback::Absent)
        return false;
    if (playbackOpen())
        return true;
    if (startDriver(Driver::Playback) && openMixer(kPlaybackFrames)) {
        o.playback = Playback::Available;
        setCloseAt(nowMs() + kIdleCloseMs);
        return true;
    }
    stopDriver();  // no half-started driver left behind with threads of its own
    if (o.playback == Playback::Untried) {
        o.playback = Playback::Absent;
        unloadMixerIfUnused();
    }
    return false;
}

// A reopened mixer has its default channels again; this grows them to reach `channel`.
bool ensureChannel(int channel) {
    if (channel < lib().Mix_AllocateChannels(-1))
        return true;
    return channel < lib().Mix_AllocateChannels((channel / 8 + 1) * 8);
}

int64_t lengthMs(const Mix_Chunk& chunk) {
    return int64_t{chunk.alen} * 1000 / kBytesPerSecond;
}

}  // namespace

bool BeginDecoding() {
    Output& o = output();
    if (o.mixerOpen)
        return true;
    if (o.decodingBroken || !mixerLibrary()) {
        o.decodingBroken = true;
        return false;
    }
    if (!o.decodersLoaded) {
        // MP3 support may come from a decoder library loaded here; WAV needs nothing.
        lib().Mix_Init(MIX_INIT_MP3);
        o.decodersLoaded = true;
    }
    if (startDriver(Driver::Decoding) && openMixer(kDecodingFrames))
        return true;
    stopDriver();
    o.decodingBroken = true;
    return false;
}

void FinishDecoding() {
    if (output().driver == Driver::Decoding)
        closeMixer();
    unloadMixerIfUnused();
}

Mix_Chunk* Decode(std::span<const unsigned char> encoded) {
    if (!output().mixerOpen || encoded.empty())
        return nullptr;
    SDL_RWops* rw = lib().SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    Mix_Chunk* chunk = rw ? lib().Mix_LoadWAV_RW(rw, 1) : nullptr;  // closes rw in every case
    if (chunk)
        ++output().liveChunks;
    return chunk;
}

void FreeChunk(Mix_Chunk* chunk) {
    lib().Mix_FreeChunk(chunk);
    --output().liveChunks;
}

int AcquireVoice() {
    Output& o = output();
    for (size_t voice = 0; voice < kMaxVoices; ++voice) {
        if (!o.voicesInUse.test(voice)) {
            o.voicesInUse.set(voice);
            return static_cast<int>(voice);
        }
    }
    return -1;
}

void ReleaseVoice(int voice) {
    if (voice >= 0 && static_cast<size_t>(voice) < kMaxVoices)
        output().voicesInUse.reset(static_cast<size_t>(voice));
}

bool ReadyToPlay(int voice) {
    return ensurePlayback() && ensureChannel(voice);
}

void Start(int voice, Mix_Chunk* chunk) {
    lib().Mix_HaltChannel(voice);
    // A sound that the device cannot start now is simply not heard; the game goes on.
    lib().Mix_PlayChannel(voice, chunk, 0);
    const int64_t end = nowMs() + lengthMs(*chunk) + kIdleCloseMs;
    setCloseAt(std::max(output().closeAtMs, end));
}

void Halt(int voice) {
    if (!playbackOpen())
        return;
    lib().Mix_HaltChannel(voice);
    if (lib().Mix_Playing(-1) == 0)
        setCloseAt(nowMs() + kIdleCloseMs);
}

void Silence(int voice) {
    if (playbackOpen())
        lib().Mix_HaltChannel(voice);
}

bool ShutDown() {
    return output().shutDown;
}

void Announce(const Sound& sound, SoundEvent event) {
    if (observer())
        observer()(sound, event);
}

void SetObserver(std::function<void(const Sound&, SoundEvent)> o) {
    observer() = std::move(o);
}

void ForceSilent() {
    Output& o = output();
    o.forcedSilent = true;
    if (o.driver == Driver::Playback)
        stopDriver();
}

bool Silent() {
    const Output& o = output();
    if (o.playback == Playback::Untried)
        ensurePlayback();  // a probe; the device closes again when it stays idle
    return o.forcedSilent || o.shutDown || o.playback != Playback::Available;
}

void UseMixerLibrary(const char* soname) {
    output().mixerSoname = soname;
}

bool MixerLoaded() {
    return output().mixerHandle != nullptr;
}

bool DeviceOpen() {
    return playbackOpen();
}

bool Playing(int voice) {
    return voice >= 0 && playbackOpen() && lib().Mix_Playing(voice) != 0;
}

}  // namespace rt::sound_output
