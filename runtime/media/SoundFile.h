#pragma once

#include <filesystem>
#include <span>

// What a sound file's bytes tell before any decoder sees them.
namespace rt::sound_file {

// A WAV that the mixer reads without fail: the RIFF size is the file's, a "fmt " chunk of plain
// PCM (one or two channels of 8 or 16 bits) comes before a "data" chunk of whole sample frames
// that lies entirely in the file. Anything less regular is left to the mixer to judge.
bool IsPlainWav(std::span<const unsigned char> bytes);

// An MP3 that the mixer reads without fail: nothing but whole MPEG layer III frames of one
// version, sampling rate and channel mode, after an optional ID3v2 tag and before an optional
// ID3v1 tag. Anything less regular is left to the mixer to judge.
bool IsPlainMp3(std::span<const unsigned char> bytes);

// The last resort when no decoder can be had: the file begins like a WAV or an MP3.
bool LooksLikeSound(const std::filesystem::path& file);

}  // namespace rt::sound_file
