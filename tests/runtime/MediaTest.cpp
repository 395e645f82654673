// File locations, the resource folder, sounds and pictures. Every fixture file is written by the
// test itself, so nothing here depends on the shipped resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "runtime/core/FolderItem.h"
#include "runtime/media/Picture.h"
#include "runtime/media/Sound.h"
#include "runtime/testing/SoundTesting.h"
#include "runtime/ui/Clock.h"
#include "runtime/ui/EventLoop.h"

namespace {

using namespace rt;
namespace fs = std::filesystem;

using Bytes = std::string;

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "verbalune-media-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    fs::path write(const std::string& name, const Bytes& bytes) const {
        fs::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

  private:
    fs::path path_;
};

void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(Bytes& b, uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}

// A short mono 16-bit PCM WAV of silence.
Bytes wavBytes(uint32_t samples = 400) {
    Bytes b = "RIFF";
    put32(b, 36 + samples * 2);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, 8000);
    put32(b, 16000);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, samples * 2);
    b += Bytes(samples * 2, '\0');
    return b;
}

// Twenty MPEG-1 layer III frames (128 kbit/s, 44.1 kHz) whose side information is all zero:
// a decoder reads them as silence.
Bytes mp3Bytes() {
    Bytes b;
    for (int frame = 0; frame < 20; ++frame) {
        b += "\xFF\xFB\x90";
        b += '\0';
        b += Bytes(413, '\0');
    }
    return b;
}

Bytes pngBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(data.constData(), static_cast<size_t>(data.size()));
}

Bytes noise(size_t size) {
    Bytes b;
    uint32_t x = 12345;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1103515245 + 12345;
        b += static_cast<char>(x >> 24);
    }
    return b;
}

struct Heard {
    std::string name;
    SoundEvent event;
    bool operator==(const Heard&) const = default;
};

class SoundTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { rt::testing::UseSilentSoundOutput(); }
    void SetUp() override {
        rt::testing::ObserveSounds([this](const Sound& s, SoundEvent e) {
            heard.push_back({s.name().str(), e});
        });
    }
    void TearDown() override { rt::testing::ObserveSounds(nullptr); }

    TempDir dir;
    std::vector<Heard> heard;
};

TEST_F(SoundTest, WavAndMp3OpenNamedAfterTheirFile) {
    Ref<Sound> click = make<FolderItem>(dir.write("Click.mp3", mp3Bytes()))->OpenAsSound();
    Ref<Sound> no = make<FolderItem>(dir.write("NoSound.wav", wavBytes()))->OpenAsSound();
    ASSERT_TRUE(click);
    ASSERT_TRUE(no);
    EXPECT_EQ(click->name(), "Click");
    EXPECT_EQ(no->name(), "NoSound");
    EXPECT_TRUE(rt::testing::SoundOutputSilent());

    click->Play();
    click->Play();  // a restart, heard as a second start
    no->Play();
    click->Stop();
    std::vector<Heard> expected{{"Click", SoundEvent::Played},
                                {"Click", SoundEvent::Played},
                                {"NoSound", SoundEvent::Played},
                                {"Click", SoundEvent::Stopped}};
    EXPECT_EQ(heard, expected);
}

// A file that cannot be loaded still gives a sound, one that nobody hears: its Play and Stop do
// nothing, and standard error names the file once, however often it is opened.
TEST_F(SoundTest, BadSoundFilesOpenSilentAndAreNamedOnce) {
    Bytes wav = wavBytes();
    fs::create_directory(dir.path() / "Folder.wav");
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty.wav", ""},
        {"noise.mp3", noise(4000)},
        {"text.wav", "RIFF but not really a sound file\n"},
        {"header-only.wav", wav.substr(0, 30)},
        {"id3-then-text.mp3", "ID3\x03" + Bytes(6, '\0') + "no frames follow the tag at all"},
        {"picture.mp3", pngBytes(4, 4)},
        // A chunk of odd length ends the file, and no data chunk came before it.
        {"odd-chunk.wav",
         "RIFF" + Bytes("\x0f\x00\x00\x00", 4) + "WAVEjunk" + Bytes("\x03\x00\x00\x00", 4) + "abc"},
    };
    std::vector<fs::path> files = {dir.path() / "missing.mp3", dir.path() / "Folder.wav"};
    for (const auto& [name, bytes] : cases) files.push_back(dir.write(name, bytes));

    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        ::testing::internal::CaptureStderr();
        Ref<Sound> sound = make<FolderItem>(file)->OpenAsSound();
        Ref<Sound> again = Sound::Open(file);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(sound);
        ASSERT_TRUE(again);
        EXPECT_FALSE(rt::testing::SoundLoaded(*sound));
        EXPECT_EQ(sound->name().str(), file.stem().string());
        sound->Play();
        sound->Stop();
        EXPECT_TRUE(heard.empty());
        // The decoder may add notes of its own about a broken file; this system's line is one.
        const std::string line = "Sound \"" + file.string() + "\" cannot be loaded";
        const size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << said;
        EXPECT_EQ(said.find("Sound \"", at + 1), std::string::npos) << said;
    }
    Ref<Sound> good = Sound::Open(dir.write("good.wav", wav));
    EXPECT_TRUE(rt::testing::SoundLoaded(*good));
}

