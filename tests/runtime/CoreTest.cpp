// The object model: counted references, weak references, strings, classes, delegates, arrays,
// text helpers and dates.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

#include "runtime/core/Array.h"
#include "runtime/core/ClassTable.h"
#include "runtime/core/Date.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/ExceptionHelper.h"
#include "runtime/core/Text.h"

namespace {

using namespace rt;

// Each destruction adds one to an int that the test owns, so the count can be read after the
// object is gone; that int must outlive the probe. Probes made without a pointer skip the count.
struct Probe : Object {
    explicit Probe(int* deaths = nullptr) : deaths(deaths) {}
    ~Probe() override {
        if (deaths)
            ++*deaths;
    }
    int* deaths;
    int calls = 0;
    String last;
    // Records the call where a test can read it afterwards. The sender goes unused, but its type
    // makes the invoker turn an object argument into a Probe reference.
    void Poke(Probe& sender, String text) {
        ++calls;
        last = text;
        (void)sender;
    }
    bool Answer(int32_t x) { return x > 2; }
};

TEST(References, CountAndReleaseAtLastReference) {
    int deaths = 0;
    {
        Ref<Probe> a = make<Probe>(&deaths);
        Ref<Object> b = a;
        EXPECT_EQ(a->referenceCount(), 2);
        // b still holds the object, so this reset must not destroy it. The end of the block drops
        // b, and the death count goes from 0 to 1.
        a.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(References, NilUseRaisesNilObjectException) {
    Ref<Probe> nil;
    // Reading a plain data member is enough to raise, so the check sits in the arrow operator and
    // not in a method of the target.
    EXPECT_THROW((void)nil->calls, NilObjectException);
}

TEST(References, WeakReferenceSeesTheObjectDie) {
    Ref<Probe> strong = make<Probe>();
    WeakRef<Probe> weak(strong.get());
    // The reference that lock() returns is gone when this statement ends. That leaves strong as
    // the last one, so the reset below really destroys the probe.
    EXPECT_EQ(weak.lock(), strong);
    strong.reset();
    EXPECT_FALSE(weak.lock());
}

TEST(Strings, CountedImmutableAndNilReadsEmpty) {
    String nil;
    EXPECT_TRUE(nil.isNil());
    EXPECT_EQ(nil.size(), 0);
    EXPECT_STREQ(nil.c_str(), "");
    // Nil compares equal to an empty string, so a comparison with "" cannot detect nil; isNil()
    // can.
    EXPECT_EQ(nil, String(""));

    String a("héllo");
    // The é takes two bytes in UTF-8 and the other four letters one each, which makes 6.
    EXPECT_EQ(a.size(), 6);  // bytes, not characters
    String b = a;
    EXPECT_EQ(StringReferenceCount(a.data()), 2);
    EXPECT_EQ(a.encoding(), Encoding::UTF8);
    // The new encoding belongs to the returned string. a shares its buffer with b, so changing the
    // tag in place would alter both.
    EXPECT_EQ(a.withEncoding(Encoding::ASCII).encoding(), Encoding::ASCII);
    EXPECT_EQ(a.encoding(), Encoding::UTF8);
}

TEST(Strings, BufferHandOverKeepsOneReference) {
    // With a null source the three bytes are left for the caller to fill. Writing through the
    // const_cast is acceptable here because nobody else holds the buffer yet. adopt() takes over
    // the existing reference; if it added one, the count would be 2 and the buffer would outlive
    // s.
    RTstringStruct* raw = StringBuild(nullptr, 3);
    std::memcpy(const_cast<char*>(StringBytes(raw)), "abc", 3);
    String s = String::adopt(raw);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(StringReferenceCount(raw), 1);
}

// Large strings made one after another, whatever became of the blocks of earlier ones, start
// as fresh buffers: one reference, their own length, encoding and terminator, and contents that
// nothing else writes.
TEST(Strings, LargeStringsAfterOthersAreFresh) {
    constexpr int32_t kLarge = 16 << 20;
    { String big(std::string(kLarge, 'x'), Encoding::ASCII); }
    // Slightly shorter than the string just freed, so its block could serve again. A stale header
    // would then show the old length or the ASCII tag, and the byte at the terminator's place
    // would still be an 'x'.
    RTstringStruct* raw = StringBuild(nullptr, kLarge - 100);
    EXPECT_EQ(StringReferenceCount(raw), 1);
    EXPECT_EQ(StringLength(raw), kLarge - 100);
    EXPECT_EQ(StringEncoding(raw), Encoding::UTF8);
    EXPECT_EQ(StringBytes(raw)[kLarge - 100], '\0');
    String filled = String::adopt(raw);

    String other(std::string(kLarge, 'y'));
    // Releases one large block while other still holds another. The next two strings differ in
    // size and letter, and the comparisons wait until both exist, so overlapping blocks would show
    // up as wrong letters.
    filled = String();
    String small(std::string(kLarge / 3, 'z'));
    String again(std::string(kLarge, 'w'));
    EXPECT_EQ(small.view(), std::string(kLarge / 3, 'z'));
    EXPECT_EQ(other.view(), std::string(kLarge, 'y'));
    EXPECT_EQ(again.view(), std::string(kLarge, 'w'));
    EXPECT_EQ(again.size(), kLarge);
}

TEST(Text, Functions) {
    EXPECT_EQ(Str(0), "0");
    EXPECT_EQ(Str(-42), "-42");
    EXPECT_EQ(Str(2147483647), "2147483647");
    EXPECT_EQ(RuntimeAddString("Score: ", Str(100)), "Score: 100");
    EXPECT_EQ(RuntimeAddString(String(), String()), "");

    struct Case {
        const char *a, *b;
        int result;
    };
    // Case is ignored for ASCII letters only: é (C3 A9) and É (C3 89) differ in their second byte,
    // and A9 is greater, which gives 1. A prefix sorts before the longer text, and results are
    // exactly -1, 0 or 1.
    for (Case c :
         {Case{"e", "E", 0}, Case{"cats", "CATS", 0}, Case{"a", "b", -1}, Case{"b", "a", 1},
          Case{"", "", 0}, Case{"a", "", 1}, Case{"é", "É", 1}, Case{"ab", "abc", -1}})
        EXPECT_EQ(RuntimeStringCompare(c.a, c.b), c.result) << c.a << " vs " << c.b;

    EXPECT_EQ(Left("cats", 1), "c");
    EXPECT_EQ(Right("cats", 1), "s");
    // Positions count from 1, so 2 is the "a". Position 5 lies just past the four letters and
    // gives empty text, not an error.
    EXPECT_EQ(Mid("cats", 2, 1), "a");
    EXPECT_EQ(Mid("cats", 5, 1), "");
    EXPECT_EQ(Left("", 3), "");
    EXPECT_EQ(Right("ab", 5), "ab");
    EXPECT_EQ(Left("…ab", 1), "…");  // never splits a character
    // Len counts characters: the ellipsis is three bytes, so size() would give 5 for this text.
    EXPECT_EQ(Len("…ab"), 3);
}

TEST(Arrays, BoundsAreChecked) {
    // The argument is the highest index and not a count: 300 gives the slots 0 to 300, which are
    // 301 elements.
    Ref<Array<String>> words = CreateArray<String>(300);
    EXPECT_EQ(words->ubound(), 300);
    (*words)(300) = "last";
    EXPECT_EQ((*words)(300), "last");
    EXPECT_EQ((*words)(0), "");
    EXPECT_THROW((*words)(301), OutOfBoundsException);
    EXPECT_THROW((*words)(-1), OutOfBoundsException);
}

Factory probeFactory() {
    return [] { return Ref<Object>(make<Probe>()); };
}

TEST(Classes, RegistrationIsIdempotentAndKeepsMethodOrder) {
    ClassTable& base = RuntimeNewClass("CoreTest.Base", nullptr, probeFactory());
    // These entries have no invoker, as the test looks at their names and order and calls none of
    // them.
    RuntimeNewVtable(base, {{"Base.A", "(  )", nullptr}, {"Base.B", "(  )", nullptr}});
    ClassTable& child = RuntimeNewClass("CoreTest.Child", &base, probeFactory());
    RuntimeNewVtable(child, {{"Child.C", "( Probe, String )", invoker(&Probe::Poke)},
                             {"Child.D", "( Int32 ) as Boolean", invoker(&Probe::Answer)}});

    // The name alone finds the existing class. Passing no factory the second time gives back the
    // same table, with the methods added before still in place.
    EXPECT_EQ(&RuntimeNewClass("CoreTest.Child", &base, nullptr), &child);
    std::vector<std::string> names;
    for (const MethodEntry& m : child.methods()) names.push_back(m.name);
    // Inherited methods come first and a class's own follow in the order given, so Child.C has
    // index 2 here, after the two of the base.
    EXPECT_EQ(names, (std::vector<std::string>{"Base.A", "Base.B", "Child.C", "Child.D"}));
    EXPECT_EQ(child.ownMethods().size(), 2u);
    EXPECT_EQ(RuntimeFindClass("CoreTest.Child"), &child);
    EXPECT_EQ(RuntimeFindClass("CoreTest.Nothing"), nullptr);
}

TEST(Classes, CastsFollowTheHierarchy) {
    ClassTable& base = RuntimeNewClass("CoreTest.CastBase", nullptr, probeFactory());
    ClassTable& child = RuntimeNewClass("CoreTest.CastChild", &base, nullptr);
    ClassTable& other = RuntimeNewClass("CoreTest.CastOther", nullptr, probeFactory());

    Ref<Object> object = RuntimeNewObject(child);  // made by the parent's factory
    ASSERT_TRUE(object);
    // The parent's factory knows nothing of the child, so the requested class has to be set on the
    // object after it is made.
    EXPECT_EQ(object->classTable(), &child);
    EXPECT_EQ(RuntimeCheckCast(object, base), object);
    EXPECT_EQ(RuntimeCheckCast<Probe>(object, child), object);
    // The factory of other makes Probe objects too, so the C++ type cannot decide this cast; the
    // chain of parent classes does. A nil reference passes any cast and stays nil, as the next
    // check shows.
    EXPECT_THROW(RuntimeCheckCast(object, other), IllegalCastException);
    EXPECT_FALSE(RuntimeCheckCast(Ref<Object>(), other));
}

TEST(Delegates, CallTheMethodOnTheTargetAndHoldItWeakly) {
    ClassTable& table = RuntimeNewClass("CoreTest.Delegates", nullptr, probeFactory());
    RuntimeNewVtable(table,
                     {{"Delegates.Poke", "( Probe, String )", invoker(&Probe::Poke)},
                      {"Delegates.Answer", "( Int32 ) as Boolean", invoker(&Probe::Answer)}});
    Ref<Probe> target = ref_cast<Probe>(RuntimeNewObject(table));
    Ref<Probe> sender = make<Probe>();

    Ref<Delegate> poke =
        RuntimeCreateDelegate(table.method("Delegates.Poke"), *target, "( Probe, String )");
    // Arguments travel as values in signature order. The sender is passed as Ref<Object>, the form
    // in which a value holds an object.
    poke->invoke({Ref<Object>(sender), String("hi")});
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(target->last, "hi");

    Ref<Delegate> answer =
        RuntimeCreateDelegate(table.method("Delegates.Answer"), *target, "( Int32 ) as Boolean");
    // std::get throws if the result holds another kind, so this checks the type as well as the
    // answer: 3 is above 2, and 1 is not.
    EXPECT_EQ(std::get<bool>(answer->invoke({int32_t{3}})), true);
    EXPECT_EQ(std::get<bool>(answer->invoke({int32_t{1}})), false);
    EXPECT_EQ(target->referenceCount(), 1);  // the delegates do not keep it

    target.reset();
    // With its target gone, the delegate returns an empty value and does not touch the dead
    // object.
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(poke->invoke({Ref<Object>(sender), String("x")})));
}

struct Source : EventSource {};

TEST(Events, RaiseCallsTheBoundHandlerWithTheSourceFirst) {
    ClassTable& table = RuntimeNewClass("CoreTest.Events", nullptr, probeFactory());
    RuntimeNewVtable(table, {{"Events.Poke", "( Probe, String )", invoker(&Probe::Poke)}});
    Ref<Probe> window = ref_cast<Probe>(RuntimeNewObject(table));
    Ref<Source> source = make<Source>();
    int seen = 0;
    // raiseEvent is given just the string; the source arrives in args[0] because the event source
    // puts itself in front. An event without a handler, such as 10 below, gives an empty value.
    RuntimeAddEventHandler(*source, 9,
                           RuntimeCreateDelegate(
                               [&](std::span<const Value> args) {
                                   EXPECT_EQ(std::get<Ref<Object>>(args[0]).get(), source.get());
                                   ++seen;
                                   return Value(true);
                               },
                               "( Source, String ) as Boolean"));
    EXPECT_EQ(std::get<bool>(source->raiseEvent(9, {String("k")})), true);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(source->raiseEvent(10)));
}

TEST(Events, AnEscapingExceptionIsReportedOnceAndTheCallerGoesOn) {
    std::vector<std::string> reports;
    SetUnhandledReporter(
        [&](const std::exception_ptr& e) { reports.push_back(DescribeException(e)); });
    Ref<Source> source = make<Source>();
    // The lambda needs its written return type, since a body that only raises gives nothing to
    // deduce Value from.
    source->addEventHandler(
        0, RuntimeCreateDelegate([](std::span<const Value>) -> Value { RaiseNilObjectException(); },
                                 "( Source )"));
    source->raiseEvent(0);
    // The reporter holds a reference to the local reports, so it is removed before the test can
    // return, even by a failed ASSERT.
    SetUnhandledReporter(nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "NilObjectException: nil object");
}

TEST(Dates, PartsAndTextFormFollowTheWallClock) {
    // tm counts years from 1900 and months from 0, so 11 is December. A tm_isdst of -1 lets mktime
    // work out daylight saving itself.
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 18;
    moment.tm_hour = 9;
    moment.tm_min = 7;
    moment.tm_sec = 5;
    moment.tm_isdst = -1;
    WallTime t = std::chrono::system_clock::from_time_t(std::mktime(&moment));
    // Pins the clock to one moment. The source is cleared again before the checks, so a failing
    // ASSERT cannot leave later tests with a frozen clock.
    SetWallClockSource([t] { return t; });
    Ref<Date> now = Date::Now();
    SetWallClockSource(nullptr);
    EXPECT_EQ(now->Second(), 5);
    EXPECT_EQ(now->Minute(), 7);
    EXPECT_EQ(now->SQLDateTime(), "2026-12-18 09:07:05");
    Ref<Date> back = Date::FromSQLDateTime(now->SQLDateTime());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SQLDateTime(), "2026-12-18 09:07:05");
    // Text that does not parse gives nil and raises nothing, so callers must test the result.
    EXPECT_FALSE(Date::FromSQLDateTime("not a date"));
}

}  // namespace
