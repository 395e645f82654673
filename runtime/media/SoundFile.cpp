/*
 * Judges a sound from its bytes alone, without a decoder. Two strict checks walk the whole
 * structure, moving an offset by the length that each chunk or frame declares and refusing a
 * length that runs past the end. The third reads only the first twelve bytes and accepts far more.
 * Nothing is shared between calls, and a false from a strict check means only that the file is not
 * proven regular.
 */
#include "runtime/media/SoundFile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace rt::sound_file {

namespace {

// Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would overflow
// at << 24.
uint32_t le32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

bool LooksLikeSound(const std::filesystem::path& file) {
    unsigned char head[12] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // A missing or short file leaves a small count, so every test below asks for its bytes first.
    const auto got = static_cast<size_t>(in.gcount());
    if (got >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0)
        return true;
    if (got >= 3 && std::memcmp(head, "ID3", 3) == 0)
        return true;
    return got >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}

bool IsPlainWav(std::span<const unsigned char> b) {
    // The stored size leaves out the first eight bytes: a 44-byte file must say 36. The sum is
    // 64-bit so that a huge size cannot wrap.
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
            // For two channels of 16 bits at 44100, align must be 4 and byteRate 176400.
            if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
                rate < 1000 || rate > 192000 || align != channels * bits / 8 ||
                byteRate != rate * align)
                return false;
            blockAlign = align;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A zero blockAlign means that no "fmt " chunk came first. Chunks after this one are
            // not examined.
            return blockAlign != 0 && size > 0 && size % blockAlign == 0;
        }
        // An odd chunk is followed by a pad byte. If the file lacks it, pos ends one past the
        // size, which the loop tests before subtracting.
        pos += 8 + size + (size & 1);
    }
    return false;
}

bool IsPlainMp3(std::span<const unsigned char> b) {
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
        // Seven bits count in each byte: 0, 0, 2, 1 gives 257. A tag longer than the file leaves
        // no frames, hence false.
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
        // These refusals also protect the table lookups below: version 1 has rates of zero to
        // divide by, and rate 3 has no column.
        if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || version == 1 || layer != 1 || bitrate == 0 ||
            bitrate == 15 || rate == 3)
            return false;
        const int thisFormat = version << 4 | rate << 2 | h[3] >> 6;
        if (format >= 0 && thisFormat != format)
            return false;
        format = thisFormat;
        const int kbps = version == 3 ? kKbpsV1[bitrate] : kKbpsV2[bitrate];
        // Version 3 at 128 kbps and 44100 Hz gives 417 bytes, or 418 with the padding bit.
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

}  // namespace rt::sound_file
