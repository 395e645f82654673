/*
 * Decodes an encoded property list into texts and checks its layout on the way. An entry is a
 * name, one blank and a value whose length depends on its kind; the list itself does not state the
 * kind. The caller therefore passes an entry order, built by one of the functions at the end, and
 * ReadDesignList follows it entry by entry. The result is a success or a message naming the first
 * entry that does not fit.
 */
#include "DesignListReader.h"

namespace {

// Short names keep the order tables below readable. The kind decides how many bytes are consumed,
// so a wrong letter upsets the reading of whatever follows it.
constexpr ValueKind I = ValueKind::Int32;
constexpr ValueKind B = ValueKind::Boolean;
constexpr ValueKind C = ValueKind::Color;
constexpr ValueKind S = ValueKind::String;

// Puts the twelve entries that the visual controls share in front of their own. Window and timer
// lists do not start this way and skip this function.
EntryOrder withCommonEntries(EntryOrder own) {
    EntryOrder all = {{"Name", S},      {"Index", I},      {"Left", I},          {"Top", I},
                      {"Width", I},     {"Height", I},     {"LockLeft", B},      {"LockTop", B},
                      {"LockRight", B}, {"LockBottom", B}, {"TabPanelIndex", I}, {"TabIndex", I}};
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// Reads four bytes without checking the bounds; the caller must have made sure that they exist.
uint32_t bigEndian(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    // The cast to uint8_t stops a byte such as 0x9A from being sign-extended and overwriting the
    // higher bits. The bytes 00 00 03 9A give 3 * 256 + 154 = 922.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

}  // namespace

::testing::AssertionResult ReadDesignList(std::string_view list, const EntryOrder& order,
                                          EntryValues* values) {
    // Stands on the first byte of an entry's name at the start of each round. Entries decoded
    // before a failure stay in values.
    size_t at = 0;
    for (const ExpectedEntry& entry : order) {
        // A name ends at the first blank, so it cannot contain one. Values may hold blanks,
        // because they are skipped by length and never searched.
        const size_t blank = list.find(' ', at);
        if (blank == std::string_view::npos)
            return ::testing::AssertionFailure() << "the list ends before " << entry.name;
        const std::string_view name = list.substr(at, blank - at);
        if (name != entry.name)
            return ::testing::AssertionFailure()
                   << "found " << name << " where " << entry.name << " belongs";
        at = blank + 1;
        // For a String this covers the four-byte count alone; the length of the text is added in
        // its own case.
        const size_t width = entry.kind == I ? 4 : entry.kind == B ? 1 : entry.kind == C ? 3 : 4;
        // Guards all the fixed-width reads in the switch, including the count of a String.
        if (at + width > list.size())
            return ::testing::AssertionFailure() << "the value of " << entry.name << " is cut off";
        std::string text;
        switch (entry.kind) {
            case ValueKind::Int32:
                // The conversion to a signed type turns 80 00 00 00 into -2147483648.
                text = std::to_string(static_cast<int32_t>(bigEndian(list, at)));
                break;
            case ValueKind::Boolean:
                // Accepts no byte other than 0 and 1, so a misaligned read is less likely to pass
                // as a true value.
                if (list[at] != 0 && list[at] != 1)
                    return ::testing::AssertionFailure() << entry.name << " is no Boolean";
                text = list[at] ? "true" : "false";
                break;
            case ValueKind::Color:
                // Gives the same form as the colours in the control tests: FF EF 0B becomes
                // "255,239,11".
                text = std::to_string(static_cast<uint8_t>(list[at])) + "," +
                       std::to_string(static_cast<uint8_t>(list[at + 1])) + "," +
                       std::to_string(static_cast<uint8_t>(list[at + 2]));
                break;
            case ValueKind::String: {
                const uint32_t count = bigEndian(list, at);
                // Checked before the text is taken, because substr would shorten a text that is
                // too long without any error.
                if (at + 4 + count > list.size())
                    return ::testing::AssertionFailure()
                           << "the text of " << entry.name << " is cut off";
                text = std::string(list.substr(at + 4, count));
                // Skips the text, and the common step below then skips the count. For a Name of
                // "Canvas1" the value starts at 5, and 5 + 7 + 4 = 16 is where the next entry
                // begins.
                at += count;
                break;
            }
        }
        at += width;
        (*values)[entry.name] = text;
    }
    // Bytes left over mean that the list holds more than the order names, which the loop alone
    // would not notice.
    if (at != list.size())
        return ::testing::AssertionFailure() << list.size() - at << " bytes follow the last entry";
    return ::testing::AssertionSuccess();
}

// Built without the common entries: a window has its own Width and Height, placed after Placement,
// and no Name or Lock entries.
EntryOrder WindowEntryOrder() {
    return {{"Placement", I},  {"Width", I},        {"Height", I},         {"MinWidth", I},
            {"MinHeight", I},  {"MaxWidth", I},     {"MaxHeight", I},      {"Frame", I},
            {"Composite", B},  {"HasBackColor", B}, {"BackColor", C},      {"Title", S},
            {"Visible", B},    {"FullScreen", B},   {"MenuBarVisible", B}, {"CloseButton", B},
            {"Resizeable", B}, {"LiveResize", B},   {"MaximizeButton", B}, {"MinimizeButton", B},
            {"MacProcID", I}};
}

// Has no entry for the backdrop, so a canvas's picture can be checked only on the control itself.
EntryOrder CanvasEntryOrder() {
    return withCommonEntries({{"TabStop", B},
                              {"Visible", B},
                              {"HelpTag", S},
                              {"AutoDeactivate", B},
                              {"Enabled", B},
                              {"UseFocusRing", B},
                              {"AcceptFocus", B},
                              {"AcceptTabs", B},
                              {"DoubleBuffer", B},
                              {"EraseBackground", B},
                              {"InitialParent", S}});
}

// TextFont is listed, but TextSize and TextUnit are not, so those two are compared on the live
// control alone. TabStop is absent as well, unlike in the other visual controls.
EntryOrder LabelEntryOrder() {
    return withCommonEntries({{"Text", S},
                              {"TextAlign", I},
                              {"TextColor", C},
                              {"Multiline", B},
                              {"Enabled", B},
                              {"Visible", B},
                              {"Selectable", B},
                              {"Transparent", B},
                              {"HelpTag", S},
                              {"AutoDeactivate", B},
                              {"TextFont", S},
                              {"Bold", B},
                              {"Italic", B},
                              {"Underline", B},
                              {"DataSource", S},
                              {"DataField", S},
                              {"InitialParent", S}});
}

// The one visual order without InitialParent.
EntryOrder TextFieldEntryOrder() {
    return withCommonEntries({{"TabStop", B},
                              {"Border", B},
                              {"Password", B},
                              {"UseFocusRing", B},
                              {"TextColor", C},
                              {"BackColor", C},
                              {"Enabled", B},
                              {"Format", S},
                              {"Visible", B},
                              {"HelpTag", S},
                              {"AutoDeactivate", B},
                              {"TextFont", S},
                              {"Bold", B},
                              {"Italic", B},
                              {"Underline", B},
                              {"CueText", S},
                              {"Text", S},
                              {"Mask", S},
                              {"ReadOnly", B},
                              {"LimitText", I},
                              {"AcceptTabs", B},
                              {"Alignment", I},
                              {"AutomaticallyCheckSpelling", B},
                              {"DataSource", S},
                              {"DataField", S}});
}

// HasMenu and MenuValue are four-byte numbers while Value is a single byte. Reading HasMenu as a
// Boolean would leave three bytes in front of the next name and fail there.
EntryOrder BevelButtonEntryOrder() {
    return withCommonEntries(
        {{"TabStop", B},          {"InitialParent", S}, {"Visible", B},   {"HelpTag", S},
         {"AutoDeactivate", B},   {"Enabled", B},       {"Caption", S},   {"CaptionAlign", I},
         {"CaptionPlacement", I}, {"CaptionDelta", I},  {"IconAlign", I}, {"IconDX", I},
         {"IconDY", I},           {"Bevel", I},         {"HasMenu", I},   {"HasBackColor", B},
         {"BackColor", C},        {"TextColor", C},     {"Value", B},     {"MenuValue", I},
         {"ButtonType", I},       {"AcceptFocus", B},   {"TextFont", S},  {"Bold", B},
         {"Italic", B},           {"Underline", B}});
}

// The full list is 20 bytes long: 5 + 4 for Mode and 7 + 4 for Period.
EntryOrder TimerEntryOrder() {
    return {{"Mode", I}, {"Period", I}};
}
