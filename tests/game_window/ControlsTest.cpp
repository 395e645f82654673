/*
 * Checks the game window's controls against a design written out by hand. Both sides are reduced
 * to maps from property name to text: applied() reads a live control through its getters, and
 * designInCreationOrder() builds the expected maps from small helpers that layer shared defaults
 * under individual values. The main test walks both in step, so the creation order is checked
 * along with the values. Two further tests look at the encoded property lists, one decoding them
 * with ReadDesignList and one comparing raw bytes. The last test damages a picture and opens a
 * second window.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DesignListReader.h"
#include "GameWindowFixture.h"
#include "game_window/layout/Window1Design.h"
#include "resources/Resources.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/TextField.h"
#include "runtime/ui/TextStyle.h"
#include "runtime/ui/Timer.h"

namespace {

using Props = std::map<std::string, std::string>;

// The overload follows the getter's return type, so the expected maps also record that type:
// "false" for a bool, "0" for an int32_t. A plain char pointer would end up here too, because its
// built-in conversion to bool outranks a conversion to rt::String.
std::string text(bool v) {
    return v ? "true" : "false";
}
std::string text(int32_t v) {
    return std::to_string(v);
}
std::string text(const rt::String& v) {
    return v.str();
}
std::string text(rt::Color c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}
// Whole tenths keep floating-point digits out of the comparison: 18.0 becomes "180". Anything past
// the first decimal is cut off, not rounded.
std::string size(double v) {
    return std::to_string(static_cast<int>(v * 10));
}  // tenths

// Identifies a picture by object identity, not by content, so it relies on the resource function
// returning the very object that the canvas holds.
std::string pictureName(const rt::Ref<rt::Picture>& picture) {
    // The table holds functions, not pictures, so a picture is requested only when the search
    // reaches it.
    const std::pair<const char*, rt::Ref<rt::Picture> (*)()> pictures[] = {
        {"MFLogo922", &MFLogo922}, {"ace_C350", &ace_C350}, {"ace_C100", &ace_C100},
        {"ace_D100", &ace_D100},   {"ace_H100", &ace_H100}, {"ace_S100", &ace_S100}};
    // Has to come before the search: a resource function that returned no picture would otherwise
    // match an empty backdrop and give it that picture's name.
    if (!picture)
        return "none";
    for (const auto& [name, get] : pictures)
        if (get().get() == picture.get())
            return name;
    // No expected map contains this text, so an unknown backdrop shows up as a mismatch.
    return "another picture";
}

// What a control holds now, read back through the runtime's getters.
Props applied(rt::Control& c) {
    // Each cast below that succeeds adds its group of properties, so one label collects the
    // general, rectangle, text style and label groups. Keys such as TextColor and UseFocusRing
    // occur in more than one group; a control matching two of them would keep the later value.
    Props p;
    // For a timer this is a class of its own, such as "Window1.Timer3", and not the common timer
    // class.
    p["class"] = c.classTable()->name();
    p["Index"] = text(c.Index());
    p["TabPanelIndex"] = text(c.TabPanelIndex());
    if (auto* r = dynamic_cast<rt::RectControl*>(&c)) {
        p["Left"] = text(r->Left());
        p["Top"] = text(r->Top());
        p["Width"] = text(r->Width());
        p["Height"] = text(r->Height());
        p["LockLeft"] = text(r->LockLeft());
        p["LockTop"] = text(r->LockTop());
        p["LockRight"] = text(r->LockRight());
        p["LockBottom"] = text(r->LockBottom());
        p["TabIndex"] = text(r->TabIndex());
        p["TabStop"] = text(r->TabStop());
        p["Visible"] = text(r->Visible());
        p["Enabled"] = text(r->Enabled());
        p["HelpTag"] = text(r->HelpTag());
        p["AutoDeactivate"] = text(r->AutoDeactivate());
        p["InitialParent"] = text(r->InitialParent());
    }
    // Labels, letter boxes and bevel buttons all expect font properties, so each of them must pass
    // this cast as well as the one for its own kind.
    if (auto* s = dynamic_cast<rt::TextStyle*>(&c)) {
        p["TextFont"] = text(s->TextFont());
        p["TextSize"] = size(s->TextSize());
        // The cast selects the int32_t overload, as the design states the unit as a plain number.
        p["TextUnit"] = text(static_cast<int32_t>(s->TextUnit()));
        p["Bold"] = text(s->Bold());
        p["Italic"] = text(s->Italic());
        p["Underline"] = text(s->Underline());
    }
    if (auto* l = dynamic_cast<rt::Label*>(&c)) {
        p["Text"] = text(l->Text());
        p["TextAlign"] = text(l->TextAlign());
        p["TextColor"] = text(l->TextColor());
        // Keys are spelt as in the design lists, which write "Multiline" where the getter is
        // MultiLine.
        p["Multiline"] = text(l->MultiLine());
        p["Selectable"] = text(l->Selectable());
        p["Transparent"] = text(l->Transparent());
        p["DataSource"] = text(l->DataSource());
        p["DataField"] = text(l->DataField());
    }
    // The letter boxes report the class TextField, yet their properties are read through TextEdit,
    // so they fail on missing keys if this cast does not hold.
    if (auto* t = dynamic_cast<rt::TextEdit*>(&c)) {
        p["Border"] = text(t->Border());
        p["Password"] = text(t->Password());
        p["UseFocusRing"] = text(t->UseFocusRing());
        p["TextColor"] = text(t->TextColor());
        p["BackColor"] = text(t->BackColor());
        p["Format"] = text(t->Format());
        p["CueText"] = text(t->CueText());
        p["Text"] = text(t->Text());
        p["Mask"] = text(t->Mask());
        p["ReadOnly"] = text(t->ReadOnly());
        p["LimitText"] = text(t->LimitText());
        p["AcceptTabs"] = text(t->AcceptTabs());
        p["Alignment"] = text(t->Alignment());
        p["AutomaticallyCheckSpelling"] = text(t->AutomaticallyCheckSpelling());
        p["DataSource"] = text(t->DataSource());
        p["DataField"] = text(t->DataField());
    }
    if (auto* v = dynamic_cast<rt::Canvas*>(&c)) {
        p["UseFocusRing"] = text(v->UseFocusRing());
        p["AcceptFocus"] = text(v->AcceptFocus());
        p["AcceptTabs"] = text(v->AcceptTabs());
        p["DoubleBuffer"] = text(v->DoubleBuffer());
        p["EraseBackground"] = text(v->EraseBackground());
        p["Backdrop"] = pictureName(v->Backdrop());
    }
    if (auto* b = dynamic_cast<rt::BevelButton*>(&c)) {
        p["Caption"] = text(b->Caption());
        p["CaptionAlign"] = text(b->CaptionAlign());
        p["CaptionPlacement"] = text(b->CaptionPlacement());
        p["CaptionDelta"] = text(b->CaptionDelta());
        p["IconAlign"] = text(b->IconAlign());
        p["IconDX"] = text(b->IconDX());
        p["IconDY"] = text(b->IconDY());
        p["Bevel"] = text(b->Bevel());
        p["HasMenu"] = text(b->HasMenu());
        p["HasBackColor"] = text(b->HasBackColor());
        p["BackColor"] = text(b->BackColor());
        p["TextColor"] = text(b->TextColor());
        p["Value"] = text(b->Value());
        p["MenuValue"] = text(b->MenuValue());
        p["ButtonType"] = text(b->ButtonType());
        p["AcceptFocus"] = text(b->AcceptFocus());
    }
    // A timer is expected to have no position or size, so these two values and the class name are
    // all that the design states for it.
    if (auto* t = dynamic_cast<rt::Timer*>(&c)) {
        p["Mode"] = text(t->Mode());
        p["Period"] = text(t->Period());
    }
    return p;
}

// The design, written out control by control from the design tables.
Props merged(Props base, const Props& own) {
    // Values in own win over those in base. The base arrives by value, so merging into kVisual or
    // kFont leaves the constants unchanged.
    for (const auto& [k, v] : own) base[k] = v;
    return base;
}

// Shared by everything except the timers. The Index is the lowest int32_t, which appears in the
// encoded list as the bytes 80 00 00 00.
const Props kVisual = {
    {"Index", "-2147483648"}, {"LockLeft", "true"},    {"LockTop", "true"},
    {"LockRight", "false"},   {"LockBottom", "false"}, {"TabPanelIndex", "0"},
    {"Enabled", "true"},      {"HelpTag", ""},         {"AutoDeactivate", "true"}};
// TextSize and Bold are left out because they differ between controls; the helpers below set them.
const Props kFont = {{"TextFont", "Times New Roman"}, {"Italic", "false"}, {"Underline", "false"}};

Props placed(int left, int top, int width, int height, int tabIndex) {
    return {{"Left", std::to_string(left)},
            {"Top", std::to_string(top)},
            {"Width", std::to_string(width)},
            {"Height", std::to_string(height)},
            {"TabIndex", std::to_string(tabIndex)}};
}

// Later layers win: visual values, then font, then label defaults, then own. Label8, for example,
// passes Visible "false" over the default "true". TabStop is not stated for labels and therefore
// not compared.
Props label(Props own) {
    const Props defaults = {
        {"class", "Label"},       {"TextAlign", "0"},  {"TextColor", "255,239,11"},
        {"Multiline", "false"},   {"Visible", "true"}, {"Selectable", "false"},
        {"Transparent", "false"}, {"Bold", "false"},   {"InitialParent", ""},
        {"TextUnit", "0"},        {"DataSource", ""},  {"DataField", ""}};
    return merged(merged(merged(kVisual, kFont), defaults), own);
}

Props labelAt(int left, int top, int width, int height, const std::string& caption, int textSize,
              int tabIndex, Props own = {}) {
    // Builds the position, caption and size first and merges own on top, so a caller can replace
    // any of them as well as the label defaults.
    Props p = placed(left, top, width, height, tabIndex);
    p["Text"] = caption;
    // Expected sizes are in tenths like those from size(), so 16 is stored as "160".
    p["TextSize"] = std::to_string(textSize * 10);
    return label(merged(p, own));
}

// Describes one of the 28 letter boxes, numbered from 1. They form a grid four wide and seven
// high, filled row by row.
Props letterBox(int box) {
    // Box 7 gives row 1 and column 2, and so left 35 + 110 = 145 and top 270 + 55 = 325.
    const int row = (box - 1) / 4;
    const int column = (box - 1) % 4;
    // The first four values follow no formula, hence the table; from box 5 on, the value is the
    // box number plus 5. A box outside 1 to 28 would read past the array.
    static const int kTabIndex[28] = {0,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                      20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
    // With a step of 55 and a side of 44, neighbouring boxes are 11 apart. The last box, 28, lands
    // at left 200 and top 600.
    Props p = placed(35 + 55 * column, 270 + 55 * row, 44, 44, kTabIndex[box - 1]);
    // The boxes start out hidden and empty. InitialParent is not stated here, so it is not
    // compared for them.
    const Props shared = {{"class", "TextField"},
                          {"TabStop", "true"},
                          {"Border", "true"},
                          {"Password", "false"},
                          {"UseFocusRing", "true"},
                          {"TextColor", "0,0,0"},
                          {"BackColor", "255,255,255"},
                          {"Format", ""},
                          {"Visible", "false"},
                          {"Bold", "false"},
                          {"CueText", ""},
                          {"Text", ""},
                          {"Mask", ""},
                          {"ReadOnly", "false"},
                          {"LimitText", "0"},
                          {"AcceptTabs", "false"},
                          {"Alignment", "2"},
                          {"AutomaticallyCheckSpelling", "false"},
                          {"TextSize", "260"},
                          {"TextUnit", "0"},
                          {"DataSource", ""},
                          {"DataField", ""}};
    return merged(merged(merged(kVisual, kFont), shared), p);
}

// The backdrop is given by the name that pictureName() returns, so a new picture must be added to
// that function's table too.
Props canvas(int left, int top, int width, int height, bool visible, int tabIndex,
             const char* backdrop) {
    const Props shared = {{"class", "Canvas"},         {"TabStop", "true"},
                          {"UseFocusRing", "true"},    {"AcceptFocus", "false"},
                          {"AcceptTabs", "false"},     {"DoubleBuffer", "false"},
                          {"EraseBackground", "true"}, {"InitialParent", ""}};
    Props p = placed(left, top, width, height, tabIndex);
    p["Visible"] = text(visible);
    p["Backdrop"] = backdrop;
    return merged(merged(kVisual, shared), p);
}

// Both buttons share the top, the size and all the style values. At left 25 and 265 with a width
// of 235, they stand 5 apart.
Props bevelButton(int left, const char* caption, int tabIndex) {
    // TextSize is written directly in tenths here, 14.0 as "140", because the buttons do not go
    // through labelAt().
    const Props shared = {
        {"class", "BevelButton"},  {"TabStop", "true"},    {"InitialParent", ""},
        {"Visible", "true"},       {"CaptionAlign", "3"},  {"CaptionPlacement", "1"},
        {"CaptionDelta", "0"},     {"IconAlign", "0"},     {"IconDX", "0"},
        {"IconDY", "0"},           {"Bevel", "0"},         {"HasMenu", "0"},
        {"HasBackColor", "false"}, {"BackColor", "0,0,0"}, {"TextColor", "0,0,0"},
        {"Value", "false"},        {"MenuValue", "0"},     {"ButtonType", "0"},
        {"AcceptFocus", "true"},   {"Bold", "false"},      {"TextSize", "140"},
        {"TextUnit", "0"}};
    Props p = placed(left, 680, 235, 35, tabIndex);
    p["Caption"] = caption;
    return merged(merged(merged(kVisual, kFont), shared), p);
}

// applied() also reports Index and TabPanelIndex for a timer, but the test looks up only the keys
// given here, so those two go unchecked.
Props timer(int number, int mode, int period) {
    return {{"class", "Window1.Timer" + std::to_string(number)},
            {"Mode", std::to_string(mode)},
            {"Period", std::to_string(period)}};
}

// Word k of the solved-word column (1 to 25): its label and design.
std::pair<std::string, Props> columnLabel(int k) {
    // The first word sits in Label34, and the others follow from Label10: k = 2 gives 10 and k =
    // 25 gives 33.
    const int number = k == 1 ? 34 : k + 8;
    // Rows are 21 apart up to k = 20, which ends at 51 + 399 = 450, and 20 apart from then on: k =
    // 21 is at 470 and k = 25 at 550.
    const int top = k <= 20 ? 51 + 21 * (k - 1) : 470 + 20 * (k - 21);
    // Labels 10 to 28 take 47 to 65 and labels 29 to 33 take 68 to 72. The gap contains 67, which
    // belongs to BevelButton3.
    const int tabIndex = number == 34 ? 73 : number <= 28 ? number + 37 : number + 39;
    // The seventeenth word, Label25, is the one exception in height, 28 instead of 22.
    return {"Label" + std::to_string(number),
            labelAt(940, top, 60, k == 17 ? 28 : 22, "Word" + std::to_string(k), 18, tabIndex)};
}

struct ControlDesign {
    std::string name;
    Props props;
};

// The position in this list is part of the design, because the test compares the i-th entry with
// the window's i-th control. Tab indices do not follow this order and cannot be used to sort it.
std::vector<ControlDesign> designInCreationOrder() {
    // Despite its name it also sets TextUnit to 2, so Label1 and Label2 differ from the other
    // labels in unit as well as in colour.
    const Props titleColour = {{"TextColor", "255,229,2"}, {"TextUnit", "2"}};
    std::map<std::string, Props> column;
    // The column is computed up front and looked up by name, because its labels are created in
    // three separate runs with other controls in between.
    for (int k = 1; k <= 25; ++k) column.insert(columnLabel(k));

    std::vector<ControlDesign> d;
    d.push_back({"Canvas1", canvas(0, 0, 922, 160, true, 0, "MFLogo922")});
    d.push_back(
        {"Label9", labelAt(940, 625, 60, 22, "Word???", 18, 0, {{"InitialParent", "Canvas1"}})});
    d.push_back(
        {"Label7", labelAt(5, 5, 36, 20, "TT", 16, 1,
                           {{"TextAlign", "1"}, {"Bold", "true"}, {"InitialParent", "Canvas1"}})});
    d.push_back({"Label1", labelAt(30, 150, 429, 45, "Verbalune - Level 1", 35, 1, titleColour)});
    for (int box = 1; box <= 4; ++box)
        d.push_back({"TextField" + std::to_string(box), letterBox(box)});
    d.push_back({"Label3", labelAt(930, 10, 60, 40, "99", 36, 9, {{"TextAlign", "1"}})});
    d.push_back({"Timer1", timer(1, 2, 200)});
    for (int box = 5; box <= 28; ++box)
        d.push_back({"TextField" + std::to_string(box), letterBox(box)});
    d.push_back({"Label4", labelAt(255, 280, 672, 28, "CurrentDef", 24, 34)});
    d.push_back({"Timer2", timer(2, 0, 100)});
    d.push_back({"Label5", labelAt(34, 200, 300, 22, "StudentName", 22, 35)});
    d.push_back({"Timer3", timer(3, 0, 150)});
    d.push_back({"Label6", labelAt(34, 230, 125, 22, "StudentScore", 22, 36)});
    d.push_back({"Timer4", timer(4, 0, 5000)});
    // The blank after the ellipsis bytes also ends the last hex escape; without it the letters
    // "add" would be read as further hex digits.
    d.push_back({"Label8", labelAt(265, 320, 648, 46, "You aced it!\xE2\x80\xA6 add 10 points", 32,
                                   38, {{"Visible", "false"}})});
    d.push_back({"Canvas2", canvas(25, 325, 235, 350, false, 39, "ace_C350")});
    d.push_back({"Canvas3", canvas(475, 165, 64, 100, false, 40, "ace_C100")});
    d.push_back({"Canvas4", canvas(550, 165, 64, 100, false, 41, "ace_D100")});
    d.push_back({"Canvas5", canvas(625, 168, 64, 100, false, 42, "ace_H100")});
    d.push_back({"Canvas6", canvas(700, 165, 64, 100, false, 43, "ace_S100")});
    d.push_back({"Label2", labelAt(265, 375, 513, 60, "Level 1", 48, 44, titleColour)});
    d.push_back({"Timer5", timer(5, 0, 200)});
    d.push_back({"Timer6", timer(6, 0, 3000)});
    d.push_back({"BevelButton1", bevelButton(265, "End Session", 46)});
    for (int n = 10; n <= 28; ++n)
        d.push_back({"Label" + std::to_string(n), column.at("Label" + std::to_string(n))});
    d.push_back({"BevelButton3", bevelButton(25, "First Hint", 67)});
    for (int n = 29; n <= 33; ++n)
        d.push_back({"Label" + std::to_string(n), column.at("Label" + std::to_string(n))});
    d.push_back({"Timer7", timer(7, 0, 300)});
    // The first word of the column is created after all the others, so it cannot join the loops
    // above.
    d.push_back({"Label34", column.at("Label34")});
    d.push_back({"Timer8", timer(8, 0, 1000)});
    return d;
}

using ControlsTest = GameWindowTest;

// Names the control in each failure through SCOPED_TRACE, since 78 controls share the same few
// comparisons.
TEST_F(ControlsTest, EveryControlHasItsDesignInCreationOrder) {
    const std::vector<ControlDesign> design = designInCreationOrder();
    const auto& controls = window->controls();
    // 34 labels, 28 letter boxes, 8 timers, 6 canvases and 2 bevel buttons make 78. Both sizes
    // must hold before the loop, which indexes the two lists with the same i.
    ASSERT_EQ(design.size(), 78u);
    ASSERT_EQ(controls.size(), 78u);
    for (size_t i = 0; i < design.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i + 1) + ", " + design[i].name);
        EXPECT_EQ(controls[i]->Name().str(), design[i].name);
        const Props actual = applied(*controls[i]);
        // The loop runs over the expected keys, so properties that applied() reports and the
        // design leaves out are ignored.
        for (const auto& [key, value] : design[i].props) {
            auto it = actual.find(key);
            // Must end the test, as the next line dereferences the iterator. A missing key usually
            // means that the control is of another type than the design says.
            ASSERT_NE(it, actual.end()) << key;
            EXPECT_EQ(it->second, value) << key;
        }
    }
    // The button numbers go from 1 to 3, so a control with the number between them would be an
    // extra one.
    EXPECT_FALSE(window->ControlByName_("BevelButton2"));
    // Label7 sits at the banner's corner inside Canvas1.
    EXPECT_EQ(window->Label7()->parentControl().get(), window->Canvas1().get());
}

TEST_F(ControlsTest, EachListHoldsItsClassEntriesInOrder) {
    for (const ControlPlan& plan : Window1ControlPlans()) {
        SCOPED_TRACE(plan.name);
        // Cuts the name at its first digit, so "TextField12" gives "TextField".
        const std::string kind = plan.name.substr(0, plan.name.find_first_of("0123456789"));
        // Any kind not named here is read as a bevel button, so a new kind of control needs its
        // own branch.
        const EntryOrder order = kind == "Canvas"      ? CanvasEntryOrder()
                                 : kind == "Label"     ? LabelEntryOrder()
                                 : kind == "TextField" ? TextFieldEntryOrder()
                                 : kind == "Timer"     ? TimerEntryOrder()
                                                       : BevelButtonEntryOrder();
        // A fresh map for each plan keeps the values of one control from standing in for entries
        // missing in the next.
        EntryValues values;
        EXPECT_TRUE(ReadDesignList(plan.list.view(), order, &values));
        // Timer lists carry no Name entry, and asking the map for one would just insert an empty
        // text.
        if (kind != "Timer") {
            EXPECT_EQ(values["Name"], plan.name);
        }
    }
}

// Looks at the raw bytes, which the decoding test sees only through the reader. In Label8 the
// count 1D is 29: 12 bytes before the ellipsis, 3 for it and 14 after it.
TEST_F(ControlsTest, ListBytesWhereTheEncodingMatters) {
    const std::vector<ControlPlan>& plans = Window1ControlPlans();
    // Returns a copy of the list, or an empty string for an unknown name, in which none of the
    // searches below can succeed.
    auto listOf = [&](const std::string& name) {
        for (const ControlPlan& p : plans)
            if (p.name == name)
                return std::string(p.list.view());
        return std::string();
    };
    using namespace std::string_literals;
    const std::string canvas1 = listOf("Canvas1");
    // The s suffix keeps the zero bytes, at which a plain literal would appear to end. The text is
    // a separate literal because the "Ca" of "Canvas1" would otherwise continue the hex escape.
    // Five bytes of name and blank, four of count and seven of text make 16.
    EXPECT_EQ(canvas1.substr(0, 16),
              "Name \x00\x00\x00\x07"s
              "Canvas1");
    EXPECT_EQ(canvas1.substr(16, 10), "Index \x80\x00\x00\x00"s);
    // 039A is 922, the width of the banner.
    EXPECT_NE(canvas1.find("Width \x00\x00\x03\x9A"s), std::string::npos);
    EXPECT_NE(canvas1.find("HelpTag \x00\x00\x00\x00"s), std::string::npos);

    // The count of a text is in bytes: the ellipsis takes three.
    EXPECT_NE(listOf("Label8").find("Text \x00\x00\x00\x1D"s
                                    "You aced it!\xE2\x80\xA6 add 10 points"),
              std::string::npos);
    EXPECT_NE(listOf("Label4").find("TextColor \xFF\xEF\x0B"s), std::string::npos);
    // Compares the whole list, so anything before Mode or after Period would fail too. 96 is 150,
    // the period of this timer.
    EXPECT_EQ(listOf("Timer3"),
              "Mode \x00\x00\x00\x00"s
              "Period \x00\x00\x00\x96"s);
}

// One unreadable picture must cost no more than its own canvas's backdrop.
TEST_F(ControlsTest, AMissingPictureLeavesItsCanvasBlankAndCreationGoesOn) {
    // Comes before the second window is created, so that pictures loaded for the first one do not
    // hide the damaged file.
    ResetResourceCaches_();
    folder.writeGarbage("ace_C100.png");
    // The first window is closed before Window1_() is called again, and the assertion below makes
    // sure that the checks run on a new window and not on the old one.
    window->Close();
    rt::Ref<Window1> second = Window1::Window1_();
    ASSERT_NE(second.get(), window.get());
    EXPECT_FALSE(second->Canvas3()->Backdrop());
    // Canvas4 is created after Canvas3, so its picture shows that the loading went on past the
    // failure.
    EXPECT_TRUE(second->Canvas4()->Backdrop());
    EXPECT_EQ(second->controls().size(), 78u);
}

}  // namespace
