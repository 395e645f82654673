/*
 * Opens one sound from the resource folder on the first request and answers later ones from the
 * cache.
 */
#include "app/SoundResource.h"

#include <utility>

#include "runtime/media/FolderItem.h"

rt::Ref<rt::Sound> SoundResource::get() {
    if (!loaded_) {
        loaded_ = true;
        rt::Ref<rt::FolderItem> folder = rt::GetApplicationBundleResources_();
        if (folder) {
            rt::Ref<rt::FolderItem> item = folder->Child(rt::String(fileName_));
            if (!item)
                rt::RaiseNilObjectException();
            permaSound_ = item->OpenAsSound();
        }
    }
    return permaSound_;
}

void SoundResource::permaSoundExit() {
    rt::Ref<rt::Sound> old = std::exchange(permaSound_, nullptr);
    old.reset();
}

void SoundResource::resetForTesting() {
    // Dropping the sound does not clear the flag; without the next line get() would keep returning
    // nil.
    permaSoundExit();
    loaded_ = false;
}
