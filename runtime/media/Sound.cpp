#include "runtime/media/Sound.h"

#include "runtime/core/Delegate.h"
#include "runtime/media/FolderItem.h"
#include "runtime/media/SoundFile.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/Timer.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace rt {

namespace fs = std::filesystem;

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

const char*& mixerSoname() {
    static const char* soname = sound_mixer::kMixerLibrary;
    return soname;
}

// Only trivially destructible members: sounds held by other static objects are destroyed after
// this state would be, and must still find it intact.
struct Output {
    bool forcedSilent = false;
    bool decodingBroken = false;  // not even the dummy driver starts: files are only checked
    bool decodersLoaded = false;
    bool shutDown = false;  // closed at process exit
    bool atExitRegistered = false;
    bool mixerMissing = false;       // not on the machine, or lacking a function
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

// Loads the mixer if need be; nil when it is not on the machine, and sounds are then only checked
// and never heard.
const sound_mixer::Functions* mixerLibrary() {
    Output& o = output();
    if (!o.mixerHandle && !o.mixerMissing) {
        o.mixerHandle = sound_mixer::Load(mixerSoname(), o.mixer);
        o.mixerMissing = o.mixerHandle == nullptr;
    }
    return o.mixerHandle ? &o.mixer : nullptr;
}

// The library, once something has loaded it.
const sound_mixer::Functions& lib() {
    return output().mixer;
}

std::function<void(const Sound&, SoundEvent)>& observer() {
    static std::function<void(const Sound&, SoundEvent)> o;
    return o;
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

Mix_Chunk* loadChunk(SDL_RWops* rw) {
    Mix_Chunk* chunk = rw ? lib().Mix_LoadWAV_RW(rw, 1) : nullptr;  // closes rw in every case
    if (chunk)
        ++output().liveChunks;
    return chunk;
}

void freeChunk(Mix_Chunk* chunk) {
    lib().Mix_FreeChunk(chunk);
    --output().liveChunks;
}

void checkIdle();

Timer& idleTimer() {
    static Ref<Timer> timer = [] {
        // The loop is made first so that it outlives the timer at exit.
        EventLoop::current();
        Ref<Timer> t = make<Timer>();
        t->addEventHandler(Timer::kAction, RuntimeCreateDelegate(
                                               [](std::span<const Value>) {
                                                   checkIdle();
                                                   return Value();
                                               },
                                               "(  )"));
        return t;
    }();
    return *timer;
}

// The device may close from `closeAt` on. A runtime timer looks at it on the main thread (the
// mixer cannot be closed from its own audio thread), and only when the time comes: a later time
// needs no new arming, since the check at the armed time moves on by itself.
void setCloseAt(int64_t closeAt) {
    Output& o = output();
    o.closeAtMs = closeAt;
    Timer& timer = idleTimer();
    EventLoop& loop = EventLoop::current();
    if (loop.armed(timer) && timer.nextFiring_() <= closeAt)
        return;
    const int64_t wait =
        std::clamp<int64_t>(closeAt - loop.now(), 1, std::numeric_limits<int32_t>::max());
    timer.setPeriod(static_cast<int32_t>(wait));
    timer.setMode(Timer::kModeSingle);
}

void checkIdle() {
    Output& o = output();
    if (!playbackOpen())
        return;
    const int64_t now = EventLoop::current().now();
    // Still sounding past its length (the device's latency): look again a while later.
    if (lib().Mix_Playing(-1) > 0)
        o.closeAtMs = std::max(o.closeAtMs, now + kIdleCloseMs);
    if (now < o.closeAtMs) {
        setCloseAt(o.closeAtMs);
        return;
    }
    stopDriver();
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
        setCloseAt(EventLoop::current().now() + kIdleCloseMs);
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

// A mixer to decode into: the playing one while it is open, else one on the dummy driver that
// finishDecoding closes again at once. False when not even that starts.
bool beginDecoding() {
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

void finishDecoding() {
    if (output().driver == Driver::Decoding)
        closeMixer();
    unloadMixerIfUnused();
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

int64_t lengthMs(const Mix_Chunk& chunk) {
    return int64_t{chunk.alen} * 1000 / kBytesPerSecond;
}

void notify(const Sound& sound, SoundEvent event) {
    if (observer())
        observer()(sound, event);
}

// The sound of a file that could not be loaded. The player is told once per file, on the
// terminal that started the program; the program goes on as if it had played.
Ref<Sound> unloadable(const fs::path& file, const char* why) {
    static std::set<std::string> reported;
    if (reported.insert(file.string()).second)
        std::fprintf(stderr, "Sound \"%s\" cannot be loaded (%s); it plays as silence.\n",
                     file.c_str(), why);
    return make<Sound>(String(file.stem().string()), nullptr, -1);
}

}  // namespace

Ref<Sound> Sound::Open(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return unloadable(file, fs::exists(file, error) ? "not a file" : "no such file");
    if (output().shutDown)
        return make<Sound>(String(file.stem().string()), nullptr, -1);

    // A file of the plain kind that the mixer never refuses is decoded only when it is first
    // heard: a silent machine never decodes it, and SDL is not loaded for it. The others are
    // decoded now, so that a file the mixer refuses is known at once.
    std::vector<unsigned char> bytes = ReadFileBytes(file);
    if (bytes.empty())
        return unloadable(file, "empty or unreadable");
    Mix_Chunk* chunk = nullptr;
    if (!sound_file::IsPlainWav(bytes) && !sound_file::IsPlainMp3(bytes)) {
        if (beginDecoding()) {
            chunk =
                loadChunk(lib().SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
            finishDecoding();
            if (!chunk)
                return unloadable(file, "not a sound that can be decoded");
        } else if (!sound_file::LooksLikeSound(file)) {
            return unloadable(file, "not a sound file");
        }
        std::vector<unsigned char>().swap(bytes);
    }

    const int voice = acquireVoice();
    if (voice < 0) {
        if (chunk)
            freeChunk(chunk);
        return unloadable(file, "too many sounds open");
    }
    return make<Sound>(String(file.stem().string()), chunk, voice, std::move(bytes));
}

Sound::Sound(String name, Mix_Chunk* chunk, int channel, std::vector<unsigned char> encoded)
    : name_(std::move(name)),
      chunk_(chunk),
      encoded_(std::move(encoded)),
      channel_(channel),
      loaded_(channel >= 0) {}

Sound::~Sound() {
    if (!loaded_)
        return;
    if (playbackOpen())
        lib().Mix_HaltChannel(channel_);
    if (chunk_)
        freeChunk(chunk_);
    releaseVoice(channel_);
}

bool Sound::decodeForPlayback() {
    if (chunk_)
        return true;
    if (encoded_.empty())
        return false;
    // The playing mixer decodes it, into the format of every other chunk.
    chunk_ =
        loadChunk(lib().SDL_RWFromConstMem(encoded_.data(), static_cast<int>(encoded_.size())));
    std::vector<unsigned char>().swap(encoded_);  // tried once, whatever the outcome
    return chunk_ != nullptr;
}

void Sound::Play() {
    if (!loaded_)
        return;
    notify(*this, SoundEvent::Played);
    if (!chunk_ && encoded_.empty())
        return;
    if (!ensurePlayback() || !decodeForPlayback() || !ensureChannel(channel_))
        return;
    lib().Mix_HaltChannel(channel_);
    // A sound that the device cannot start now is simply not heard; the game goes on.
    lib().Mix_PlayChannel(channel_, chunk_, 0);
    const int64_t end = EventLoop::current().now() + lengthMs(*chunk_) + kIdleCloseMs;
    setCloseAt(std::max(output().closeAtMs, end));
}

void Sound::Stop() {
    if (!loaded_)
        return;
    notify(*this, SoundEvent::Stopped);
    if (!playbackOpen())
        return;
    lib().Mix_HaltChannel(channel_);
    if (lib().Mix_Playing(-1) == 0)
        setCloseAt(EventLoop::current().now() + kIdleCloseMs);
}

void Sound::SetObserver(std::function<void(const Sound&, SoundEvent)> o) {
    observer() = std::move(o);
}

void Sound::UseSilentOutput_() {
    Output& o = output();
    o.forcedSilent = true;
    if (o.driver == Driver::Playback)
        stopDriver();
}

bool Sound::SilentOutput_() {
    const Output& o = output();
    if (o.playback == Playback::Untried)
        ensurePlayback();  // a probe; the device closes again when it stays idle
    return o.forcedSilent || o.shutDown || o.playback != Playback::Available;
}

void Sound::UseMixerLibrary_(const char* soname) {
    mixerSoname() = soname;
}

bool Sound::MixerLoaded_() {
    return output().mixerHandle != nullptr;
}

bool Sound::DeviceOpen_() {
    return playbackOpen();
}

bool Sound::Playing_() const {
    return loaded_ && playbackOpen() && lib().Mix_Playing(channel_) != 0;
}

}  // namespace rt
