/*
 * Turns names into absolute paths and looks up the files behind them, taking the executable's
 * folder as the base of relative ones. The FolderItem constructor sends its path through
 * absoluteNormal, and the other methods build on that form. The folder set by SetExecutableFolder_
 * is read at each lookup, so it affects items made afterwards, not existing ones.
 */
#include "runtime/core/FolderItem.h"

#include <fstream>
#include <system_error>

#include "runtime/core/Exceptions.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

fs::path& executableFolderOverride() {
    static fs::path folder;
    return folder;
}

fs::path realExecutable() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe;
}

fs::path executableFolder() {
    if (!executableFolderOverride().empty())
        return executableFolderOverride();
    fs::path exe = realExecutable();
    // When the link cannot be read, the current directory stands in.
    return exe.empty() ? fs::current_path() : exe.parent_path();
}

fs::path absoluteNormal(fs::path path) {
    if (path.is_relative())
        path = executableFolder() / path;
    // Works on the text alone: "/a/x/../b" becomes "/a/b" without touching the disk, so the path
    // need not exist and symbolic links are not resolved.
    return path.lexically_normal();
}

bool plainFileName(std::string_view name) {
    // The explicit length 2 keeps the NUL in the searched set; a plain literal would end before
    // it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

FolderItem::FolderItem(fs::path path) : path_(absoluteNormal(std::move(path))) {
    // "a/b/" normalises to "a/b/" with an empty file name; the item is the folder itself.
    if (!path_.has_filename() && path_ != path_.root_path())
        path_ = path_.parent_path();
}

Ref<FolderItem> FolderItem::Child(const String& name) const {
    if (!plainFileName(name.view()))
        return nullptr;
    return make<FolderItem>(path_ / fs::path(name.str()));
}

Ref<FolderItem> FolderItem::Parent() const {
    // The root's parent_path is the root itself, so a walk upwards would never end without this
    // test.
    if (path_ == path_.root_path())
        return nullptr;
    return make<FolderItem>(path_.parent_path());
}

bool FolderItem::Exists() const {
    std::error_code error;
    // With an error code, a failed query gives false instead of throwing.
    return fs::exists(path_, error);
}

bool FolderItem::Directory() const {
    std::error_code error;
    return fs::is_directory(path_, error);
}

String FolderItem::Name() const {
    return String(path_.filename().string());
}

String FolderItem::NativePath() const {
    return String(path_.string());
}

Ref<FolderItem> GetFolderItem(const String& path, int32_t pathType) {
    constexpr int32_t kNative = 0;
    constexpr int32_t kShell = 1;
    if (pathType != kNative && pathType != kShell)
        return nullptr;
    // System calls stop at a NUL, so the path used would be shorter than the one given.
    if (path.empty() || path.view().find('\0') != std::string_view::npos)
        return nullptr;
    return make<FolderItem>(fs::path(path.str()));
}

Ref<FolderItem> ExecutableFile_() {
    fs::path exe = realExecutable();
    if (exe.empty())
        return nullptr;
    // Only the folder is swapped: with "/tmp/t" set, "/opt/app/run" gives "/tmp/t/run".
    if (!executableFolderOverride().empty())
        return make<FolderItem>(executableFolderOverride() / exe.filename());
    return make<FolderItem>(exe);
}

Ref<FolderItem> GetApplicationBundleResources_() {
    // Every step must exist up to the folder that holds the executable's folder; only the last
    // step, the resource folder itself, may be missing.
    Ref<FolderItem> exe = ExecutableFile_();
    Ref<FolderItem> resources = exe->Parent()->Parent()->Child("Resources");
    if (!resources || !resources->Directory())
        return nullptr;
    return resources;
}

void SetExecutableFolder_(const fs::path& folder) {
    // A relative folder is fixed against the current directory now, not at lookup. An empty one
    // stays empty, since that marks "no override".
    executableFolderOverride() =
        folder.empty() ? fs::path() : fs::absolute(folder).lexically_normal();
}

std::vector<unsigned char> ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!in || error)
        return bytes;
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read, as when the file shrank after its size was taken, drops everything rather than
    // return a part. An empty file gives the same result as a failure.
    if (static_cast<size_t>(in.gcount()) != bytes.size())
        bytes.clear();
    return bytes;
}

}  // namespace rt
