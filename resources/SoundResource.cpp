#include "resources/SoundResource.h"

#include <utility>

#include "runtime/core/FolderItem.h"

rt::Ref<rt::Sound> SoundResource::get() {
    if (!loaded_) {
        loaded_ = true;
        rt::Ref<rt::FolderItem> folder = rt::GetApplicationBundleResources_();
        if (folder) {
            rt::Ref<rt::FolderItem> item = folder->Child(rt::String(fileName_));
            if (!item)
                rt::RaiseNilObjectException();
            permaSound_ = item->OpenAsSound();
        } else {
            // Without the resource folder the sound is as missing as its file: it plays as
            // silence, and the message names the place where the file was looked for.
            permaSound_ = rt::Sound::Open(missingFolderPlace());
        }
    }
    return permaSound_;
}

std::filesystem::path SoundResource::missingFolderPlace() const {
    // The resource folder's own rule: "Resources" beside the executable's folder.
    rt::Ref<rt::FolderItem> exe = rt::ExecutableFile_();
    const std::filesystem::path file(fileName_);
    return exe ? exe->path().parent_path().parent_path() / "Resources" / file : file;
}

void SoundResource::permaSoundExit() {
    rt::Ref<rt::Sound> old = std::exchange(permaSound_, nullptr);
    old.reset();
}
