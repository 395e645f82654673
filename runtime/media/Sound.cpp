#include "runtime/media/Sound.h"

#include <cstdio>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "runtime/core/FolderItem.h"
#include "runtime/media/SoundFile.h"
#include "runtime/media/SoundOutput.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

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

Ref<Sound> FolderItem::OpenAsSound() const {
    return Sound::Open(path());
}

Ref<Sound> Sound::Open(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return unloadable(file, fs::exists(file, error) ? "not a file" : "no such file");
    if (sound_output::ShutDown())
        return make<Sound>(String(file.stem().string()), nullptr, -1);

    // A file of the plain kind that the mixer never refuses is decoded only when it is first
    // heard: a silent machine never decodes it, and SDL is not loaded for it. The others are
    // decoded now, so that a file the mixer refuses is known at once.
    std::vector<unsigned char> bytes = ReadFileBytes(file);
    if (bytes.empty())
        return unloadable(file, "empty or unreadable");
    Mix_Chunk* chunk = nullptr;
    if (!sound_file::IsPlainWav(bytes) && !sound_file::IsPlainMp3(bytes)) {
        if (sound_output::BeginDecoding()) {
            chunk = sound_output::Decode(bytes);
            sound_output::FinishDecoding();
            if (!chunk)
                return unloadable(file, "not a sound that can be decoded");
        } else if (!sound_file::LooksLikeSound(file)) {
            return unloadable(file, "not a sound file");
        }
        std::vector<unsigned char>().swap(bytes);
    }

    const int voice = sound_output::AcquireVoice();
    if (voice < 0) {
        if (chunk)
            sound_output::FreeChunk(chunk);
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
    sound_output::Silence(channel_);
    if (chunk_)
        sound_output::FreeChunk(chunk_);
    sound_output::ReleaseVoice(channel_);
}

bool Sound::decodeForPlayback() {
    if (chunk_)
        return true;
    if (encoded_.empty())
        return false;
    // The playing mixer decodes it, into the format of every other chunk.
    chunk_ = sound_output::Decode(encoded_);
    std::vector<unsigned char>().swap(encoded_);  // tried once, whatever the outcome
    return chunk_ != nullptr;
}

void Sound::Play() {
    if (!loaded_)
        return;
    sound_output::Announce(*this, SoundEvent::Played);
    if (!chunk_ && encoded_.empty())
        return;
    if (!sound_output::ReadyToPlay(channel_) || !decodeForPlayback())
        return;
    sound_output::Start(channel_, chunk_);
}

void Sound::Stop() {
    if (!loaded_)
        return;
    sound_output::Announce(*this, SoundEvent::Stopped);
    sound_output::Halt(channel_);
}

}  // namespace rt
