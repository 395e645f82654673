/*
 * Builds and removes the temporary program folder that the application tests run in, and writes
 * its fixture files. The constructor fills the folder before it points the runtime at bin and
 * resets the program's state; the destructor resets that state first, then clears the executable
 * folder and deletes the files. Sounds and the database are made on the spot, so the tests need no
 * binary files of their own.
 */
#include "ProgramFolder.h"

#include <sqlite3.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "app/MainMenuBar.h"
#include "game_state/Module1.h"
#include "app/Resources.h"
#include "runtime/media/FolderItem.h"

namespace fs = std::filesystem;

namespace {

void resetProgramState() {
    ResetResourceCaches_();
    MainMenuBar::implicitInstance_Exit_();
    Module1::ReleaseAll_();
}

// Low byte first, as WAV requires whatever the host's byte order: 22050 is 0x5622 and is written
// as 22 56.
void put16(std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

void append(std::vector<char>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

ProgramFolder::ProgramFolder() {
    // The process id keeps test processes running side by side apart, and the serial keeps folders
    // within one process apart.
    static std::atomic<int> serial{0};
    root_ = fs::temp_directory_path() /
            ("verbalune-app-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // Process ids get reused, so a folder left by a run that was cut short may already have this
    // name.
    fs::remove_all(root_);
    bin_ = root_ / "bin";
    resources_ = root_ / "Resources";
    fs::create_directories(bin_);
    restoreResources();
    rt::SetExecutableFolder_(bin_);
    resetProgramState();
}

ProgramFolder::~ProgramFolder() {
    resetProgramState();
    rt::SetExecutableFolder_({});
    // The overload with an error code reports failure without throwing, since an exception leaving
    // a destructor would end the test process.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

// The same WAV bytes are written under the .mp3 names too, so a decoder has to go by the content
// and not by the extension.
void ProgramFolder::writeSound(std::string_view fileName) const {
    // 20 ms of silence: 16-bit mono PCM at 22050 Hz.
    const uint32_t samples = 441;
    std::vector<char> wav;
    append(wav, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: the header's other 36 plus 441 * 2 = 882
    // bytes of samples give 918, for a file of 926.
    put32(wav, 36 + samples * 2);
    append(wav, "WAVEfmt ");
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, 22050);
    // Bytes per second, at 2 bytes for each mono sample: 44100. The next two fields are the bytes
    // per sample frame and the bits per sample.
    put32(wav, 22050 * 2);
    put16(wav, 2);
    put16(wav, 16);
    append(wav, "data");
    put32(wav, samples * 2);
    wav.resize(wav.size() + samples * 2, 0);
    std::ofstream(resources_ / fileName, std::ios::binary)
        .write(wav.data(), static_cast<std::streamsize>(wav.size()));
}

void ProgramFolder::writePicture(std::string_view fileName, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    if (!image.save(QString::fromStdString((resources_ / fileName).string()), "PNG"))
        throw std::runtime_error("cannot write the fixture picture");
}

void ProgramFolder::writeGarbage(std::string_view fileName) const {
    std::ofstream(resources_ / fileName, std::ios::binary) << "not a sound and not a picture";
}

void ProgramFolder::removeResources() const {
    fs::remove_all(resources_);
}

// Existing files are overwritten, so this also repairs ones replaced by writeGarbage; other files
// in the folder stay.
void ProgramFolder::restoreResources() const {
    fs::create_directories(resources_);
    for (std::string_view f : kSoundFiles) writeSound(f);
    for (std::string_view f : kPictureFiles) writePicture(f);
}

// The statement has no IF NOT EXISTS, so a second call on the same folder throws.
void ProgramFolder::createDatabase() const {
    sqlite3* db = nullptr;
    const std::string path = (bin_ / "db4.sqlite").string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "CREATE TABLE Scores (Idx INTEGER, Name TEXT, Score INTEGER, Date TEXT)",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so it is closed on this path
        // too; closing null does nothing.
        sqlite3_close(db);
        throw std::runtime_error("cannot create the fixture database");
    }
    sqlite3_close(db);
}
