#include <gtest/gtest.h>

#include <string>

#include "CodecCalls.h"

using namespace codec_calls;
using rt::Encoding;
using rt::Value;

namespace {

struct Case {
    std::string input;
    std::string output;
};

std::string Letters(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

TEST(QuotedPrintable, EncodesBytesThatCannotStandForThemselves) {
    const Case cases[] = {
        {"abc XYZ 019", "abc XYZ 019"},
        {"=", "=3D"},
        {".", "=2E"},
        {"a.b=c", "a=2Eb=3Dc"},
        {"a b\tc", "a b\tc"},
        {"a \r\nb", "a=20\r\nb"},
        {"a\t\r\nb", "a=09\r\nb"},
        {"a \nb", "a=20=0Ab"},
        {"a ", "a=20"},
        {"a\t", "a=09"},
        {" ", "=20"},
        {"a\rb", "a=0Db"},
        {"\r", "=0D"},
        {"\n", "=0A"},
        {"\n\r", "=0A=0D"},
        {"\r\r\n", "=0D\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {std::string("\x00\x1F\x7F\x80\xFF", 5), "=00=1F=7F=80=FF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Apply("EncodeQuotedPrintable", c.input), c.output) << c.input;

    std::string printable;
    for (int b = 0x21; b <= 0x7E; ++b)
        if (b != '=' && b != '.')
            printable += static_cast<char>(b);
    // 92 characters: a soft line break after the 75th.
    EXPECT_EQ(Apply("EncodeQuotedPrintable", printable),
              printable.substr(0, 75) + "=\r\n" + printable.substr(75));
    EXPECT_EQ(Call("EncodeQuotedPrintable", {Value(Bytes("x"))}).encoding(), Encoding::ASCII);
}

TEST(QuotedPrintable, BreaksLongLinesSoftly) {
    const std::string l75 = Letters(75);
    const Case cases[] = {
        // 76 letters: 75, a soft line break and the last one.
        {Letters(76), l75 + "=\r\n" + "x"},
        {Letters(75), l75},
        // A line of exactly 75 letters before CR LF still gets its soft line break.
        {l75 + "\r\n" + "a", l75 + "=\r\n\r\na"},
        {Letters(74) + "\r\n", Letters(74) + "\r\n"},
        {Letters(151), l75 + "=\r\n" + Letters(151).substr(75, 75) + "=\r\n" + "u"},
        // An escape goes to a new line once 68 characters stand before it.
        {Letters(67) + "=", Letters(67) + "=3D"},
        {Letters(68) + "=", Letters(68) + "=\r\n=3D"},
        {Letters(68) + "==", Letters(68) + "=\r\n=3D=3D"},
        // After an escape moved that way, the new line holds 3 characters already.
        {Letters(68) + "=" + Letters(72), Letters(68) + "=\r\n=3D" + Letters(72)},
        {Letters(68) + "=" + Letters(73), Letters(68) + "=\r\n=3D" + Letters(72) + "=\r\nu"},
        // A trailing blank at the end of a full line.
        {Letters(75) + " ", l75 + "=\r\n=20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Apply("EncodeQuotedPrintable", c.input), c.output) << c.input;
}

TEST(QuotedPrintable, DecodesEscapesSoftBreaksAndLineEndBlanks) {
    const Case cases[] = {
        {"=3D=3d=2e=41", "==.A"},
        {"a=\r\nb", "ab"},
        {"a=\nb", "ab"},
        {"a=\rb", "ab"},
        {"a=\r", "a"},
        {"a=\n", "a"},
        {"a =\r\nb", "a b"},
        {"a \t=41", "a \tA"},
        {"abc  \r\nd", "abc\r\nd"},
        {"abc  \nd", "abc\nd"},
        {"abc \t ", "abc"},
        {"a b", "a b"},
        {"\t\r", "\r"},
        {std::string("\x80\x01\xFF\x7F\x00", 5), std::string("\x80\x01\xFF\x7F\x00", 5)},
        {"a.b", "a.b"},
        // Escapes that are cut off or hold other characters still take their place and give one
        // byte: valid digits count, anything else, or nothing, counts as 0.
        {"a=", std::string("a\0", 2)},
        {"a=4", "a\x40"},
        {"a=G1b",
         "a\x01"
         "b"},
        {"a=4Gb",
         "a\x40"
         "b"},
        {"=ZZ", std::string("\0", 1)},
        {"=4\r\n", "\x40\n"},
        {"= \r\n", std::string("\0\n", 2)},
        {"==41",
         "\x04"
         "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Apply("DecodeQuotedPrintable", c.input), c.output) << c.input;

    rt::String decoded =
        Call("DecodeQuotedPrintable", {Value(Bytes("caf=C3=A9")), EncodingValue(Encoding::UTF8)});
    EXPECT_EQ(decoded, "caf\xC3\xA9");
    EXPECT_EQ(decoded.encoding(), Encoding::UTF8);
}

}  // namespace
