/*
 * Holds the program's sound and picture caches and gives each an accessor function. Constructing a
 * cache only stores its file name, so no file is opened until an accessor is first called. Static
 * teardown empties the sound caches one by one through the _Exit_ functions; the pictures have no
 * such function and stay cached.
 */
#include "app/Resources.h"

#include "app/PictureResource.h"
#include "app/SoundResource.h"

namespace {

// The caches keep only a view of the name, which is valid here because string literals last as
// long as the process.
SoundResource gChimes("Chimes.mp3");
SoundResource gNoSound("NoSound.wav");
SoundResource gTypeNameOK("TypeNameOK.mp3");
SoundResource gClick("Click.mp3");
SoundResource gTada("Tada.mp3");
SoundResource gLevelTwo("LevelTwo.mp3");

PictureResource gAceC100("ace_C100.png");
PictureResource gAceD100("ace_D100.png");
PictureResource gAceH100("ace_H100.png");
PictureResource gAceS100("ace_S100.png");
PictureResource gAceC350("ace_C350.png");
PictureResource gAceD350("ace_D350.png");
PictureResource gAceH350("ace_H350.png");
PictureResource gAceS350("ace_S350.png");
PictureResource gMFLogo922("MFLogo922.png");

}  // namespace

rt::Ref<rt::Sound> Chimes() {
    return gChimes.get();
}
rt::Ref<rt::Sound> NoSound() {
    return gNoSound.get();
}
rt::Ref<rt::Sound> TypeNameOK() {
    return gTypeNameOK.get();
}
rt::Ref<rt::Sound> Click() {
    return gClick.get();
}
rt::Ref<rt::Sound> Tada() {
    return gTada.get();
}
rt::Ref<rt::Sound> LevelTwo() {
    return gLevelTwo.get();
}

rt::Ref<rt::Picture> ace_C100() {
    return gAceC100.get();
}
rt::Ref<rt::Picture> ace_D100() {
    return gAceD100.get();
}
rt::Ref<rt::Picture> ace_H100() {
    return gAceH100.get();
}
rt::Ref<rt::Picture> ace_S100() {
    return gAceS100.get();
}
rt::Ref<rt::Picture> ace_C350() {
    return gAceC350.get();
}
rt::Ref<rt::Picture> ace_D350() {
    return gAceD350.get();
}
rt::Ref<rt::Picture> ace_H350() {
    return gAceH350.get();
}
rt::Ref<rt::Picture> ace_S350() {
    return gAceS350.get();
}
rt::Ref<rt::Picture> MFLogo922() {
    return gMFLogo922.get();
}

// The cache stays marked as tried, so after this call Chimes() returns nil instead of opening the
// file again.
void Chimes_permaSound_Exit_() {
    gChimes.permaSoundExit();
}
void NoSound_permaSound_Exit_() {
    gNoSound.permaSoundExit();
}
void TypeNameOK_permaSound_Exit_() {
    gTypeNameOK.permaSoundExit();
}
void Click_permaSound_Exit_() {
    gClick.permaSoundExit();
}
void Tada_permaSound_Exit_() {
    gTada.permaSoundExit();
}
void LevelTwo_permaSound_Exit_() {
    gLevelTwo.permaSoundExit();
}

// Both lists are written out by hand: a cache added above must be added here too, or its state
// carries over from one test to the next.
void ResetResourceCaches_() {
    for (SoundResource* s : {&gChimes, &gNoSound, &gTypeNameOK, &gClick, &gTada, &gLevelTwo})
        s->resetForTesting();
    for (PictureResource* p : {&gAceC100, &gAceD100, &gAceH100, &gAceS100, &gAceC350, &gAceD350,
                               &gAceH350, &gAceS350, &gMFLogo922})
        p->resetForTesting();
}
