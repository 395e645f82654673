#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A throw-away installation of the program for one test: <root>/bin stands for the folder of the
// executable (where "db4.sqlite" resolves) and <root>/Resources for the resource folder, filled
// with small valid sounds and pictures under the fifteen file names the program loads. It also
// puts the program's process-wide caches back into a fresh process's state, before and after.
class ProgramFolder {
  public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& bin() const { return bin_; }
    const std::filesystem::path& resources() const { return resources_; }

    // A decodable sound or picture, or bytes that no decoder accepts, under `fileName`.
    void writeSound(std::string_view fileName) const;
    void writePicture(std::string_view fileName, int width = 8, int height = 12) const;
    void writeGarbage(std::string_view fileName) const;
    void removeResources() const;
    void restoreResources() const;

    // bin/db4.sqlite with the Scores table.
    void createDatabase() const;

  private:
    std::filesystem::path root_;
    std::filesystem::path bin_;
    std::filesystem::path resources_;
};

// The fifteen resource files.
inline constexpr std::string_view kSoundFiles[] = {"Chimes.mp3", "NoSound.wav", "TypeNameOK.mp3",
                                                   "Click.mp3",  "Tada.mp3",    "LevelTwo.mp3"};
inline constexpr std::string_view kPictureFiles[] = {
    "ace_C100.png", "ace_D100.png", "ace_H100.png", "ace_S100.png", "ace_C350.png",
    "ace_D350.png", "ace_H350.png", "ace_S350.png", "MFLogo922.png"};
