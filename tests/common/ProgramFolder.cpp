/*
 * Builds a temporary installation on disk for one test and deletes it afterwards. The constructor
 * makes a unique root, fills the resource folder, points the runtime at bin and then resets the
 * program's global state; the destructor resets first and removes the files last. Fixture sounds
 * are WAV files assembled byte by byte, pictures go through libpng, and the database is made by
 * running the shipped schema in SQLite.
 */
#include "ProgramFolder.h"

#include <png.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/MainMenuBar.h"
#include "game_state/Module1.h"
#include "resources/ResourceCaches.h"
#include "runtime/core/FolderItem.h"

namespace fs = std::filesystem;

namespace {

// WAV numbers are little-endian, so the low byte goes first whatever the host's order: 22050, or
// 0x5622, becomes 22 56.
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

const fs::path kShipped = VERBALUNE_RESOURCES_DIR;

}  // namespace

std::string ShippedSchema() {
    std::ifstream in(kShipped / "db4.sql");
    std::stringstream text;
    text << in.rdbuf();
    // A file that did not open leaves the stream failed, and this one test after the copy catches
    // it.
    if (!in)
        throw std::runtime_error("cannot read resources/db4.sql");
    return text.str();
}

void ResetResourceCaches_() {
    TheResourceCaches() = ResourceCaches();
}

void ResetProgramState() {
    ResetResourceCaches_();
    MainMenuBar::implicitInstance_Exit_();
    Module1::ReleaseAll_();
}

ProgramFolder::ProgramFolder(Resources resources) : kind_(resources) {
    // The process id separates test programs running side by side, and the counter separates
    // folders within one process: "-4711-0", then "-4711-1".
    static std::atomic<int> serial{0};
    root_ = fs::temp_directory_path() /
            ("verbalune-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // A process id can be reused, so a folder left by an earlier run may bear the same name.
    fs::remove_all(root_);
    bin_ = root_ / "bin";
    resources_ = root_ / "Resources";
    fs::create_directories(bin_);
    restoreResources();
    rt::SetExecutableFolder_(bin_);
    ResetProgramState();
}

ProgramFolder::~ProgramFolder() {
    // Comes before the deletion so that objects such as an open database are released while their
    // files still exist.
    ResetProgramState();
    rt::SetExecutableFolder_({});
    // The error_code overloads keep the destructor from throwing, for instance when the test made
    // no database.
    std::error_code ignored;
    fs::permissions(database(), fs::perms::owner_all, ignored);  // a test may have locked it
    fs::remove_all(root_, ignored);
}

void ProgramFolder::writeSound(std::string_view fileName) const {
    // 20 ms of silence: 16-bit mono PCM at 22050 Hz.
    const uint32_t samples = 441;
    std::vector<char> wav;
    append(wav, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 882 of
    // samples give 918.
    put32(wav, 36 + samples * 2);
    append(wav, "WAVEfmt ");
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, 22050);
    // Bytes per second, at two bytes a sample: 44100. It must agree with the rate above and the
    // frame size below.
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
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (size_t i = 0; i < pixels.size(); i += 3) {
        pixels[i] = 200;
        pixels[i + 1] = 30;
        pixels[i + 2] = 30;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGB;
    const std::string file = (resources_ / fileName).string();
    // A row stride of 0 lets libpng work it out from the width, which fits because the rows are
    // packed without padding.
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write the fixture picture");
}

void ProgramFolder::writeGarbage(std::string_view fileName) const {
    std::ofstream(resources_ / fileName, std::ios::binary) << "not a sound and not a picture";
}

void ProgramFolder::removeResources() const {
    fs::remove_all(resources_);
}

// Can be called on a folder that still exists: the listed files are overwritten and others stay.
void ProgramFolder::restoreResources() const {
    fs::create_directories(resources_);
    if (kind_ == Resources::Shipped) {
        for (std::string_view f : kSoundFiles)
            fs::copy_file(kShipped / f, resources_ / f, fs::copy_options::overwrite_existing);
        for (std::string_view f : kPictureFiles)
            fs::copy_file(kShipped / f, resources_ / f, fs::copy_options::overwrite_existing);
        return;
    }
    for (std::string_view f : kSoundFiles) writeSound(f);
    for (std::string_view f : kPictureFiles) writePicture(f);
}

void ProgramFolder::createDatabase() const {
    sqlite3* db = nullptr;
    const std::string path = database().string();
    // Read before the database is opened, so a throw here leaves no handle behind.
    const std::string schema = ShippedSchema();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, so it is closed on this path
        // too; closing null does nothing.
        sqlite3_close(db);
        throw std::runtime_error("cannot create the fixture database");
    }
    sqlite3_close(db);
}
