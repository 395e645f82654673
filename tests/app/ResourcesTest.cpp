#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramFolder.h"
#include "app/Resources.h"
#include "runtime/testing/Harness.h"

namespace {

struct SoundAccessor {
    const char* file;
    rt::Ref<rt::Sound> (*get)();
};
const SoundAccessor kSounds[] = {
    {"Chimes.mp3", &Chimes}, {"NoSound.wav", &NoSound}, {"TypeNameOK.mp3", &TypeNameOK},
    {"Click.mp3", &Click},   {"Tada.mp3", &Tada},       {"LevelTwo.mp3", &LevelTwo}};

struct PictureAccessor {
    const char* file;
    rt::Ref<rt::Picture> (*get)();
};
const PictureAccessor kPictures[] = {
    {"ace_C100.png", &ace_C100}, {"ace_D100.png", &ace_D100}, {"ace_H100.png", &ace_H100},
    {"ace_S100.png", &ace_S100}, {"ace_C350.png", &ace_C350}, {"ace_D350.png", &ace_D350},
    {"ace_H350.png", &ace_H350}, {"ace_S350.png", &ace_S350}, {"MFLogo922.png", &MFLogo922}};

class ResourcesTest : public ::testing::Test {
  protected:
    rt::testing::Harness harness;
    ProgramFolder folder;
};

TEST_F(ResourcesTest, EachAccessorOpensItsOwnFileOnceAndKeepsIt) {
    for (const SoundAccessor& s : kSounds) {
        rt::Ref<rt::Sound> first = s.get();
        ASSERT_TRUE(first) << s.file;
        EXPECT_EQ(first->name().str(), std::filesystem::path(s.file).stem().string());
        std::filesystem::remove(folder.resources() / s.file);
        EXPECT_EQ(s.get().get(), first.get()) << s.file;  // the file is not touched again
    }
    for (const PictureAccessor& p : kPictures) {
        folder.writePicture(p.file, 5, 7);
        rt::Ref<rt::Picture> first = p.get();
        ASSERT_TRUE(first) << p.file;
        EXPECT_EQ(first->Width(), 5);
        std::filesystem::remove(folder.resources() / p.file);
        EXPECT_EQ(p.get().get(), first.get()) << p.file;
    }
}

TEST_F(ResourcesTest, ASoundThatFailedToOpenStaysMissingAfterItsFileIsPutBack) {
    folder.writeGarbage("Tada.mp3");
    EXPECT_FALSE(Tada());
    folder.writeSound("Tada.mp3");
    EXPECT_FALSE(Tada());
    EXPECT_FALSE(Tada());
    EXPECT_TRUE(Click());  // the other sounds are not affected
}

TEST_F(ResourcesTest, APictureThatFailedToOpenIsTriedAgainUntilItOpens) {
    folder.writeGarbage("ace_D350.png");
    EXPECT_FALSE(ace_D350());
    EXPECT_FALSE(ace_D350());
    folder.writePicture("ace_D350.png");
    rt::Ref<rt::Picture> loaded = ace_D350();
    ASSERT_TRUE(loaded);
    folder.writeGarbage("ace_D350.png");
    EXPECT_EQ(ace_D350().get(), loaded.get());
}

// The banner may be decoded ahead on a thread of its own. The picture that opens is the one that
// opens without; one the prefetch could not decode is opened at its first use, and is tried again
// while it fails, as ever.
TEST_F(ResourcesTest, APrefetchedBannerOpensAsItWouldWithout) {
    folder.writePicture("MFLogo922.png", 9, 4);
    PrefetchFirstWindowPictures_();
    rt::Ref<rt::Picture> banner = MFLogo922();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->image(), rt::Picture::Decode(folder.resources() / "MFLogo922.png"));
    EXPECT_EQ(MFLogo922().get(), banner.get());

    ResetResourceCaches_();
    folder.writeGarbage("MFLogo922.png");
    PrefetchFirstWindowPictures_();
    EXPECT_FALSE(MFLogo922());
    folder.writePicture("MFLogo922.png", 3, 2);
    ASSERT_TRUE(MFLogo922());
    EXPECT_EQ(MFLogo922()->Width(), 3);

    ResetResourceCaches_();
    folder.removeResources();
    PrefetchFirstWindowPictures_();
    EXPECT_NO_THROW(EXPECT_FALSE(MFLogo922()));
}

TEST_F(ResourcesTest, WithoutAResourceFolderEveryAccessorGivesNilWithoutRaising) {
    folder.removeResources();
    for (const SoundAccessor& s : kSounds) EXPECT_NO_THROW(EXPECT_FALSE(s.get()) << s.file);
    for (const PictureAccessor& p : kPictures) EXPECT_NO_THROW(EXPECT_FALSE(p.get()) << p.file);

    // Once the folder is back, pictures look again and open; sounds never look again.
    folder.restoreResources();
    for (const SoundAccessor& s : kSounds) EXPECT_FALSE(s.get()) << s.file;
    for (const PictureAccessor& p : kPictures) EXPECT_TRUE(p.get()) << p.file;
}

TEST_F(ResourcesTest, TheSoundReleaseEmptiesTheCacheForGood) {
    rt::Ref<rt::Sound> held = Click();
    ASSERT_TRUE(held);
    Click_permaSound_Exit_();
    EXPECT_FALSE(Click());
    EXPECT_EQ(held->referenceCount(), 1);  // only this test holds it now
}

}  // namespace