bool SdlMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libSDL2") != std::string::npos)
            return true;
    return false;
}

// Processes of their own, so that the audio output is chosen afresh: with a driver that does not
// exist, or without the mixer library, sounds must still open and play without harm (unheard),
// a file that is no sound is still told apart, SDL does not stay in the process, and the exit is
// clean.
TEST(NoAudioDeviceDeathTest, SoundsStillOpenAndPlay) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    fs::path wav = dir.write("Tada.wav", wavBytes());
    fs::path mp3 = dir.write("Chimes.mp3", mp3Bytes());
    fs::path bad = dir.write("Broken.wav", noise(300));
    struct Case {
        const char* name;
        void (*setUp)();
    };
    const Case cases[] = {
        {"no such driver", [] { setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1); }},
        {"no mixer library",
         [] { rt::testing::UseMixerLibrary("libverbalune-no-such-mixer.so.0"); }},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                c.setUp();
                Ref<Sound> a = Sound::Open(wav);
                Ref<Sound> b = Sound::Open(mp3);
                bool ok = rt::testing::SoundLoaded(*a) && rt::testing::SoundLoaded(*b) &&
                          !rt::testing::SoundLoaded(*Sound::Open(bad));
                a->Play();
                b->Play();
                a->Stop();
                // Nothing will be heard: the mixer's libraries are given back.
                ok = ok && rt::testing::SoundOutputSilent() && !rt::testing::AudioDeviceOpen() &&
                     !rt::testing::MixerLoaded() && !SdlMapped();
                // This process made its own copy of the fixture files (the test ran afresh in it).
                fs::remove_all(dir.path());
                std::exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << c.name;
    }
    GTEST_FLAG_SET(death_test_style, style);
}

// The device on SDL's dummy driver, in a process of its own (no forced silence) on the virtual
// clock: opening a sound only decodes; the device opens at a Play and closes once nothing has
// played for two seconds; sounds opened before play again after it reopens, on voices past the
// mixer's default eight channels. Starting SDL leaves SIGTERM to the system.
std::string IdleDeviceScenario(const fs::path& shortWav, const fs::path& longWav) {
    VirtualClock clock;
    EventLoop::current().setClock(&clock);
    std::vector<Ref<Sound>> clicks;
    for (int i = 0; i < 8; ++i) clicks.push_back(Sound::Open(shortWav));
    Ref<Sound> tune = Sound::Open(longWav);  // the ninth voice
    if (!tune || !clicks.back())
        return "the sounds did not open";
    if (rt::testing::AudioDeviceOpen())
        return "opening a sound opened the device";

    clicks[0]->Play();
    clicks[0]->Stop();
    clock.advance(1999);
    if (!rt::testing::AudioDeviceOpen())
        return "the device closed before two quiet seconds";
    clock.advance(1);
    if (rt::testing::AudioDeviceOpen())
        return "the device stayed open after two quiet seconds";

    tune->Play();
    if (!rt::testing::SoundPlaying(*tune))
        return "the ninth voice is not heard on the reopened device";
    clock.advance(30000);  // virtual time; on the device the tune has only begun
    if (!rt::testing::AudioDeviceOpen())
        return "the device closed while a sound was playing";
    tune->Stop();
    clock.advance(2000);
    if (rt::testing::AudioDeviceOpen())
        return "the device stayed open after the last sound stopped";
    tune->Play();
    if (!rt::testing::SoundPlaying(*tune))
        return "a sound decoded before the device closed does not play after it reopens";

    struct sigaction term {};
    sigaction(SIGTERM, nullptr, &term);
    if (term.sa_handler != SIG_DFL)
        return "SDL took over SIGTERM";
    EventLoop::current().setClock(nullptr);
    return "";
}

