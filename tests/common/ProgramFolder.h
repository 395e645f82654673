#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A throw-away installation of the program for one test: <root>/bin stands for the folder of the
// executable (where "db4.sqlite" resolves) and <root>/Resources for the resource folder. The
// resource folder holds either small valid sounds and pictures, written by the fixture under the
// fifteen file names the program loads, or copies of the shipped files (resources/).
// It also puts the program's process-wide state back into a fresh process's, before and after.
class ProgramFolder {
  public:
    enum class Resources { Fixture, Shipped };

    explicit ProgramFolder(Resources resources = Resources::Fixture);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& bin() const { return bin_; }
    const std::filesystem::path& resources() const { return resources_; }
    std::filesystem::path database() const { return bin_ / "db4.sqlite"; }

    // A decodable sound or picture, or bytes that no decoder accepts, under `fileName`.
    void writeSound(std::string_view fileName) const;
    void writePicture(std::string_view fileName, int width = 8, int height = 12) const;
    void writeGarbage(std::string_view fileName) const;
    void removeResources() const;
    // The resource folder as it was made: fixture files or the shipped ones.
    void restoreResources() const;

    // bin/db4.sqlite, made from the shipped schema (resources/db4.sql).
    void createDatabase() const;

  private:
    Resources kind_;
    std::filesystem::path root_;
    std::filesystem::path bin_;
    std::filesystem::path resources_;
};

// The shipped schema of the score database, resources/db4.sql.
std::string ShippedSchema();

// The program's process-wide caches and objects as a fresh process has them: resources untried,
// no menu bar, the game state released.
void ResetProgramState();

// Only the fifteen resource caches (sounds untried, pictures empty).
void ResetResourceCaches_();

// The fifteen resource files.
inline constexpr std::string_view kSoundFiles[] = {"Chimes.mp3", "NoSound.wav", "TypeNameOK.mp3",
                                                   "Click.mp3",  "Tada.mp3",    "LevelTwo.mp3"};
inline constexpr std::string_view kPictureFiles[] = {
    "ace_C100.png", "ace_D100.png", "ace_H100.png", "ace_S100.png", "ace_C350.png",
    "ace_D350.png", "ace_H350.png", "ace_S350.png", "MFLogo922.png"};
