#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// An independent reader of design lists for the tests: it walks a list against the entries
// expected at each position and turns every value into text (Int32 in decimal, Boolean
// "true"/"false", Color "r,g,b", String its bytes), so a list can be compared with a design table.
enum class ValueKind { Int32, Boolean, Color, String };

struct ExpectedEntry {
    std::string name;
    ValueKind kind;
};
using EntryOrder = std::vector<ExpectedEntry>;
using EntryValues = std::map<std::string, std::string>;

// Success when the list holds exactly these entries in this order, and nothing after them.
::testing::AssertionResult ReadDesignList(std::string_view list, const EntryOrder& order,
                                          EntryValues* values);

// The entry orders of the classes the game window uses.
EntryOrder WindowEntryOrder();
EntryOrder CanvasEntryOrder();
EntryOrder LabelEntryOrder();
EntryOrder TextFieldEntryOrder();
EntryOrder BevelButtonEntryOrder();
EntryOrder TimerEntryOrder();