// Runs `scenario` in a process of its own (SDL and the audio device are the process's), which
// passes when it reports no failure; `dir` goes with the child, whose exit skips its destructor.
template <class Scenario>
void ExpectScenarioPasses(const TempDir& dir, Scenario scenario) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string failure = scenario();
            fs::remove_all(dir.path());
            std::fputs(failure.c_str(), stderr);
            // Without the exit handlers: the leak checker of a sanitizer build would report what
            // the unloaded sound libraries never freed, on the standard error this test reads.
            std::_Exit(failure.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "^$");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(AudioDeviceDeathTest, OpensToPlayAndClosesWhenIdle) {
    TempDir dir;
    fs::path shortWav = dir.write("Click.wav", wavBytes());
    fs::path longWav = dir.write("Tune.wav", wavBytes(8000 * 10));
    ExpectScenarioPasses(dir, [&] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return IdleDeviceScenario(shortWav, longWav);
    });
}

// The device on ALSA, in a process of its own: on a machine without a sound card the attempt
// must leave standard error empty (libasound prints a line for every failed lookup of a card by
// default); on one with a card the sound plays. Either way the sound is asked for and the
// program goes on.
TEST(AudioDeviceDeathTest, TheSoundLibrariesKeepQuiet) {
    TempDir dir;
    fs::path click = dir.write("Click.wav", wavBytes());
    ExpectScenarioPasses(dir, [&] {
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        Ref<Sound> sound = Sound::Open(click);
        sound->Play();
        return rt::testing::SoundOutputSilent() == rt::testing::AudioDeviceOpen()
                   ? "the output is both or neither"
                   : "";
    });
}

TEST(Picture, PngOpensWithItsSize) {
    TempDir dir;
    Ref<Picture> picture =
        make<FolderItem>(dir.write("MFLogo922.png", pngBytes(7, 3)))->OpenAsPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 7);
    EXPECT_EQ(picture->Height(), 3);
    EXPECT_TRUE(picture->pixels().opaque);
    EXPECT_EQ(picture->pixels().at(6, 2), 0xFFFF0000u);
}

TEST(Picture, BadPictureFilesOpenAsNil) {
    TempDir dir;
    Bytes png = pngBytes(16, 16);
    fs::create_directory(dir.path() / "Folder.png");
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty.png", ""},
        {"noise.png", noise(2000)},
        {"text.png", "\x89PNG but then only text\n"},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"sound.png", wavBytes()},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(make<FolderItem>(dir.write(name, bytes))->OpenAsPicture()) << name;
    EXPECT_FALSE(make<FolderItem>(dir.path() / "missing.png")->OpenAsPicture());
    EXPECT_FALSE(make<FolderItem>(dir.path() / "Folder.png")->OpenAsPicture());
}

