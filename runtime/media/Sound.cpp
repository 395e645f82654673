#include "runtime/media/Sound.h"

#include "runtime/core/Delegate.h"
#include "runtime/media/FolderItem.h"
#include "runtime/media/SoundDevice.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/Timer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

extern char** environ;

namespace rt {

namespace fs = std::filesystem;

namespace {

using sound_device::kChannels;
using sound_device::kFormat;
using sound_device::kFrequency;
using sound_device::kPlaybackFrames;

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
    Checking,  // the sound check is asked; the sounds played meanwhile wait for its answer
    Available,
    Absent,
};

// How often the loop looks whether the sound check has answered.
constexpr int32_t kCheckPollMs = 10;

// SDL2_mixer (and SDL with it) is loaded at the first use of a sound instead of being linked: the
// forty-odd libraries it brings cost start-up time before the first window can appear. These are
// the few functions used, resolved once; the header only lends their types.
struct MixerLibrary {
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_WasInit) SDL_WasInit;
    decltype(&::SDL_Quit) SDL_Quit;
    decltype(&::SDL_SetHint) SDL_SetHint;
    decltype(&::SDL_SetHintWithPriority) SDL_SetHintWithPriority;
    decltype(&::SDL_ResetHint) SDL_ResetHint;
    decltype(&::SDL_RWFromFile) SDL_RWFromFile;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem;
    decltype(&::Mix_Init) Mix_Init;
    decltype(&::Mix_Quit) Mix_Quit;
    decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels;
    decltype(&::Mix_PlayChannel) Mix_PlayChannel;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel;
    decltype(&::Mix_Playing) Mix_Playing;
};

using sound_device::Resolve;

const char*& mixerSoname() {
    static const char* soname = sound_device::kMixerLibrary;
    return soname;
}

