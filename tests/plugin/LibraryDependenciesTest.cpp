/*
 * Reads the built plug-in as plain bytes, without loading it, and collects the library names its
 * dynamic section asks for. NeededLibraries goes from the ELF header to the section headers, then
 * through the dynamic entries to their names in the linked string table. The test then accepts
 * only the C library and the loader.
 */
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The plug-in must load into any host, so it may need nothing but the C library (and the
// loader): its dynamic section, read from the built file itself, names no other library.
namespace {

// The DT_NEEDED names of an ELF64 shared library, from its section headers: the dynamic section
// and the string table that its sh_link names.
std::vector<std::string> NeededLibraries(const std::vector<char>& file) {
    std::vector<std::string> needed;
    // Gives a pointer only when the whole range lies inside the file. Otherwise it records a
    // failure and gives null, on which the callers return the names found so far.
    auto at = [&](size_t offset, size_t size) {
        EXPECT_LE(offset + size, file.size()) << "the file ends inside a header";
        return offset + size <= file.size() ? file.data() + offset : nullptr;
    };
    Elf64_Ehdr header;
    const char* bytes = at(0, sizeof header);
    if (!bytes)
        return needed;
    // Headers are copied out because their place in the byte buffer need not be aligned for the
    // structure.
    std::memcpy(&header, bytes, sizeof header);
    EXPECT_EQ(std::memcmp(header.e_ident, ELFMAG, SELFMAG), 0) << "not an ELF file";
    EXPECT_EQ(header.e_ident[EI_CLASS], ELFCLASS64);
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (size_t k = 0; k < sections.size(); ++k) {
        // The stride between headers is the entry size stated by the file, not the size of the
        // structure.
        const char* section = at(header.e_shoff + k * header.e_shentsize, sizeof(Elf64_Shdr));
        if (!section)
            return needed;
        std::memcpy(&sections[k], section, sizeof(Elf64_Shdr));
    }
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_type != SHT_DYNAMIC || section.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& strings = sections[section.sh_link];
        // Only whole entries are read: with entries of 16 bytes, a section of 40 bytes yields
        // those at 0 and 16.
        for (size_t offset = 0; offset + sizeof(Elf64_Dyn) <= section.sh_size;
             offset += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            const char* bytesOfEntry = at(section.sh_offset + offset, sizeof entry);
            if (!bytesOfEntry)
                return needed;
            std::memcpy(&entry, bytesOfEntry, sizeof entry);
            // DT_NULL ends the table even when the section has room for more entries.
            if (entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag != DT_NEEDED)
                continue;
            // The entry holds an offset into the string table, so a table at 1024 and a value of
            // 17 put the name at byte 1041 of the file.
            const size_t name = strings.sh_offset + entry.d_un.d_val;
            if (name < file.size())
                needed.emplace_back(file.data() + name,
                                    strnlen(file.data() + name, file.size() - name));
        }
    }
    return needed;
}

TEST(LibraryDependencies, ThePluginNeedsTheCLibraryOnly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer build's plug-in needs the sanitizers' runtime libraries; the "
                    "normal build shows what the plug-in itself needs";
#endif
    std::ifstream stream(TEXT_CODEC_PLUGIN_PATH, std::ios::binary);
    ASSERT_TRUE(stream) << TEXT_CODEC_PLUGIN_PATH;
    const std::vector<char> file{std::istreambuf_iterator<char>(stream),
                                 std::istreambuf_iterator<char>()};
    const std::vector<std::string> needed = NeededLibraries(file);
    // With an empty list the loop below would check nothing and the test would pass.
    EXPECT_FALSE(needed.empty()) << "no DT_NEEDED entries found at all";
    // rfind with position 0 tests for a prefix: "libc.so.6" passes, while "libm.so.6" and
    // "libcrypt.so.1" do not.
    for (const std::string& library : needed)
        EXPECT_TRUE(library.rfind("libc.so.", 0) == 0 || library.rfind("ld-linux", 0) == 0)
            << TEXT_CODEC_PLUGIN_PATH << " needs " << library;
}

}  // namespace
