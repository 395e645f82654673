/*
 * Checks how the plug-in host loads a library, resolves operations and calls registered methods,
 * and how the text codec plug-in behaves behind it. The PluginHost and CodecFrame tests use the
 * shared host, whose registrations last from one test to the next. The MethodDeclaration tests
 * exercise the parser alone. The PrivatePluginCopy tests open a second copy of the library and
 * enter it with a resolver that records calls and can withhold operations, so they see the order
 * of its start-up and its lookups. Reference counts are checked throughout, because strings cross
 * the plug-in boundary as raw references.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CodecCalls.h"
#include "runtime/plugin_host/MethodDeclaration.h"

using namespace codec_calls;
using rt::Encoding;
using rt::String;
using rt::Value;

namespace {

// Each of these can be called with the data alone, since further parameters have defaults. The
// names matter too: a test tells decoders from encoders by the "Decode" prefix.
const char* const kCodecs[] = {"EncodeBase64",          "DecodeBase64",
                               "EncodeQuotedPrintable", "DecodeQuotedPrintable",
                               "EncodeURLComponent",    "DecodeURLComponent"};

TEST(PluginHost, RegistersTheSixCodecsInOrderAfterVersion13) {
    const rt::LoadedPlugin& plugin = rt::PluginHost::shared().load(TEXT_CODEC_PLUGIN_PATH);
    EXPECT_EQ(plugin.version, 13);
    // The streamed front() is evaluated only when the expectation fails, so it is not reached with
    // an empty list.
    EXPECT_TRUE(plugin.problems.empty()) << plugin.problems.front();

    std::vector<std::string> registered;
    for (const rt::GlobalMethod& method : Host().methods()) {
        // The host's list may hold methods of other origin; only those registered under this
        // library's path are compared.
        if (method.plugin != TEXT_CODEC_PLUGIN_PATH)
            continue;
        registered.push_back(method.declarationText);
        // The version was declared before each registration, not after.
        EXPECT_EQ(method.pluginVersion, 13) << method.declarationText;
        EXPECT_EQ(method.flags, 4u);
        EXPECT_EQ(method.attributeCount, 0u);
    }
    // The text is compared character for character, so the lower-case "as" before TextEncoding
    // counts here, although lookups ignore case.
    EXPECT_EQ(registered,
              (std::vector<std::string>{
                  "EncodeBase64(data As String, lineWrap As Integer = 76) As String",
                  "DecodeBase64(data As String, encoding as TextEncoding = nil) As String",
                  "EncodeQuotedPrintable(data As String) As String",
                  "DecodeQuotedPrintable(data As String, encoding as TextEncoding = nil) "
                  "As String",
                  "EncodeURLComponent(data As String) As String",
                  "DecodeURLComponent(data As String, encoding as TextEncoding = nil) "
                  "As String",
              }));

    // Loading the same library again neither enters it again nor registers anything twice.
    size_t count = Host().methods().size();
    // Comparing addresses shows that the host hands back the same record, not merely an equal one.
    EXPECT_EQ(&rt::PluginHost::shared().load(TEXT_CODEC_PLUGIN_PATH), &plugin);
    EXPECT_EQ(Host().methods().size(), count);
}

TEST(PluginHost, ReportsFilesThatAreNotPlugins) {
    try {
        // FAIL returns from the whole test, so if this load succeeds the second case below is not
        // run.
        rt::PluginHost::shared().load("/nonexistent/libNothing.so");
        FAIL() << "a missing file loaded";
    } catch (const rt::PluginLoadException& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/libNothing.so"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    try {
        // This library exists and opens, so the failure must come from the lookup of its entry
        // point, and the message has to name that symbol.
        rt::PluginHost::shared().load(NOT_A_PLUGIN_PATH);
        FAIL() << "a library without RTPluginMain loaded";
    } catch (const rt::PluginLoadException& e) {
        EXPECT_NE(std::string(e.what()).find("RTPluginMain"), std::string::npos) << e.what();
    }
}

TEST(PluginHost, ResolvesOperationsByTheirExactNames) {
    for (const char* name : {"RegisterPluginVersion", "RTRegisterMethod", "RTBuildString",
                             "RTLockString", "RTUnlockString", "RTstringStruct::CString",
                             "RTstringStruct::Length", "RTSetStringEncoding", "RTLoadGlobalMethod"})
        EXPECT_NE(rt::PluginHost::Resolve(name), nullptr) << name;
    // Wrong case, a trailing blank or a missing "RTstringStruct::" prefix is enough to miss.
    // DefineEncoding is a global method rather than an operation, so it is reached through
    // RTLoadGlobalMethod.
    for (const char* name : {"rtbuildstring", "RTBuildString ", "CString", "", "DefineEncoding"})
        EXPECT_EQ(rt::PluginHost::Resolve(name), nullptr) << name;
    EXPECT_EQ(rt::PluginHost::Resolve(nullptr), nullptr);
}

TEST(PluginHost, FindsDefineEncodingByItsDeclaration) {
    auto& host = Host();
    void* found = host.loadGlobalMethod(
        nullptr, "DefineEncoding( s as String, enc as TextEncoding ) as String");
    // Fatal on null, because the pointer is cast to a function and called at the end of the test.
    ASSERT_NE(found, nullptr);
    // Blanks, case and parameter names do not matter; the types do.
    EXPECT_EQ(
        host.loadGlobalMethod(nullptr, "defineencoding(x AS string,e As textencoding) AS STRING"),
        found);
    // In turn: a wrong parameter type, a missing result type and a module name where the method
    // has none. Each must miss, as a caller would otherwise call through a pointer of the wrong
    // signature.
    EXPECT_EQ(host.loadGlobalMethod(nullptr, "DefineEncoding(s As String, e As Integer) As String"),
              nullptr);
    EXPECT_EQ(host.loadGlobalMethod(nullptr, "DefineEncoding(s As String, e As TextEncoding)"),
              nullptr);
    EXPECT_EQ(host.loadGlobalMethod("Encodings",
                                    "DefineEncoding(s As String, e As TextEncoding) As String"),
              nullptr);
    // Text that does not parse gives null here, whereas MethodDeclaration::parse throws for such
    // text.
    EXPECT_EQ(host.loadGlobalMethod(nullptr, "not a declaration"), nullptr);
    EXPECT_EQ(host.loadGlobalMethod(nullptr, nullptr), nullptr);

    auto define = reinterpret_cast<RTDefineEncodingFunction>(found);
    // A nil string stays nil, with no encoding needed.
    EXPECT_TRUE(String::adopt(define(nullptr, nullptr)).isNil());
}

// DefineEncoding may only change a string that nobody but its caller holds; a string held
// elsewhere as well keeps its encoding and the result is a copy.
TEST(PluginHost, DefineEncodingChangesOnlyAStringNobodyElseHolds) {
    auto define = reinterpret_cast<RTDefineEncodingFunction>(Host().loadGlobalMethod(
        nullptr, "DefineEncoding( s as String, enc as TextEncoding ) as String"));
    ASSERT_NE(define, nullptr);
    auto utf8 = rt::TextEncoding::make(Encoding::UTF8);

    // The text and its copy share one block of data, so its count is 2 when define sees it.
    String text("caf\xC3\xA9", Encoding::ASCII);
    String elsewhere = text;
    String copy = String::adopt(define(text.data(), rt::ToRTobject(utf8.get())));
    EXPECT_NE(copy.data(), text.data());
    // Equality holds although the encodings differ, so it compares the bytes and leaves the
    // encoding out.
    EXPECT_EQ(copy, text);
    EXPECT_EQ(copy.encoding(), Encoding::UTF8);
    EXPECT_EQ(text.encoding(), Encoding::ASCII) << "a string held elsewhere must not change";
    // Still the two holders from above: the call has neither kept nor dropped a reference to the
    // original.
    EXPECT_EQ(rt::StringReferenceCount(text.data()), 2);

    // A decoder's fresh result: the caller hands its one reference over right after.
    RTstring fresh = String("caf\xC3\xA9", Encoding::Unknown).detach();
    RTstring defined = define(fresh, rt::ToRTobject(utf8.get()));
    EXPECT_EQ(defined, fresh) << "the bytes are not copied";
    // One reference is still the caller's and the other belongs to the returned value. Unlocking
    // drops the first, and adopt takes over the second without adding to the count, which leaves
    // 1.
    EXPECT_EQ(rt::StringReferenceCount(fresh), 2);
    rt::StringUnlock(fresh);
    String result = String::adopt(defined);
    EXPECT_EQ(result, "caf\xC3\xA9");
    EXPECT_EQ(result.encoding(), Encoding::UTF8);
    EXPECT_EQ(rt::StringReferenceCount(result.data()), 1);

    // A null encoding is not ignored: it replaces ASCII with Unknown.
    RTstring unknown = String("x", Encoding::ASCII).detach();
    String undeclared = String::adopt(define(unknown, nullptr));
    rt::StringUnlock(unknown);
    EXPECT_EQ(undeclared.encoding(), Encoding::Unknown);
}

TEST(PluginHost, CallsSupplyDefaultsAndCheckArguments) {
    // 58 bytes form 20 groups of up to three, hence 80 characters: one full line of 76, CR LF, and
    // 4 more. With a wrap of 0 the 80 characters stay on one line.
    const std::string bytes(58, 'x');
    // lineWrap defaults to 76: 58 bytes take a second line.
    EXPECT_EQ(Call("EncodeBase64", {Value(Bytes(bytes))}).size(), 76 + 2 + 4);
    EXPECT_EQ(Call("encodebase64", {Value(Bytes(bytes)), Value(0)}).size(), 80);
    // encoding defaults to nil.
    EXPECT_EQ(Call("DecodeBase64", {Value(Bytes("Zm9v"))}).encoding(), Encoding::Unknown);

    // Arguments are checked by type at each position: an Integer for the data, a String for
    // lineWrap, an Integer for the encoding.
    EXPECT_THROW(Host().call("EncodeBase64", std::vector<Value>{Value(5)}),
                 rt::IllegalCastException);
    EXPECT_THROW(
        Host().call("EncodeBase64", std::vector<Value>{Value(Bytes("a")), Value(Bytes("b"))}),
        rt::IllegalCastException);
    EXPECT_THROW(Host().call("DecodeBase64", std::vector<Value>{Value(Bytes("a")), Value(5)}),
                 rt::IllegalCastException);
    // An object of another class is not a TextEncoding.
    EXPECT_THROW(Host().call("DecodeBase64",
                             std::vector<Value>{Value(Bytes("a")), Value(rt::make<rt::Object>())}),
                 rt::IllegalCastException);
    // One argument too many, then none where data has no default, then an unknown name.
    EXPECT_THROW(Host().call("EncodeURLComponent", std::vector<Value>{Value(Bytes("a")), Value(1)}),
                 rt::RuntimeException);
    EXPECT_THROW(Host().call("EncodeURLComponent", std::vector<Value>{}), rt::RuntimeException);
    EXPECT_THROW(Host().call("NoSuchMethod", std::vector<Value>{}), rt::RuntimeException);
}

TEST(CodecFrame, NilGivesNilAndEmptyGivesEmptyWithTheRightEncoding) {
    Host();
    for (const char* codec : kCodecs) {
        SCOPED_TRACE(codec);
        // Nil arrives in two forms, a Value holding nothing and a Value holding a nil String; both
        // must come out as nil.
        EXPECT_TRUE(Call(codec, {Value()}).isNil());
        EXPECT_TRUE(Call(codec, {Value(String())}).isNil());

        // An empty string is not nil. It must give a real string of size 0 that still carries an
        // encoding, so a shortcut for empty input may not skip that step.
        String empty = Call(codec, {Value(Bytes(""))});
        EXPECT_FALSE(empty.isNil());
        EXPECT_EQ(empty.size(), 0);
        bool decoder = std::strncmp(codec, "Decode", 6) == 0;
        EXPECT_EQ(empty.encoding(), decoder ? Encoding::Unknown : Encoding::ASCII);
        if (decoder) {
            String latin1 = Call(codec, {Value(Bytes("")), EncodingValue(Encoding::Latin1)});
            EXPECT_EQ(latin1.encoding(), Encoding::Latin1);
        }
    }
}

TEST(CodecFrame, LeavesTheArgumentAloneAndHandsOverOneReference) {
    Host();
    // The "=" and "%41" give the quoted-printable and URL decoders escapes to work on, so that
    // they do more than copy.
    String input("some input text, 12 = 3 * 4 ~ %41", Encoding::Latin1);
    for (const char* codec : kCodecs) {
        SCOPED_TRACE(codec);
        // The temporary Value holds a second reference to the input during the call and is gone
        // once the statement ends, so a count other than 1 afterwards comes from an unbalanced
        // lock.
        String result = Call(codec, {Value(input)});
        EXPECT_EQ(rt::StringReferenceCount(input.data()), 1) << "locks and unlocks balance";
        EXPECT_EQ(input.encoding(), Encoding::Latin1);
        EXPECT_EQ(rt::StringReferenceCount(result.data()), 1) << "the result is only the caller's";
    }
}

TEST(MethodDeclaration, ParsesNamesParametersDefaultsAndResult) {
    // Odd blanks and mixed case are deliberate, and the two literals join into the single word
    // TextEncoding.
    auto d = rt::MethodDeclaration::parse(
        "  EncodeBase64 ( data As String , lineWrap as integer = -76, t AS Text"
        "Encoding = NIL, s As String = \"a b\" )  As  String ");
    EXPECT_EQ(d.name(), "EncodeBase64");
    ASSERT_EQ(d.parameters().size(), 4u);
    EXPECT_EQ(d.parameters()[0].name, "data");
    EXPECT_EQ(d.parameters()[0].type.kind, rt::ParameterKind::String);
    EXPECT_FALSE(d.parameters()[0].defaultValue.has_value());
    EXPECT_EQ(d.parameters()[1].type.kind, rt::ParameterKind::Integer);
    EXPECT_EQ(std::get<int32_t>(*d.parameters()[1].defaultValue), -76);
    EXPECT_EQ(d.parameters()[2].type.kind, rt::ParameterKind::Object);
    // A default of nil is present but holds monostate, unlike a parameter without a default, whose
    // optional is empty.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*d.parameters()[2].defaultValue));
    EXPECT_EQ(std::get<String>(*d.parameters()[3].defaultValue), "a b");
    ASSERT_TRUE(d.result().has_value());
    EXPECT_EQ(d.result()->kind, rt::ParameterKind::String);

    auto sub = rt::MethodDeclaration::parse("Beep()");
    EXPECT_TRUE(sub.parameters().empty());
    EXPECT_FALSE(sub.result().has_value());
}

TEST(MethodDeclaration, RefusesWhatIsNotADeclaration) {
    // Besides broken syntax, the list covers an unknown type, defaults that do not suit their
    // type, a number beyond 32 bits, and text left over after the result.
    for (const char* text :
         {"", "Foo", "Foo(", "(a As String)", "Foo(a String)", "Foo(a As)", "Foo(a As Double)",
          "Foo(a As String,)", "Foo(n As Integer = nil)", "Foo(n As Integer = 99999999999)",
          "Foo(n As Integer = 7x)", "Foo(s As String = 5)", "Foo(s As String = \"open)",
          "Foo(e As TextEncoding = 0)", "Foo() As", "Foo() As String extra", "Foo() String"}) {
        EXPECT_THROW(rt::MethodDeclaration::parse(text), rt::UnsupportedFormatException) << text;
    }
}

// The plug-in entered with a resolver of the test's own, in a copy of the library so that its
// globals are apart from the copy that the host loaded.
class PrivatePluginCopy : public ::testing::Test {
  protected:
    // Static because the plug-in calls back through plain function pointers that carry no context.
    // SetUp clears only the two lists; a test must set the other members itself, since they keep
    // their values between tests.
    static inline std::vector<std::string> calls;
    static inline std::vector<RTmethodDefinition> definitions;
    static inline const char* missing = nullptr;  // an operation the resolver pretends not to have
    static inline int defineEncodingLookups = 0;
    static inline bool offerDefineEncoding = false;

    static void RecordVersion(int32_t version) {
        calls.push_back("version " + std::to_string(version));
    }
    static void RecordMethod(const RTmethodDefinition* d) {
        calls.push_back("method");
        // Copied so the fields can be read after registration returns. The function pointers in
        // them work only until TearDown closes the library.
        definitions.push_back(*d);
    }
    // Counts every lookup, then either passes it to the real host or pretends that the method does
    // not exist.
    static void* LoadGlobalMethod(const char* module, const char* declaration) {
        ++defineEncodingLookups;
        return offerDefineEncoding ? Host().loadGlobalMethod(module, declaration) : nullptr;
    }
    static void* Resolver(const char* name) {
        // Tested first, so that even the operations replaced below can be withheld.
        if (missing && std::strcmp(name, missing) == 0)
            return nullptr;
        if (std::strcmp(name, "RegisterPluginVersion") == 0)
            return reinterpret_cast<void*>(&RecordVersion);
        if (std::strcmp(name, "RTRegisterMethod") == 0)
            return reinterpret_cast<void*>(&RecordMethod);
        if (std::strcmp(name, "RTLoadGlobalMethod") == 0)
            return reinterpret_cast<void*>(&LoadGlobalMethod);
        return rt::PluginHost::Resolve(name);
    }

    void SetUp() override {
        calls.clear();
        definitions.clear();
        // The process id and the test name keep runs in parallel from overwriting each other's
        // copy.
        path_ = std::filesystem::temp_directory_path() /
                ("TextCodecPluginCopy-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".so");
        std::filesystem::copy_file(TEXT_CODEC_PLUGIN_PATH, path_,
                                   std::filesystem::copy_options::overwrite_existing);
        // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a test.
        handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        entry_ = reinterpret_cast<RTPluginMainFunction>(dlsym(handle_, "RTPluginMain"));
        ASSERT_NE(entry_, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp has failed, and then the handle may be
        // null.
        if (handle_)
            dlclose(handle_);
        std::filesystem::remove(path_);
    }

    std::filesystem::path path_;
    void* handle_ = nullptr;
    RTPluginMainFunction entry_ = nullptr;
};

TEST_F(PrivatePluginCopy, ExportsOnlyItsThreeEntryPoints) {
    EXPECT_NE(dlsym(handle_, "PluginEntry"), nullptr);
    // The third entry point is RTPluginMain, which SetUp has already found.
    EXPECT_NE(dlsym(handle_, "gResolver"), nullptr);
    for (const char* hidden : {"EncodeBase64", "DecodeURLComponent", "gRuntime"})
        EXPECT_EQ(dlsym(handle_, hidden), nullptr) << hidden;
}

TEST_F(PrivatePluginCopy, KeepsTheResolverAndDeclaresTheVersionBeforeRegistering) {
    missing = nullptr;
    entry_(&Resolver);
    // dlsym gives the address of the variable, so it is read through a pointer to see which
    // resolver was stored.
    EXPECT_EQ(*static_cast<RTResolver*>(dlsym(handle_, "gResolver")), &Resolver);
    EXPECT_EQ(calls, (std::vector<std::string>{"version 13", "method", "method", "method", "method",
                                               "method", "method"}));
    for (const RTmethodDefinition& d : definitions) {
        EXPECT_EQ(d.setter, nullptr);
        EXPECT_EQ(d.flags, 4u);
        EXPECT_EQ(d.attributeCount, 0u);
        EXPECT_EQ(d.attributes, nullptr);
    }
}

TEST_F(PrivatePluginCopy, RegistersNothingWhenTheRuntimeLacksAnOperation) {
    // Not even the version may be recorded, so the plug-in must have looked up these operations
    // before it calls the first one.
    for (const char* name : {"RTBuildString", "RTstringStruct::Length", "RTLoadGlobalMethod",
                             "RegisterPluginVersion"}) {
        calls.clear();
        missing = name;
        entry_(&Resolver);
        EXPECT_TRUE(calls.empty()) << name;
    }
    // The member outlives this test, so a name left here would withhold an operation from a later
    // one.
    missing = nullptr;
}

TEST_F(PrivatePluginCopy, LooksForDefineEncodingUntilItIsFoundAndThenNoMore) {
    missing = nullptr;
    entry_(&Resolver);
    ASSERT_EQ(definitions.size(), 6u);
    // Index 1 is DecodeBase64, the second method registered. Calling it directly goes round the
    // host, so both arguments must be given and the result is a raw reference to adopt.
    auto decode = reinterpret_cast<RTstring (*)(RTstring, RTobject)>(definitions[1].function);
    String input = Bytes("Zm9v");
    auto utf8 = rt::TextEncoding::make(Encoding::UTF8);

    defineEncodingLookups = 0;
    offerDefineEncoding = false;
    String plain = String::adopt(decode(input.data(), rt::ToRTobject(utf8.get())));
    EXPECT_EQ(plain, "foo");
    EXPECT_EQ(plain.encoding(), Encoding::Unknown) << "returned as built";
    // A failed lookup is not remembered, and a null encoding does not avoid it: two decodes make
    // two lookups.
    String again = String::adopt(decode(input.data(), nullptr));
    EXPECT_EQ(defineEncodingLookups, 2);

    offerDefineEncoding = true;
    String defined = String::adopt(decode(input.data(), rt::ToRTobject(utf8.get())));
    EXPECT_EQ(defined.encoding(), Encoding::UTF8);
    String more = String::adopt(decode(input.data(), nullptr));
    EXPECT_EQ(more.encoding(), Encoding::Unknown);
    // The first decode after the method is offered makes the third lookup; the next one uses the
    // pointer already found, so the count stays at 3.
    EXPECT_EQ(defineEncodingLookups, 3);
    // DefineEncoding returned a reference of its own, so a count of 1 shows that the decoder
    // released the one it had built.
    EXPECT_EQ(rt::StringReferenceCount(defined.data()), 1);
}

}  // namespace