std::optional<MixerLibrary> loadMixerLibrary() {
    // Never closed: its decoders and SDL keep threads and exit handlers of their own.
    void* library = dlopen(mixerSoname(), RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    MixerLibrary m{};
    const bool complete = Resolve(library, "SDL_InitSubSystem", m.SDL_InitSubSystem) &&
                          Resolve(library, "SDL_QuitSubSystem", m.SDL_QuitSubSystem) &&
                          Resolve(library, "SDL_WasInit", m.SDL_WasInit) &&
                          Resolve(library, "SDL_Quit", m.SDL_Quit) &&
                          Resolve(library, "SDL_SetHint", m.SDL_SetHint) &&
                          Resolve(library, "SDL_SetHintWithPriority", m.SDL_SetHintWithPriority) &&
                          Resolve(library, "SDL_ResetHint", m.SDL_ResetHint) &&
                          Resolve(library, "SDL_RWFromFile", m.SDL_RWFromFile) &&
                          Resolve(library, "SDL_RWFromConstMem", m.SDL_RWFromConstMem) &&
                          Resolve(library, "Mix_Init", m.Mix_Init) &&
                          Resolve(library, "Mix_Quit", m.Mix_Quit) &&
                          Resolve(library, "Mix_OpenAudioDevice", m.Mix_OpenAudioDevice) &&
                          Resolve(library, "Mix_CloseAudio", m.Mix_CloseAudio) &&
                          Resolve(library, "Mix_LoadWAV_RW", m.Mix_LoadWAV_RW) &&
                          Resolve(library, "Mix_FreeChunk", m.Mix_FreeChunk) &&
                          Resolve(library, "Mix_AllocateChannels", m.Mix_AllocateChannels) &&
                          Resolve(library, "Mix_PlayChannel", m.Mix_PlayChannel) &&
                          Resolve(library, "Mix_HaltChannel", m.Mix_HaltChannel) &&
                          Resolve(library, "Mix_Playing", m.Mix_Playing);
    if (!complete)
        return std::nullopt;
    return m;
}

// Nil when the library is not on the machine: sounds are then only checked and never heard.
const MixerLibrary* mixerLibrary() {
    static const std::optional<MixerLibrary> library = loadMixerLibrary();
    return library ? &*library : nullptr;
}

// The library, once something has found it loaded.
const MixerLibrary& lib() {
    return *mixerLibrary();
}

// Only trivially destructible members: sounds held by other static objects are destroyed after
// this state would be, and must still find it intact.
struct Output {
    bool forcedSilent = false;
    bool decodingBroken = false;  // not even the dummy driver starts: files are only checked
    bool decodersLoaded = false;
    bool shutDown = false;  // closed at process exit
    bool atExitRegistered = false;
    Driver driver = Driver::None;
    bool mixerOpen = false;
    Playback playback = Playback::Untried;
    int64_t closeAtMs = 0;  // loop time from which the open device may close if nothing plays
    std::bitset<kMaxVoices> voicesInUse;
    pid_t checkPid = -1;                       // the running sound check; -1 until it starts
    std::array<Sound*, kMaxVoices> waiting{};  // by voice: asked to play during the check
};

Output& output() {
    static Output o;
    return o;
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

void shutDownAudio() {
    Output& o = output();
    stopDriver();
    if (o.decodersLoaded)
        lib().Mix_Quit();
    if (lib().SDL_WasInit(0) == 0)
        lib().SDL_Quit();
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

fs::path& outputCheckProgram() {
    static fs::path program;
    return program;
}

}  // namespace

// The sound check of CheckOutputWith: asked for by the first Play, started on the loop's timer
// (so that starting a process does not hold up the window whose opening played that sound) and
// asked on the same timer until it answers.
class OutputCheck {
  public:
    // Sets the check going; false when there is none to run, and the program tries the device
    // itself.
    static bool start() {
        Output& o = output();
        const fs::path& program = outputCheckProgram();
        if (program.empty() || access(program.c_str(), X_OK) != 0)
            return false;
        o.checkPid = -1;
        o.playback = Playback::Checking;
        Timer& poll = timer();
        poll.setPeriod(kCheckPollMs);
        poll.setMode(Timer::kModeMultiple);
        return true;
    }

    // Takes the answer, waiting for it if `wait`; false while the check still runs. No device:
    // silent from now on. Anything else (a device, a check that could not tell or could not be
    // started) leaves the attempt to the program. The sounds that were asked for meanwhile start
    // then.
    static bool answer(bool wait) {
        Output& o = output();
        if (o.checkPid < 0 && !launch()) {
            conclude(Playback::Untried);
            return true;
        }
        int status = 0;
        pid_t ended = 0;
        do {
            ended = waitpid(o.checkPid, &status, wait ? 0 : WNOHANG);
        } while (ended < 0 && errno == EINTR);
        if (ended == 0)
            return false;
        const bool silent =
            ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == sound_device::kCheckSilent;
        conclude(silent ? Playback::Absent : Playback::Untried);
        return true;
    }

  private:
    static bool launch() {
        Output& o = output();
        std::string program = outputCheckProgram().string();
        std::string self = std::to_string(getpid());  // the check leaves when this process does
        char* argv[] = {program.data(), self.data(), nullptr};
        pid_t pid = -1;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
            return false;
        o.checkPid = pid;
        return true;
    }

    static void conclude(Playback playback) {
        Output& o = output();
        timer().setMode(Timer::kModeOff);
        o.checkPid = -1;
        o.playback = playback;
        for (Sound*& sound : o.waiting)
            if (Sound* waiting = std::exchange(sound, nullptr))
                waiting->startPlaying();
    }

    static Timer& timer() {
        static Ref<Timer> poll = [] {
            EventLoop::current();  // made first, so that it outlives the timer at exit
            Ref<Timer> t = make<Timer>();
            t->addEventHandler(Timer::kAction, RuntimeCreateDelegate(
                                                   [](std::span<const Value>) {
                                                       answer(false);
                                                       return Value();
                                                   },
                                                   "(  )"));
            return t;
        }();
        return *poll;
    }
};

namespace {

// Opens the device when it is not open; false when nothing can be heard. A machine whose device
// never opened stays silent, so that each sound does not probe the drivers again.
bool ensurePlayback() {
    Output& o = output();
    if (o.forcedSilent || o.shutDown || o.playback == Playback::Absent ||
        o.playback == Playback::Checking)
        return false;
    if (playbackOpen())
        return true;
    if (startDriver(Driver::Playback) && openMixer(kPlaybackFrames)) {
        o.playback = Playback::Available;
        setCloseAt(EventLoop::current().now() + kIdleCloseMs);
        return true;
    }
    stopDriver();  // no half-started driver left behind with threads of its own
    if (o.playback == Playback::Untried)
        o.playback = Playback::Absent;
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
}

// The last resort when SDL cannot start or is missing: without a decoder, accept files that begin
// like a WAV or an MP3 so that sounds still load, and refuse the rest.
bool looksLikeSound(const fs::path& file) {
    unsigned char head[12] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const auto got = static_cast<size_t>(in.gcount());
    if (got >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0)
        return true;
    if (got >= 3 && std::memcmp(head, "ID3", 3) == 0)
        return true;
    return got >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}

uint32_t le32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// A WAV that the mixer reads without fail: the RIFF size is the file's, a "fmt " chunk of plain
// PCM (one or two channels of 8 or 16 bits) comes before a "data" chunk of whole sample frames
// that lies entirely in the file. Anything less regular is left to the mixer to judge.
bool isPlainWav(std::span<const unsigned char> b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0 || uint64_t{le32(b.data() + 4)} + 8 != b.size())
        return false;
    uint16_t blockAlign = 0;
    size_t pos = 12;
    while (pos <= b.size() && b.size() - pos >= 8) {
        const unsigned char* chunk = b.data() + pos;
        const uint64_t size = le32(chunk + 4);
        if (size > b.size() - pos - 8)
            return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16)
                return false;
            const uint16_t tag = le16(chunk + 8);
            const uint16_t channels = le16(chunk + 10);
            const uint32_t rate = le32(chunk + 12);
            const uint32_t byteRate = le32(chunk + 16);
            const uint16_t align = le16(chunk + 20);
            const uint16_t bits = le16(chunk + 22);
            if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
                rate < 1000 || rate > 192000 || align != channels * bits / 8 ||
                byteRate != rate * align)
                return false;
            blockAlign = align;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return blockAlign != 0 && size > 0 && size % blockAlign == 0;
        }
        pos += 8 + size + (size & 1);
    }
    return false;
}

