/*
 * Holds the one set of resource caches and forwards each accessor and each sound release routine
 * to its member there. All state sits in gCaches, so the accessors and TheResourceCaches work on
 * the same objects.
 */
#include "resources/Resources.h"

#include "resources/ResourceCaches.h"

namespace {

ResourceCaches gCaches;

}  // namespace

// Hands out the object itself, not a copy, so assigning to the result resets every cache the
// accessors use.
ResourceCaches& TheResourceCaches() {
    return gCaches;
}

rt::Ref<rt::Sound> Chimes() {
    return gCaches.chimes.get();
}
rt::Ref<rt::Sound> NoSound() {
    return gCaches.noSound.get();
}
rt::Ref<rt::Sound> TypeNameOK() {
    return gCaches.typeNameOK.get();
}
rt::Ref<rt::Sound> Click() {
    return gCaches.click.get();
}
rt::Ref<rt::Sound> Tada() {
    return gCaches.tada.get();
}
rt::Ref<rt::Sound> LevelTwo() {
    return gCaches.levelTwo.get();
}

rt::Ref<rt::Picture> ace_C100() {
    return gCaches.aceC100.get();
}
rt::Ref<rt::Picture> ace_D100() {
    return gCaches.aceD100.get();
}
rt::Ref<rt::Picture> ace_H100() {
    return gCaches.aceH100.get();
}
rt::Ref<rt::Picture> ace_S100() {
    return gCaches.aceS100.get();
}
rt::Ref<rt::Picture> ace_C350() {
    return gCaches.aceC350.get();
}
rt::Ref<rt::Picture> ace_D350() {
    return gCaches.aceD350.get();
}
rt::Ref<rt::Picture> ace_H350() {
    return gCaches.aceH350.get();
}
rt::Ref<rt::Picture> ace_S350() {
    return gCaches.aceS350.get();
}
rt::Ref<rt::Picture> MFLogo922() {
    return gCaches.mfLogo922.get();
}

// Once the sound has been requested, Chimes() returns nil after this. Called before any request it
// changes nothing, and a later Chimes() still opens the file. The other five routines behave
// alike.
void Chimes_permaSound_Exit_() {
    gCaches.chimes.permaSoundExit();
}
void NoSound_permaSound_Exit_() {
    gCaches.noSound.permaSoundExit();
}
void TypeNameOK_permaSound_Exit_() {
    gCaches.typeNameOK.permaSoundExit();
}
void Click_permaSound_Exit_() {
    gCaches.click.permaSoundExit();
}
void Tada_permaSound_Exit_() {
    gCaches.tada.permaSoundExit();
}
void LevelTwo_permaSound_Exit_() {
    gCaches.levelTwo.permaSoundExit();
}
