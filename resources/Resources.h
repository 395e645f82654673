#pragma once

#include "runtime/core/Object.h"
#include "runtime/media/Picture.h"
#include "runtime/media/Sound.h"

// The game's sounds and pictures, each reached through the accessor that bears its file's base
// name ("Click" for "Click.mp3"); nothing else names a resource file. Every accessor opens its
// file from the resource folder on first use and keeps the result, and the caller receives a
// reference of its own. With no resource folder an accessor returns nil without raising.
//
// Sounds are opened at most once, whatever the outcome; pictures are tried again while they are
// missing. Static teardown releases the six sounds; the pictures stay until the process ends.

rt::Ref<rt::Sound> Chimes();
rt::Ref<rt::Sound> NoSound();
rt::Ref<rt::Sound> TypeNameOK();
rt::Ref<rt::Sound> Click();
rt::Ref<rt::Sound> Tada();
rt::Ref<rt::Sound> LevelTwo();

rt::Ref<rt::Picture> ace_C100();
rt::Ref<rt::Picture> ace_D100();
rt::Ref<rt::Picture> ace_H100();
rt::Ref<rt::Picture> ace_S100();
rt::Ref<rt::Picture> ace_C350();
rt::Ref<rt::Picture> ace_D350();
rt::Ref<rt::Picture> ace_H350();
rt::Ref<rt::Picture> ace_S350();
rt::Ref<rt::Picture> MFLogo922();

// The release routines of the sound caches (the platform's "Chimes.permaSound.__Exit" and so
// on): each empties its cache and drops the sound, leaving it marked as tried.
void Chimes_permaSound_Exit_();
void NoSound_permaSound_Exit_();
void TypeNameOK_permaSound_Exit_();
void Click_permaSound_Exit_();
void Tada_permaSound_Exit_();
void LevelTwo_permaSound_Exit_();
