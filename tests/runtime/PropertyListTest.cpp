/*
 * Checks the binary form of property lists and the way a list is applied to an object.
 * PropertyListWriter turns calls into bytes (a name, one space and a value), and SetProperties_
 * reads them back and sets the target's properties. fullLists supplies one whole list per class
 * for the tests of size and of arriving values, while small lists cover order, letter case and
 * refusal. The last tests follow a declaration in kProperties to its list entry and to the
 * identity the presenter is told, with RecordingPresenter installed for the length of a scope.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Exceptions.h"
#include "runtime/core/Text.h"
#include "runtime/present/headless/HeadlessPresenter.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Listbox.h"
#include "runtime/ui/PropertyListWriter.h"
#include "runtime/ui/PropertyTable.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/SetProperties.h"
#include "runtime/ui/TextField.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"
#include "tests/runtime/UiFixture.h"

namespace {

using rt::PropertyListWriter;

// Takes ints because values such as 0x9A do not fit a signed char in a braced list; the cast keeps
// the low eight bits. Zero bytes are kept too, where a string literal read as a C string would end
// at the first one.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

std::string text(const rt::String& s) {
    return s.str();
}

// The twelve entries every control list but a timer's begins with.
PropertyListWriter controlHead(const char* name, int32_t left, int32_t top, int32_t width,
                               int32_t height, int32_t tabIndex) {
    // Apart from the name, every entry here has a fixed width, so the head takes 130 bytes plus
    // the length of the name: 137 for "Canvas1". Callers go on adding to the returned writer, and
    // the sizes they state rest on these twelve entries staying as they are.
    PropertyListWriter w;
    w.string("Name", name).integer("Index", INT32_MIN).integer("Left", left).integer("Top", top);
    w.integer("Width", width).integer("Height", height);
    w.boolean("LockLeft", true)
        .boolean("LockTop", true)
        .boolean("LockRight", false)
        .boolean("LockBottom", false);
    w.integer("TabPanelIndex", 0).integer("TabIndex", tabIndex);
    return w;
}

TEST(PropertyListWriter, EncodesTheDesignByteExamples) {
    struct Case {
        const char* what;
        PropertyListWriter list;
        std::string expected;
    };
    // Integers and string counts take four bytes, high byte first: 922 is 3 * 256 + 154, so 00 00
    // 03 9A. A colour is its red, green and blue bytes, and a Boolean is one byte. The count is of
    // UTF-8 bytes, not characters: 12 before the ellipsis, 3 for it and 14 after it make 29, or
    // 0x1D.
    const std::vector<Case> cases = {
        {"start of Canvas1", controlHead("Canvas1", 0, 0, 922, 160, 0),
         "Name " + bytes({0, 0, 0, 7}) + "Canvas1" + "Index " + bytes({0x80, 0, 0, 0}) + "Left " +
             bytes({0, 0, 0, 0}) + "Top " + bytes({0, 0, 0, 0}) + "Width " +
             bytes({0, 0, 3, 0x9A})},
        {"UTF-8 byte count",
         PropertyListWriter().string("Text", "You aced it!\u2026 add 10 points"),
         "Text " + bytes({0, 0, 0, 0x1D}) + "You aced it!" + bytes({0xE2, 0x80, 0xA6}) +
             " add 10 points"},
        {"colour", PropertyListWriter().color("TextColor", rt::RGB(0xFF, 0xEF, 0x0B)),
         "TextColor " + bytes({0xFF, 0xEF, 0x0B})},
        {"empty string", PropertyListWriter().string("HelpTag", ""),
         "HelpTag " + bytes({0, 0, 0, 0})},
        {"Booleans", PropertyListWriter().boolean("Visible", true).boolean("Bold", false),
         "Visible " + bytes({1}) + "Bold " + bytes({0})},
        {"negative", PropertyListWriter().integer("HeadingIndex", -1),
         "HeadingIndex " + bytes({0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const Case& c : cases) {
        std::string actual = text(c.list.list());
        // Only as many bytes as expected are compared, since the Canvas1 head has seven more
        // entries after Width. A list that is too short still fails, as substr then gives fewer
        // bytes.
        EXPECT_EQ(actual.substr(0, c.expected.size()), c.expected) << c.what;
    }
    // A space ends a name in the list, so a name holding one could not be read back, and an empty
    // one would leave nothing to look up. The writer refuses both at once, before list() is asked
    // for.
    EXPECT_THROW(PropertyListWriter().integer("Two words", 1), rt::UnsupportedFormatException);
    EXPECT_THROW(PropertyListWriter().integer("", 1), rt::UnsupportedFormatException);
}

// Full design lists of every class, in the entry order the classes list: they must apply without
// a single unknown key, and their sizes must come out as the designs state them.
struct FullList {
    const char* what;
    rt::Ref<rt::Object> target;
    rt::String list;
    size_t entries;
    // Expected length of the list in bytes; 0 means that the length is not checked.
    size_t size;
};

// Makes new targets and lists on each call, so that one test's settings do not reach another. The
// order counts: ValuesArriveThroughTheSetters picks targets by position, so a new class belongs at
// the end.
std::vector<FullList> fullLists() {
    std::vector<FullList> lists;
    {
        // The head is 137 bytes and the eleven entries below add 143, which makes 280. A Boolean
        // costs its name plus two bytes (TabStop 9), an empty string its name plus five (HelpTag
        // 12).
        PropertyListWriter w = controlHead("Canvas1", 0, 0, 922, 160, 0);
        w.boolean("TabStop", true)
            .boolean("Visible", true)
            .string("HelpTag", "")
            .boolean("AutoDeactivate", true);
        w.boolean("Enabled", true).boolean("UseFocusRing", true).boolean("AcceptFocus", false);
        w.boolean("AcceptTabs", false)
            .boolean("DoubleBuffer", false)
            .boolean("EraseBackground", true);
        w.string("InitialParent", "");
        lists.push_back({"Canvas", rt::make<rt::Canvas>(), w.list(), 23, 280});
    }
    {
        PropertyListWriter w = controlHead("Label1", 30, 150, 705, 50, 1);
        w.string("Text", "Verbalune - Scores")
            .integer("TextAlign", 0)
            .color("TextColor", rt::RGB(255, 229, 2));
        w.boolean("Multiline", false).boolean("Enabled", true).boolean("Visible", true);
        w.boolean("Selectable", false).boolean("Transparent", false).string("HelpTag", "");
        w.boolean("AutoDeactivate", true)
            .string("TextFont", "Times New Roman")
            .boolean("Bold", false);
        w.boolean("Italic", false)
            .boolean("Underline", false)
            .string("DataSource", "")
            .string("DataField", "");
        w.string("InitialParent", "");
        lists.push_back({"Label", rt::make<rt::Label>(), w.list(), 29, 372});
    }
    {
        PropertyListWriter w = controlHead("BevelButton1", 25, 680, 270, 35, 2);
        w.boolean("TabStop", true)
            .string("InitialParent", "")
            .boolean("Visible", true)
            .string("HelpTag", "");
        w.boolean("AutoDeactivate", true).boolean("Enabled", true).string("Caption", "Play Again");
        w.integer("CaptionAlign", 3).integer("CaptionPlacement", 1).integer("CaptionDelta", 0);
        w.integer("IconAlign", 0).integer("IconDX", 0).integer("IconDY", 0).integer("Bevel", 0);
        w.integer("HasMenu", 0).boolean("HasBackColor", false).color("BackColor", rt::RGB(0, 0, 0));
        w.color("TextColor", rt::RGB(0, 0, 0)).boolean("Value", false).integer("MenuValue", 0);
        w.integer("ButtonType", 0).boolean("AcceptFocus", true).string("TextFont", "System");
        w.boolean("Bold", false).boolean("Italic", false).boolean("Underline", false);
        lists.push_back({"BevelButton", rt::make<rt::BevelButton>(), w.list(), 38, 483});
    }
    {
        PropertyListWriter w = controlHead("DataList", 25, 205, 725, 465, 8);
        w.boolean("TabStop", true)
            .boolean("Visible", true)
            .string("HelpTag", "")
            .boolean("AutoDeactivate", true);
        w.boolean("Enabled", true)
            .boolean("Border", true)
            .integer("ColumnCount", 4)
            .string("ColumnWidths", "");
        w.boolean("HasHeading", true).boolean("UseFocusRing", true);
        // Three tabs make four headings, one for each column of the ColumnCount above;
        // ValuesArriveThroughTheSetters reads back the first and the last.
        w.string("InitialValue", "Rank \tName\tScore\tDate").integer("HeadingIndex", -1);
        w.boolean("ScrollbarHorizontal", false).boolean("ScrollBarVertical", true);
        w.integer("GridLinesHorizontal", 0)
            .integer("GridLinesVertical", 0)
            .integer("DefaultRowHeight", -1);
        w.integer("_ScrollWidth", -1)
            .string("TextFont", "System")
            .boolean("Bold", false)
            .boolean("Italic", false);
        w.boolean("Underline", false).boolean("Hierarchical", false).boolean("EnableDrag", false);
        w.boolean("EnableDragReorder", false)
            .boolean("RequiresSelection", false)
            .integer("SelectionType", 0);
        w.boolean("ColumnsResizable", false)
            .boolean("AutoHideScrollbars", true)
            .string("DataSource", "");
        w.string("DataField", "").string("InitialParent", "");
        lists.push_back({"Listbox", rt::make<rt::Listbox>(), w.list(), 44, 650});
    }
    {
        PropertyListWriter w;
        w.integer("Mode", 0).integer("Period", 1000);
        lists.push_back({"Timer", rt::make<rt::Timer>(), w.list(), 2, 20});
    }
    {
        // A window's list does not start with controlHead: it brings its own Width and Height, and
        // has no Name, Left or Top.
        PropertyListWriter w;
        w.integer("Placement", 2)
            .integer("Width", 1024)
            .integer("Height", 768)
            .integer("MinWidth", 64);
        w.integer("MinHeight", 64)
            .integer("MaxWidth", 32000)
            .integer("MaxHeight", 32000)
            .integer("Frame", 0);
        w.boolean("Composite", false)
            .boolean("HasBackColor", true)
            .color("BackColor", rt::RGB(0, 128, 6));
        w.string("Title", "Verbalune created by Marrowfen")
            .boolean("Visible", true)
            .boolean("FullScreen", false);
        w.boolean("MenuBarVisible", true).boolean("CloseButton", true).boolean("Resizeable", true);
        w.boolean("LiveResize", true)
            .boolean("MaximizeButton", false)
            .boolean("MinimizeButton", true);
        w.integer("MacProcID", 0);
        lists.push_back({"Window", rt::make<rt::Window>(), w.list(), 21, 297});
    }
    {
        // Sizes the designs do not state: only the entry order and types are checked.
        PropertyListWriter w = controlHead("TextField1", 35, 270, 44, 44, 0);
        w.boolean("TabStop", true)
            .boolean("Border", true)
            .boolean("Password", false)
            .boolean("UseFocusRing", true);
        w.color("TextColor", rt::RGB(0, 0, 0))
            .color("BackColor", rt::RGB(255, 255, 255))
            .boolean("Enabled", true);
        w.string("Format", "")
            .boolean("Visible", false)
            .string("HelpTag", "")
            .boolean("AutoDeactivate", true);
        w.string("TextFont", "System")
            .boolean("Bold", true)
            .boolean("Italic", false)
            .boolean("Underline", false);
        w.string("CueText", "").string("Text", "").string("Mask", "").boolean("ReadOnly", false);
        w.integer("LimitText", 0).boolean("AcceptTabs", false).integer("Alignment", 2);
        w.boolean("AutomaticallyCheckSpelling", false)
            .string("DataSource", "")
            .string("DataField", "");
        lists.push_back({"TextField", rt::make<rt::TextField>(), w.list(), 37, 0});
    }
    {
        PropertyListWriter w = controlHead("PushButton1", 400, 400, 80, 22, 3);
        w.boolean("TabStop", true)
            .string("Caption", "OK")
            .boolean("Default", true)
            .boolean("Cancel", false);
        w.boolean("Enabled", true)
            .boolean("Visible", true)
            .string("HelpTag", "")
            .boolean("AutoDeactivate", true);
        w.integer("ButtonStyle", 0)
            .string("TextFont", "System")
            .boolean("Bold", false)
            .boolean("Italic", false);
        w.boolean("Underline", false).string("InitialParent", "");
        lists.push_back({"PushButton", rt::make<rt::PushButton>(), w.list(), 26, 0});
    }
    return lists;
}

TEST(SetProperties, EveryClassTakesItsWholeDesignList) {
    for (FullList& c : fullLists()) {
        if (c.size) {
            EXPECT_EQ(static_cast<size_t>(c.list.size()), c.size) << c.what;
        }
        EXPECT_NO_THROW(rt::SetProperties_(*c.target, c.list)) << c.what;
    }
}

TEST(SetProperties, ValuesArriveThroughTheSetters) {
    std::vector<FullList> lists = fullLists();
    // The positions follow the order in fullLists; a wrong one makes the dynamic_cast to a
    // reference throw std::bad_cast. The references stay valid because lists keeps the targets
    // alive.
    auto& canvas = dynamic_cast<rt::Canvas&>(*lists[0].target);
    auto& label = dynamic_cast<rt::Label&>(*lists[1].target);
    auto& bevel = dynamic_cast<rt::BevelButton&>(*lists[2].target);
    auto& list = dynamic_cast<rt::Listbox&>(*lists[3].target);
    auto& window = dynamic_cast<rt::Window&>(*lists[5].target);
    for (FullList& c : lists) rt::SetProperties_(*c.target, c.list);

    EXPECT_EQ(canvas.Name(), "Canvas1");
    EXPECT_EQ(canvas.Index(), INT32_MIN);
    EXPECT_EQ(canvas.Width(), 922);
    EXPECT_TRUE(canvas.EraseBackground());
    EXPECT_EQ(label.Text(), "Verbalune - Scores");
    EXPECT_EQ(label.TextColor(), rt::RGB(255, 229, 2));
    EXPECT_EQ(label.TextFont(), "Times New Roman");
    EXPECT_EQ(bevel.Caption(), "Play Again");
    EXPECT_EQ(bevel.CaptionAlign(), 3);
    EXPECT_EQ(list.ColumnCount(), 4);
    EXPECT_EQ(list.Heading(0), "Rank ");
    EXPECT_EQ(list.Heading(3), "Date");
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.DefaultRowHeight(), -1);
    EXPECT_EQ(window.Width(), 1024);
    EXPECT_EQ(window.BackColor(), rt::RGB(0, 128, 6));
    EXPECT_EQ(window.Title(), "Verbalune created by Marrowfen");
    EXPECT_FALSE(window.MaximizeButton());
}

TEST(SetProperties, KeysAreFoundWithoutLetterCase) {
    auto label = rt::make<rt::Label>();
    auto window = rt::make<rt::Window>();
    auto list = rt::make<rt::Listbox>();
    // The list spellings differ from the getters' (Multiline and MultiLine, MacProcID and
    // MacProcId, ScrollbarHorizontal and ScrollBarHorizontal), and tExT mixes the cases freely.
    rt::SetProperties_(*label, PropertyListWriter().boolean("Multiline", true).list());
    rt::SetProperties_(*window, PropertyListWriter().integer("MacProcID", 7).list());
    rt::SetProperties_(*list, PropertyListWriter().boolean("ScrollbarHorizontal", true).list());
    rt::SetProperties_(*label, PropertyListWriter().string("tExT", "x").list());
    EXPECT_TRUE(label->MultiLine());
    EXPECT_EQ(window->MacProcId(), 7);
    EXPECT_TRUE(list->ScrollBarHorizontal());
    EXPECT_EQ(label->Text(), "x");
}

TEST(SetProperties, EntriesTakeEffectInListOrder) {
    auto label = rt::make<rt::Label>();
    // A name may occur twice: both entries are applied in turn, so the later value stays.
    rt::SetProperties_(
        *label, PropertyListWriter().string("Text", "first").string("Text", "second").list());
    EXPECT_EQ(label->Text(), "second");
    rt::SetProperties_(*label, rt::String(""));  // an empty list sets nothing
    EXPECT_EQ(label->Text(), "second");
}

TEST(SetProperties, MalformedListsAreRefusedWholeAndNeverOverread) {
    // Every case starts with this valid entry. If entries were applied while the list was being
    // read, the label would say "kept" by the time the bad tail is met; it must still say
    // "before".
    const std::string good = text(PropertyListWriter().string("Text", "kept").list());
    struct Case {
        const char* what;
        std::string tail;  // after a valid first entry
    };
    // Caption and ReadOnly are well formed but are not keys of a Label. The cuts end the list at
    // each stage of an entry: in the name, before the value and inside it. A count of 5 with three
    // bytes left must be refused. The count 0xFFFFFFFF tries the arithmetic: added to a position
    // in 32 bits it would wrap round to one less and seem to fit.
    const std::vector<Case> cases = {
        {"unknown key", text(PropertyListWriter().integer("Caption", 1).list())},
        {"key of another class", text(PropertyListWriter().boolean("ReadOnly", true).list())},
        {"cut inside a name", "TextAl"},
        {"name without a value", "TextAlign "},
        {"cut inside an Int32", "TextAlign " + bytes({0, 0, 1})},
        {"cut inside a colour", "TextColor " + bytes({255, 0})},
        {"cut inside a Boolean", "Bold "},
        {"cut inside a count", "Text " + bytes({0, 0})},
        {"count beyond the end", "Text " + bytes({0, 0, 0, 5}) + "abc"},
        {"count near 2^32", "Text " + bytes({0xFF, 0xFF, 0xFF, 0xFF}) + "abc"},
        {"empty name", " " + bytes({1})},
    };
    for (const Case& c : cases) {
        auto label = rt::make<rt::Label>();
        label->setText("before");
        // The bytes live in a buffer of exactly their size, so that a read past the end would show.
        std::string all = good + c.tail;
        rt::String list(std::string_view(all.data(), all.size()));
        EXPECT_THROW(rt::SetProperties_(*label, list), rt::UnsupportedFormatException) << c.what;
        EXPECT_EQ(label->Text(), "before") << c.what << ": nothing of a refused list is applied";
    }
}

TEST(SetProperties, ATimerListHoldsOnlyModeAndPeriod) {
    // Setting Mode arms the timer on the event loop, so the harness must exist first; being
    // declared first, it is also destroyed last, after the timer.
    rt::testing::Harness harness;
    auto timer = rt::make<rt::Timer>();
    rt::SetProperties_(*timer,
                       PropertyListWriter().integer("Mode", 2).integer("Period", 250).list());
    EXPECT_EQ(timer->Mode(), 2);
    EXPECT_EQ(timer->Period(), 250);
    EXPECT_TRUE(timer->Name().empty());  // its name comes from the window alone
}

// Records what the model tells its presenter, installed for the test's life.
class RecordingPresenter : public rt::present::HeadlessPresenter {
  public:
    struct Change {
        // Kept only to compare addresses. It does not keep the object alive, so a test must hold
        // its own Ref until it has compared.
        const rt::Object* target;
        rt::PropertyId id;
        bool operator==(const Change&) const = default;
    };

    // Install hands back the presenter it replaces, and the destructor puts that one back.
    // Recorders must therefore end in the reverse order of their making, which nested scopes see
    // to.
    RecordingPresenter() : previous_(rt::present::Install(this)) {}
    ~RecordingPresenter() override { rt::present::Install(previous_); }

    void propertyChanged(rt::Object& target, rt::PropertyId id) override {
        changes.push_back({&target, id});
    }

    // Declared before previous_ and so built first: Install(this) runs in the initialiser of
    // previous_, and the vector must be ready for changes from then on.
    std::vector<Change> changes;

  private:
    rt::present::Presenter* previous_;
};

// A class that declares its properties as the runtime's control classes do.
class Sample : public rt::Object {
  public:
    int32_t Width() const { return width_; }
    void setWidth(int32_t v) { rt::setProperty<&Sample::width_>(*this, v); }
    // Does more than store: a design list must come through here too.
    void setVisible(bool v) {
        rt::setProperty<&Sample::visible_>(*this, v);
        ++visibleSets;
    }

    // Counts the calls of setVisible, so that a test can tell the setter from a direct store to
    // visible_.
    int visibleSets = 0;
    // Absent from kProperties, while declaredTwice_ stands there under both Left and Top; the
    // static_asserts below need one member of each kind.
    int32_t undeclared_ = 0;
    int32_t declaredTwice_ = 0;
    // Public, unlike a control's, so that the checks below can name them.
    int32_t width_ = 0;
    bool visible_ = false;
    double textSize_ = 0;

    // One declaration ties an identity, a list name and a member together. Visible also names a
    // setter, which a list entry then calls; the others name none. The order of the tuple becomes
    // the order of the list entries.
    static constexpr std::tuple kProperties{
        rt::declare(rt::PropertyId::Width, "Width", &Sample::width_),
        rt::declare(rt::PropertyId::Visible, "Visible", &Sample::visible_, &Sample::setVisible),
        rt::declare(rt::PropertyId::TextSize, "TextSize", &Sample::textSize_),
        rt::declare(rt::PropertyId::Left, "Left", &Sample::declaredTwice_),
        rt::declare(rt::PropertyId::Top, "Top", &Sample::declaredTwice_),
    };
};

// Only a member declared exactly once can be set: rt::setProperty<&Sample::undeclared_>(s, 1)
// fails to compile ("constraints not satisfied"), and so does any misspelt member or PropertyId.
static_assert(rt::DeclaredProperty<&Sample::width_>);
// No declaration and two declarations are refused alike: with none there is no identity to report,
// and with two it would be unclear which one to report.
static_assert(!rt::DeclaredProperty<&Sample::undeclared_>);
static_assert(!rt::DeclaredProperty<&Sample::declaredTwice_>);
static_assert(rt::declarationOf<&Sample::visible_>().id == rt::PropertyId::Visible);

TEST(PropertyDeclaration, GivesTheSetterTheListEntryAndTheIdentity) {
    RecordingPresenter presenter;
    auto sample = rt::make<Sample>();
    sample->setWidth(5);
    EXPECT_EQ(sample->Width(), 5);

    // Types that lists do not carry (the Double TextSize) get no entry; the rest keep their order.
    std::vector<rt::PropertyEntry> entries = rt::designEntries(Sample::kProperties);
    // Five declarations less TextSize leave four: Width, Visible, Left and Top. This is an ASSERT
    // because the lines below index into entries.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "Width");
    EXPECT_EQ(entries[0].type, rt::PropertyType::Int32);
    EXPECT_EQ(entries[1].name, "Visible");
    EXPECT_EQ(entries[1].type, rt::PropertyType::Boolean);
    entries[0].set(*sample, rt::Value(int32_t{7}));
    entries[1].set(*sample, rt::Value(true));
    EXPECT_EQ(sample->Width(), 7);
    EXPECT_EQ(sample->visibleSets, 1) << "the list goes through the class's own setter";

    using Change = RecordingPresenter::Change;
    // Width comes twice, from setWidth(5) and from the entry's 7, and then Visible: a change made
    // through a list entry is reported like one made in code.
    EXPECT_EQ(presenter.changes, (std::vector<Change>{{sample.get(), rt::PropertyId::Width},
                                                      {sample.get(), rt::PropertyId::Width},
                                                      {sample.get(), rt::PropertyId::Visible}}));
    auto label = rt::make<rt::Label>();
    // An entry belongs to the class that declared it: given a Label, it must throw instead of
    // writing to a member that is not there.
    EXPECT_THROW(entries[0].set(*label, rt::Value(int32_t{1})), rt::IllegalCastException);
}

// The identity declared under a design-list name, among the declarations of a class and its
// ancestors.
template <class... Tables>
std::optional<rt::PropertyId> declaredId(std::string_view name, const Tables&... tables) {
    // Stays empty when no table has the name. The comparison is exact in letter case, and a name
    // found more than once gives the last match, in the order the tables are passed.
    std::optional<rt::PropertyId> found;
    auto search = [&](const auto& table) {
        // std::apply spreads the tuple into p..., and the fold tries each declaration in turn.
        // Both arms of the conditional are void, so it has one type whether or not the name
        // matches.
        std::apply(
            [&](const auto&... p) { ((p.designName == name ? void(found = p.id) : void()), ...); },
            table);
    };
    (search(tables), ...);
    return found;
}

// Takes the entries of each class and its ancestors, sets just one on a new object, and compares
// the first report with the identity declared under the same name. An entry whose setter stores
// without reporting, or reports something else first, fails here.
TEST(PropertyDeclaration, EveryDesignEntryTellsThePresenterFirstWhatItSet) {
    rt::testing::Harness harness;  // a timer's Mode arms it on the loop
    struct Case {
        const char* what;
        std::function<rt::Ref<rt::Object>()> make;
        // Has to search the tables of the whole ancestry, because the walk over parent() below
        // visits all of it; a table left out shows up as an entry without a declaration.
        std::function<std::optional<rt::PropertyId>(std::string_view)> idOf;
    };
    using rt::Control, rt::RectControl, rt::TextStyle;
    const std::vector<Case> cases = {
        {"Canvas", [] { return rt::Ref<rt::Object>(rt::make<rt::Canvas>()); },
         [](std::string_view n) {
             return declaredId(n, rt::Canvas::kProperties, RectControl::kProperties,
                               Control::kProperties);
         }},
        {"Label", [] { return rt::Ref<rt::Object>(rt::make<rt::Label>()); },
         [](std::string_view n) {
             return declaredId(n, rt::Label::kProperties, TextStyle::kProperties,
                               RectControl::kProperties, Control::kProperties);
         }},
        {"TextField", [] { return rt::Ref<rt::Object>(rt::make<rt::TextField>()); },
         [](std::string_view n) {
             return declaredId(n, rt::TextEdit::kProperties, TextStyle::kProperties,
                               RectControl::kProperties, Control::kProperties);
         }},
        {"BevelButton", [] { return rt::Ref<rt::Object>(rt::make<rt::BevelButton>()); },
         [](std::string_view n) {
             return declaredId(n, rt::BevelButton::kProperties, rt::Button::kProperties,
                               TextStyle::kProperties, RectControl::kProperties,
                               Control::kProperties);
         }},
        {"PushButton", [] { return rt::Ref<rt::Object>(rt::make<rt::PushButton>()); },
         [](std::string_view n) {
             return declaredId(n, rt::PushButton::kProperties, rt::Button::kProperties,
                               TextStyle::kProperties, RectControl::kProperties,
                               Control::kProperties);
         }},
        {"Listbox", [] { return rt::Ref<rt::Object>(rt::make<rt::Listbox>()); },
         [](std::string_view n) {
             return declaredId(n, rt::Listbox::kProperties, TextStyle::kProperties,
                               RectControl::kProperties, Control::kProperties);
         }},
        {"Timer", [] { return rt::Ref<rt::Object>(rt::make<rt::Timer>()); },
         [](std::string_view n) {
             return declaredId(n, rt::Timer::kProperties, Control::kProperties);
         }},
        {"Window", [] { return rt::Ref<rt::Object>(rt::make<rt::Window>()); },
         [](std::string_view n) { return declaredId(n, rt::Window::kProperties); }},
    };
    for (const Case& c : cases) {
        size_t entries = 0;
        // The object made here is gone once the loop's first clause ends, so the walk relies on
        // class tables outliving the objects that give them. It goes from the class itself up
        // through its ancestors until parent() is null.
        for (const rt::ClassTable* t = c.make()->classTable(); t; t = t->parent()) {
            for (const rt::PropertyEntry& e : t->ownProperties()) {
                SCOPED_TRACE(std::string(c.what) + "." + e.name);
                ++entries;
                PropertyListWriter w;
                // The value only has to be of the entry's type. A type without a case would leave
                // the list empty; nothing would be set, and the ASSERT on presenter.changes below
                // would fail.
                switch (e.type) {
                    case rt::PropertyType::Int32:
                        w.integer(e.name, 1);
                        break;
                    case rt::PropertyType::Boolean:
                        w.boolean(e.name, true);
                        break;
                    case rt::PropertyType::Color:
                        w.color(e.name, rt::RGB(1, 2, 3));
                        break;
                    case rt::PropertyType::String:
                        w.string(e.name, "x");
                        break;
                }
                rt::Ref<rt::Object> target = c.make();
                // Installed after the target is made, so that nothing its construction reports is
                // recorded, and made anew for each entry, so that front() is this entry's first
                // report.
                RecordingPresenter presenter;
                rt::SetProperties_(*target, w.list());
                std::optional<rt::PropertyId> id = c.idOf(e.name);
                // A failed ASSERT leaves the whole test, not just this entry; the comparison below
                // dereferences id and needs it to hold a value.
                ASSERT_TRUE(id.has_value()) << "an entry without a declaration";
                ASSERT_FALSE(presenter.changes.empty());
                // Only the first report is compared, which leaves a setter free to report further
                // changes after its own.
                EXPECT_EQ(presenter.changes.front(),
                          (RecordingPresenter::Change{target.get(), *id}));
            }
        }
        // Without this, a class whose tables listed no entries would pass with nothing checked.
        EXPECT_GT(entries, 0u) << c.what;
    }
}

}  // namespace