// Every kind of PNG decodes to the pixels that Qt draws for it (Qt's own decoding, premultiplied):
// the presenter draws the buffer as it stands, so a picture looks as it did when Qt decoded it.
TEST(Picture, EveryKindOfPngDecodesAsQtDrawsIt) {
    TempDir dir;
    QImage rgb(13, 7, QImage::Format_RGB32);
    QImage argb(13, 7, QImage::Format_ARGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) {
            rgb.setPixel(x, y, qRgb(x * 19, y * 36, (x * y) % 256));
            argb.setPixel(x, y, qRgba(x * 19, y * 36, 200, (x + y) * 12));
        }
    argb.setDotsPerMeterX(5000);
    QImage titled = rgb;
    titled.setText(QStringLiteral("Title"), QStringLiteral("a text chunk"));
    QImage clear = argb.convertToFormat(QImage::Format_Indexed8);

    struct Case {
        const char* name;
        QImage image;
        bool opaque;
        int tolerance;  // 16-bit channels round to 8 bits in either decoder's own way
    };
    const Case cases[] = {
        {"rgb.png", rgb, true, 0},
        {"argb.png", argb, false, 0},
        {"grey.png", rgb.convertToFormat(QImage::Format_Grayscale8), true, 0},
        {"palette.png", rgb.convertToFormat(QImage::Format_Indexed8), true, 0},
        {"palette-alpha.png", clear, false, 0},
        {"deep.png", argb.convertToFormat(QImage::Format_RGBA64), false, 1},
        {"titled.png", titled, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir.path() / c.name;
        ASSERT_TRUE(c.image.save(QString::fromStdString(file.string()), "PNG"));
        const QImage qt = QImageReader(QString::fromStdString(file.string()))
                              .read()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        Ref<Picture> picture = make<FolderItem>(file)->OpenAsPicture();
        ASSERT_TRUE(picture);
        const PixelBuffer& pixels = picture->pixels();
        ASSERT_EQ(pixels.width, qt.width());
        ASSERT_EQ(pixels.height, qt.height());
        EXPECT_EQ(pixels.opaque, c.opaque);
        int worst = 0;
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x) {
                const uint32_t want = reinterpret_cast<const uint32_t*>(qt.constScanLine(y))[x];
                const uint32_t got = pixels.at(x, y);
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((want >> shift) & 0xFF) -
                                                     static_cast<int>((got >> shift) & 0xFF)));
            }
        EXPECT_LE(worst, c.tolerance);
    }
}

TEST(FolderItem, ChildParentAndExistence) {
    TempDir dir;
    dir.write("db4.sqlite", "x");
    auto folder = make<FolderItem>(dir.path());
    Ref<FolderItem> file = folder->Child("db4.sqlite");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Exists());
    EXPECT_FALSE(file->Directory());
    EXPECT_EQ(file->Name(), "db4.sqlite");
    EXPECT_EQ(file->NativePath().str(), (dir.path() / "db4.sqlite").string());
    EXPECT_EQ(file->Parent()->NativePath().str(), dir.path().string());

    Ref<FolderItem> absent = folder->Child("Tada.mp3");
    ASSERT_TRUE(absent);  // a location, whether or not anything is there
    EXPECT_FALSE(absent->Exists());

    // A child never leaves its folder.
    for (const char* name : {"", ".", "..", "a/b", "../db4.sqlite", "/etc"})
        EXPECT_FALSE(folder->Child(name)) << name;
    EXPECT_FALSE(make<FolderItem>("/")->Parent());
    EXPECT_EQ(make<FolderItem>(dir.path() / "a" / ".." / "b/")->NativePath().str(),
              (dir.path() / "b").string());
}

class ExecutableFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir.path() / "bin");
        SetExecutableFolder_(dir.path() / "bin");
    }
    void TearDown() override { SetExecutableFolder_({}); }
    TempDir dir;
};

TEST_F(ExecutableFolderTest, RelativeNamesResolveInTheExecutablesFolder) {
    Ref<FolderItem> db = GetFolderItem("db4.sqlite");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->NativePath().str(), (dir.path() / "bin" / "db4.sqlite").string());
    EXPECT_EQ(GetFolderItem("db4.sqlite")->NativePath(), db->NativePath());  // same every time
    EXPECT_EQ(GetFolderItem("/tmp/x.sqlite")->NativePath().str(), "/tmp/x.sqlite");
    EXPECT_EQ(ExecutableFile_()->Parent()->NativePath().str(), (dir.path() / "bin").string());
    EXPECT_FALSE(GetFolderItem(""));
    EXPECT_FALSE(GetFolderItem("db4.sqlite", 7));
    EXPECT_FALSE(GetFolderItem(String(std::string_view("a\0b", 3))));
}

TEST_F(ExecutableFolderTest, ResourceFolderBesideTheExecutablesFolder) {
    EXPECT_FALSE(GetApplicationBundleResources_());
    dir.write("Resources", "a file, not a folder");
    EXPECT_FALSE(GetApplicationBundleResources_());
    fs::remove(dir.path() / "Resources");
    fs::create_directory(dir.path() / "Resources");
    dir.write("Resources/Click.wav", wavBytes());

    Ref<FolderItem> resources = GetApplicationBundleResources_();
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->NativePath().str(), (dir.path() / "Resources").string());
    rt::testing::UseSilentSoundOutput();
    EXPECT_TRUE(resources->Child("Click.wav")->OpenAsSound());
}

}  // namespace