// An MP3 that the mixer reads without fail: nothing but whole MPEG layer III frames of one
// version, sampling rate and channel mode, after an optional ID3v2 tag and before an optional
// ID3v1 tag. Anything less regular is left to the mixer to judge.
bool isPlainMp3(std::span<const unsigned char> b) {
    static constexpr int kKbpsV1[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                        112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int kKbpsV2[16] = {0,  8,  16, 24,  32,  40,  48,  56,
                                        64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr int kRate[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    size_t pos = 0;
    size_t end = b.size();
    if (end >= 3 && std::memcmp(b.data(), "ID3", 3) == 0) {
        if (end < 10 || ((b[6] | b[7] | b[8] | b[9]) & 0x80) != 0)
            return false;
        const size_t size = size_t{b[6]} << 21 | size_t{b[7]} << 14 | size_t{b[8]} << 7 | b[9];
        pos = 10 + size + ((b[5] & 0x10) != 0 ? 10 : 0);
    }
    if (end >= pos + 128 && std::memcmp(b.data() + end - 128, "TAG", 3) == 0)
        end -= 128;
    int frames = 0;
    int format = -1;  // version, rate and channel mode of the first frame
    while (pos < end) {
        if (end - pos < 4)
            return false;
        const unsigned char* h = b.data() + pos;
        const int version = (h[1] >> 3) & 3;
        const int layer = (h[1] >> 1) & 3;
        const int bitrate = h[2] >> 4;
        const int rate = (h[2] >> 2) & 3;
        if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || version == 1 || layer != 1 || bitrate == 0 ||
            bitrate == 15 || rate == 3)
            return false;
        const int thisFormat = version << 4 | rate << 2 | h[3] >> 6;
        if (format >= 0 && thisFormat != format)
            return false;
        format = thisFormat;
        const int kbps = version == 3 ? kKbpsV1[bitrate] : kKbpsV2[bitrate];
        const size_t length =
            static_cast<size_t>((version == 3 ? 144 : 72) * kbps * 1000 / kRate[version][rate]) +
            ((h[2] >> 1) & 1);
        if (length > end - pos)
            return false;
        pos += length;
        ++frames;
    }
    return frames > 0 && pos == end;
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

}  // namespace

Ref<Sound> Sound::Open(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error) || output().shutDown)
        return nullptr;

    // A file of the plain kind that the mixer never refuses is decoded only when it is first
    // heard: a silent machine never decodes it, and SDL is not loaded for it. The others are
    // decoded now, so that a file the mixer refuses opens as nil.
    std::vector<unsigned char> bytes = ReadFileBytes(file);
    Mix_Chunk* chunk = nullptr;
    if (!isPlainWav(bytes) && !isPlainMp3(bytes)) {
        bytes.clear();
        if (beginDecoding()) {
            SDL_RWops* rw = lib().SDL_RWFromFile(file.c_str(), "rb");
            if (rw)
                chunk = lib().Mix_LoadWAV_RW(rw, 1);  // closes rw in every case
            finishDecoding();
            if (!chunk)
                return nullptr;
        } else if (!looksLikeSound(file)) {
            return nullptr;
        }
    }

    int voice = acquireVoice();
    if (voice < 0) {
        if (chunk)
            lib().Mix_FreeChunk(chunk);
        return nullptr;
    }
    return make<Sound>(String(file.stem().string()), chunk, voice, std::move(bytes));
}

