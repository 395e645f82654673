#pragma once

#include "resources/PictureResource.h"
#include "resources/SoundResource.h"

// The fifteen caches behind the accessors of Resources.h, one per resource file. Program code
// goes through the accessors; a test that must start from a fresh process's state assigns a new
// ResourceCaches to TheResourceCaches().
struct ResourceCaches {
    SoundResource chimes{"Chimes.mp3"};
    SoundResource noSound{"NoSound.wav"};
    SoundResource typeNameOK{"TypeNameOK.mp3"};
    SoundResource click{"Click.mp3"};
    SoundResource tada{"Tada.mp3"};
    SoundResource levelTwo{"LevelTwo.mp3"};

    PictureResource aceC100{"ace_C100.png"};
    PictureResource aceD100{"ace_D100.png"};
    PictureResource aceH100{"ace_H100.png"};
    PictureResource aceS100{"ace_S100.png"};
    PictureResource aceC350{"ace_C350.png"};
    PictureResource aceD350{"ace_D350.png"};
    PictureResource aceH350{"ace_H350.png"};
    PictureResource aceS350{"ace_S350.png"};
    PictureResource mfLogo922{"MFLogo922.png"};
};

ResourceCaches& TheResourceCaches();
