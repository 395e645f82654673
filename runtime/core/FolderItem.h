#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"

namespace rt {

class Picture;
class Sound;

// A location in the file system, which may or may not exist. The path is always absolute:
// relative names are resolved in the folder of the executable when the item is made.
class FolderItem : public Object {
  public:
    explicit FolderItem(std::filesystem::path path);

    // The item for `name` inside this folder, whether or not it exists. Nil when the name is
    // not a plain file name (empty, ".", "..", or containing '/' or a NUL), so a child can
    // never point outside its folder.
    Ref<FolderItem> Child(const String& name) const;
    // The folder that holds this item; nil for the root.
    Ref<FolderItem> Parent() const;

    bool Exists() const;     // false also when the item cannot be examined
    bool Directory() const;  // true for an existing folder
    String Name() const;     // the last path component ("Click.mp3")
    String NativePath() const;

    // The opening operations belong to the media code that decodes the file (Sound.cpp,
    // Picture.cpp), so that this class, which the database uses too, needs no decoder.

    // The file as a sound (Sound::Open): one that plays as silence when the file is missing,
    // unreadable or not a sound file. Never nil, never raises.
    Ref<Sound> OpenAsSound() const;
    // The file decoded as a picture; nil when it is missing, unreadable or not a picture file.
    // Never raises for a bad file.
    Ref<Picture> OpenAsPicture() const;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;  // absolute and lexically normal
};

// The location of `path`. Path type 0 (native) and 1 (shell) take a file system path; a relative
// one is resolved in the executable's folder. Nil for an empty path or another path type.
Ref<FolderItem> GetFolderItem(const String& path, int32_t pathType = 0);

// The executable file of this process (/proc/self/exe), or, after SetExecutableFolder_, a file
// of the same name inside that folder. Nil only when the executable cannot be found.
Ref<FolderItem> ExecutableFile_();

// The whole file's bytes; empty when it cannot be read whole. Touches no runtime object, so any
// thread may call it.
std::vector<unsigned char> ReadFileBytes(const std::filesystem::path& file);

// The resource folder: "Resources" in the parent of the executable's folder. Nil when that folder
// does not exist; looked up afresh at every call.
Ref<FolderItem> GetApplicationBundleResources_();

// Test hook: makes `folder` the executable's folder for every lookup above (and so the place of
// the resource folder and of relative names such as "db4.sqlite"). An empty path restores the
// real folder.
void SetExecutableFolder_(const std::filesystem::path& folder);

}  // namespace rt