Sound::Sound(String name, Mix_Chunk* chunk, int channel, std::vector<unsigned char> encoded)
    : name_(std::move(name)), chunk_(chunk), encoded_(std::move(encoded)), channel_(channel) {}

Sound::~Sound() {
    output().waiting[static_cast<size_t>(channel_)] = nullptr;
    if (playbackOpen())
        lib().Mix_HaltChannel(channel_);
    if (chunk_)
        lib().Mix_FreeChunk(chunk_);
    releaseVoice(channel_);
}

bool Sound::decodeForPlayback() {
    if (chunk_)
        return true;
    if (encoded_.empty())
        return false;
    // The playing mixer decodes it, into the format of every other chunk.
    SDL_RWops* rw = lib().SDL_RWFromConstMem(encoded_.data(), static_cast<int>(encoded_.size()));
    if (rw)
        chunk_ = lib().Mix_LoadWAV_RW(rw, 1);
    std::vector<unsigned char>().swap(encoded_);  // tried once, whatever the outcome
    return chunk_ != nullptr;
}

void Sound::Play() {
    notify(*this, SoundEvent::Played);
    if (!chunk_ && encoded_.empty())
        return;
    Output& o = output();
    if (o.playback == Playback::Untried && !o.forcedSilent && !o.shutDown)
        OutputCheck::start();
    if (o.playback == Playback::Checking) {
        o.waiting[static_cast<size_t>(channel_)] = this;  // starts from its beginning once answered
        return;
    }
    startPlaying();
}

void Sound::startPlaying() {
    if (!ensurePlayback() || !decodeForPlayback() || !ensureChannel(channel_))
        return;
    lib().Mix_HaltChannel(channel_);
    // A sound that the device cannot start now is simply not heard; the game goes on.
    lib().Mix_PlayChannel(channel_, chunk_, 0);
    const int64_t end = EventLoop::current().now() + lengthMs(*chunk_) + kIdleCloseMs;
    setCloseAt(std::max(output().closeAtMs, end));
}

void Sound::Stop() {
    notify(*this, SoundEvent::Stopped);
    output().waiting[static_cast<size_t>(channel_)] = nullptr;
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

void Sound::CheckOutputWith(std::filesystem::path program) {
    outputCheckProgram() = std::move(program);
}

bool Sound::SilentOutput_() {
    const Output& o = output();
    if (o.playback == Playback::Checking)
        OutputCheck::answer(true);
    if (o.playback == Playback::Untried)
        ensurePlayback();  // a probe; the device closes again when it stays idle
    return o.forcedSilent || o.shutDown || o.playback != Playback::Available;
}

void Sound::UseMixerLibrary_(const char* soname) {
    mixerSoname() = soname;
}

bool Sound::DeviceOpen_() {
    return playbackOpen();
}

bool Sound::Playing_() const {
    return playbackOpen() && lib().Mix_Playing(channel_) != 0;
}

}  // namespace rt
