/*
 * Builds two fixed 16 MiB inputs once, runs every codec over them in two ways, and prints how each
 * compares with a plain memory copy. ThroughHost calls a codec by name through the plug-in host,
 * while LoopsOnly calls the codec functions directly; both hand a closure to Measure, which does
 * the timing and stores the counters. GoalTableReporter picks those counters up as runs are
 * reported and joins them to kGoals when the run ends. The join is by text: a codec's name in
 * kGoals, its benchmark function and the "Loops_" function beside it must agree, or its table row
 * or loops figure goes missing.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/Base64.h"
#include "plugin/QuotedPrintable.h"
#include "plugin/UrlComponent.h"
#include "plugin/Vectors.h"
#include "runtime/core/String.h"
#include "runtime/core/Value.h"
#include "runtime/plugin_host/PluginHost.h"

// Each codec on 16 MiB of random bytes and of English-like text, called through the host as a
// program would call it. Every iteration also copies the codec's input with memcpy, timed apart,
// so that the "vs_memcpy" counter (codec throughput over memcpy throughput, on the same bytes in
// the same run) depends less on the machine; "memcpy_ms" shows what that copy took. Decoders run
// on their encoder's output. At the end a table sets the ratios against the codecs' goals.
namespace {

constexpr size_t kInputSize = 16u << 20;

// The seed is fixed and the standard defines the engine's sequence, so successive runs measure the
// same bytes.
std::string RandomBytes() {
    std::mt19937_64 random(42);
    std::string s(kInputSize, '\0');
    for (size_t i = 0; i < s.size(); i += 8) {
        uint64_t v = random();
        // The minimum matters only for a size that is not a multiple of 8: with 20 bytes, the step
        // at i = 16 would copy 4 and not run past the end.
        std::memcpy(&s[i], &v, std::min<size_t>(8, s.size() - i));
    }
    return s;
}

// Sentences of common words with commas and full stops, in lines of at most 72 characters ended
// by CR LF, as mail text is.
std::string EnglishText() {
    // Each word must begin with a lower-case ASCII letter, since the capital at a sentence start
    // is made by arithmetic on 'a' and 'A'.
    static const char* const kWords[] = {
        "the",   "of",     "and",   "to",    "in",    "is",     "you",     "that",   "it",
        "he",    "was",    "for",   "on",    "are",   "as",     "with",    "his",    "they",
        "at",    "be",     "this",  "have",  "from",  "or",     "one",     "had",    "by",
        "word",  "but",    "not",   "what",  "all",   "were",   "we",      "when",   "your",
        "can",   "said",   "there", "use",   "an",    "each",   "which",   "she",    "do",
        "how",   "their",  "if",    "will",  "up",    "other",  "about",   "out",    "many",
        "then",  "them",   "these", "so",    "some",  "her",    "would",   "make",   "like",
        "him",   "into",   "time",  "has",   "look",  "two",    "more",    "write",  "go",
        "see",   "number", "no",    "way",   "could", "people", "my",      "than",   "first",
        "water", "been",   "call",  "who",   "oil",   "its",    "now",     "find",   "long",
        "down",  "day",    "did",   "get",   "come",  "made",   "may",     "part",   "letter",
        "game",  "guess",  "hint",  "score", "level", "player", "meaning", "student"};
    // The engine's output is reduced with % directly, because a standard distribution may give
    // different values in another library and so a different text.
    std::mt19937 random(7);
    std::string text;
    // The loop can overshoot by a few characters only: at most CR LF, a 7-letter word and a
    // punctuation mark after the last size below the limit. The extra 128 therefore rules out a
    // reallocation.
    text.reserve(kInputSize + 128);
    size_t lineStart = 0;
    bool sentenceStart = true;
    while (text.size() < kInputSize) {
        std::string word = kWords[random() % std::size(kWords)];
        if (sentenceStart)
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        sentenceStart = false;
        // One word in 16 on average ends a sentence and one in 16 takes a comma. The mark is added
        // before the line check so that it counts towards the width.
        unsigned r = random() % 16;
        if (r == 0) {
            word += '.';
            sentenceStart = true;
        } else if (r == 1) {
            word += ',';
        }
        // The 1 is the space before the word. With 66 characters on the line, a 5-letter word
        // gives 72 and stays, while a 6-letter word gives 73 and starts a new line.
        if (text.size() - lineStart + word.size() + 1 > 72) {
            text += "\r\n";
            lineStart = text.size();
        } else if (text.size() != lineStart) {
            // Only the very first word of the text fails this test, as every later line gets its
            // first word straight after the break.
            text += ' ';
        }
        text += word;
    }
    // Cuts the overshoot, possibly inside a word, so that both inputs have exactly the same size.
    text.resize(kInputSize);
    return text;
}

rt::PluginHost& Host() {
    // The static reference makes the load happen on the first call only; later calls go straight
    // to the shared host.
    static const rt::LoadedPlugin& loaded = rt::PluginHost::shared().load(TEXT_CODEC_PLUGIN_PATH);
    (void)loaded;
    return rt::PluginHost::shared();
}

// The first call builds both inputs, whichever is asked for. They live until the program ends, so
// views and pointers into them stay valid throughout a benchmark.
const std::string& Input(int which) {
    static const std::string random = RandomBytes();
    static const std::string text = EnglishText();
    return which == 0 ? random : text;
}

rt::String Apply(const char* codec, const rt::String& input) {
    return std::get<rt::String>(Host().call(codec, std::vector<rt::Value>{rt::Value(input)}));
}

// Times run(input) against a memcpy of the same input, alternating the two in every iteration.
template <class Run>
void Measure(benchmark::State& state, std::string_view input, Run run) {
    state.SetLabel(state.range(0) == 0 ? "random bytes" : "English text");
    // Allocated and zeroed before the loop, so the timed memcpy does not pay for the first touch
    // of its destination's pages.
    std::vector<char> copy(input.size());
    using Clock = std::chrono::steady_clock;
    double memcpySeconds = 0, codecSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::memcpy(copy.data(), input.data(), copy.size());
        // Nothing reads the copy, so without these two barriers the compiler could drop the memcpy
        // and leave nothing to compare with.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        auto copied = Clock::now();
        run();
        auto done = Clock::now();
        double seconds = std::chrono::duration<double>(done - copied).count();
        // Only the codec's share is reported as the iteration's time. The benchmarks must be
        // registered with UseManualTime for this value to be used.
        state.SetIterationTime(seconds);
        codecSeconds += seconds;
        memcpySeconds += std::chrono::duration<double>(copied - start).count();
    }
    // Counts the bytes the codec reads. For a decoder that is the encoded size: Base64 turns
    // 16,777,216 bytes into at least 22,369,624.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    // Both sides handle the same bytes, so the throughput ratio is the inverse ratio of the times:
    // 2 ms of memcpy against 5 ms of codec gives 0.40. Summing over all iterations first keeps one
    // odd iteration from weighing as much as the rest.
    state.counters["vs_memcpy"] = memcpySeconds / codecSeconds;
    state.counters["memcpy_ms"] = 1000 * memcpySeconds / static_cast<double>(state.iterations());
}

// The whole call through the host: the plug-in's frame, the runtime's string allocation and, for
// the decoders, DefineEncoding's copy.
void ThroughHost(benchmark::State& state, const char* encoder, const char* decoder) {
    rt::String input(Input(static_cast<int>(state.range(0))), rt::Encoding::UTF8);
    // A null decoder means that the encoder itself is measured on the raw input. Otherwise the
    // encoder runs once here, outside the clock, to make the decoder's input.
    if (decoder)
        input = Apply(encoder, input);
    const char* codec = decoder ? decoder : encoder;
    Measure(state, input.view(), [&] {
        // The result goes out of scope inside the closure, so its destruction is timed as well.
        rt::String result = Apply(codec, input);
        benchmark::DoNotOptimize(result.c_str());
    });
}

// The codec's two passes alone, into a buffer allocated once, as a measure of the loops apart
// from what the runtime's allocator costs.
template <class Length, class Write>
void LoopsOnly(benchmark::State& state, const std::string& input, Length length, Write write) {
    const auto* in = reinterpret_cast<const uint8_t*>(input.data());
    // This untimed call to length only sizes the buffer; the timed closure calls it again because
    // it is the codec's first pass.
    std::vector<uint8_t> out(length(in, input.size()) + 8);
    Measure(state, input, [&] {
        // The order matters beyond the size: for quoted-printable, length also leaves behind the
        // plan that write reads.
        size_t size = length(in, input.size());
        benchmark::DoNotOptimize(write(in, input.size(), out.data(), size));
        benchmark::ClobberMemory();
    });
}

// Makes a decoder's input with the same pair of passes, untimed. The length must be exact, since
// bytes that write leaves alone would stay in the string as NULs.
template <class Length, class Write>
std::string Encoded(const std::string& input, Length length, Write write) {
    const auto* in = reinterpret_cast<const uint8_t*>(input.data());
    std::string out(length(in, input.size()), '\0');
    write(in, input.size(), reinterpret_cast<uint8_t*>(out.data()), out.size());
    return out;
}

// The 76 here must match the one in Base64Write, because this result sizes the buffer that the
// other fills.
uint64_t Base64Length(const uint8_t*, size_t n) {
    return textcodec::Base64EncodedLength(n, 76);
}
// Base64Encode takes no capacity, so the last parameter is ignored and exists only to fit the call
// made by LoopsOnly and Encoded.
uint8_t* Base64Write(const uint8_t* in, size_t n, uint8_t* out, size_t) {
    return textcodec::Base64Encode(in, n, 76, out);
}

const std::string& Raw(benchmark::State& s) {
    return Input(static_cast<int>(s.range(0)));
}

void EncodeBase64(benchmark::State& s) {
    ThroughHost(s, "EncodeBase64", nullptr);
}
void DecodeBase64(benchmark::State& s) {
    ThroughHost(s, "EncodeBase64", "DecodeBase64");
}
void EncodeQuotedPrintable(benchmark::State& s) {
    ThroughHost(s, "EncodeQuotedPrintable", nullptr);
}
void DecodeQuotedPrintable(benchmark::State& s) {
    ThroughHost(s, "EncodeQuotedPrintable", "DecodeQuotedPrintable");
}
void EncodeURLComponent(benchmark::State& s) {
    ThroughHost(s, "EncodeURLComponent", nullptr);
}
void DecodeURLComponent(benchmark::State& s) {
    ThroughHost(s, "EncodeURLComponent", "DecodeURLComponent");
}

void Loops_EncodeBase64(benchmark::State& s) {
    LoopsOnly(s, Raw(s), Base64Length, Base64Write);
}
void Loops_DecodeBase64(benchmark::State& s) {
    // The encoded temporary lives until the whole call returns, so the reference LoopsOnly holds
    // stays valid during the measurement.
    LoopsOnly(s, Encoded(Raw(s), Base64Length, Base64Write), textcodec::Base64DecodedLength,
              textcodec::Base64Decode);
}
// The quoted-printable encoder's first pass, whose plan the second pass takes.
textcodec::QuotedPrintableEncodePlan gEncodePlan;
// Stores the plan in a global, so QuotedPrintableWrite must follow with the same input before
// another call replaces it.
uint64_t QuotedPrintableLength(const uint8_t* in, size_t n) {
    gEncodePlan = textcodec::PlanQuotedPrintableEncoding(in, n);
    return gEncodePlan.length;
}
uint8_t* QuotedPrintableWrite(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    return textcodec::QuotedPrintableEncode(in, n, gEncodePlan, out, capacity);
}

void Loops_EncodeQuotedPrintable(benchmark::State& s) {
    LoopsOnly(s, Raw(s), QuotedPrintableLength, QuotedPrintableWrite);
}
void Loops_DecodeQuotedPrintable(benchmark::State& s) {
    // Both lambdas capture this plan by reference, so they still share it after being passed by
    // value.
    textcodec::QuotedPrintableDecodePlan plan;
    LoopsOnly(
        s, Encoded(Raw(s), QuotedPrintableLength, QuotedPrintableWrite),
        [&](const uint8_t* in, size_t n) {
            plan = textcodec::PlanQuotedPrintableDecoding(in, n);
            return plan.length;
        },
        [&](const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
            return textcodec::QuotedPrintableDecode(in, n, plan, out, capacity);
        });
}
void Loops_EncodeURLComponent(benchmark::State& s) {
    LoopsOnly(s, Raw(s), textcodec::UrlComponentEncodedLength, textcodec::UrlComponentEncode);
}
void Loops_DecodeURLComponent(benchmark::State& s) {
    LoopsOnly(s,
              Encoded(Raw(s), textcodec::UrlComponentEncodedLength, textcodec::UrlComponentEncode),
              textcodec::UrlComponentDecodedLength, textcodec::UrlComponentDecode);
}

}  // namespace

// The argument is the index given to Input, 0 for random bytes and 1 for text, and it also becomes
// the second half of the table's key.
#define CODEC_BENCHMARK(name) \
    BENCHMARK(name)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)
CODEC_BENCHMARK(EncodeBase64);
CODEC_BENCHMARK(DecodeBase64);
CODEC_BENCHMARK(EncodeQuotedPrintable);
CODEC_BENCHMARK(DecodeQuotedPrintable);
CODEC_BENCHMARK(EncodeURLComponent);
CODEC_BENCHMARK(DecodeURLComponent);
CODEC_BENCHMARK(Loops_EncodeBase64);
CODEC_BENCHMARK(Loops_DecodeBase64);
CODEC_BENCHMARK(Loops_EncodeQuotedPrintable);
CODEC_BENCHMARK(Loops_DecodeQuotedPrintable);
CODEC_BENCHMARK(Loops_EncodeURLComponent);
CODEC_BENCHMARK(Loops_DecodeURLComponent);

namespace {

// The ratio to memcpy that each codec is to reach on both inputs, called as a program calls it.
struct Goal {
    const char* codec;
    const char* title;
    double ratio;
};
constexpr Goal kGoals[] = {
    {"EncodeBase64", "Base64 encode", 0.40},
    {"DecodeBase64", "Base64 decode", 0.35},
    {"EncodeQuotedPrintable", "quoted-printable encode", 0.07},
    {"DecodeQuotedPrintable", "quoted-printable decode", 0.20},
    {"EncodeURLComponent", "URL encode", 0.10},
    {"DecodeURLComponent", "URL decode", 0.15},
};

// The console output as usual, and at the end a table of the codecs' ratios to memcpy against
// their goals: the median of the repetitions when there are any, else the one run.
class GoalTableReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the mean and deviation aggregates arrive as runs too and would
            // overwrite the figures, so they are skipped. For ratios of 0.38, 0.45 and 0.41, each
            // replaces the one before until the median, 0.41, arrives and stays.
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median))
                continue;
            // Built from the name's parts, giving "EncodeBase64/0", because the full run name also
            // carries a manual-time suffix that Finalize's lookups would not match.
            Figures& figures = figures_[run.run_name.function_name + "/" + run.run_name.args];
            if (figures.fromMedian && !median)
                continue;
            figures.fromMedian = median;
            figures.ratio = Counter(run, "vs_memcpy");
            figures.memcpyMs = Counter(run, "memcpy_ms");
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nRatio to memcpy of the same input in the same run (higher is faster)\n");
        std::printf("%-26s %-13s %8s %8s %6s %11s %10s\n", "codec", "input", "ratio", "goal", "met",
                    "loops only", "memcpy ms");
        for (const Goal& goal : kGoals) {
            for (int input = 0; input < 2; ++input) {
                std::string args = std::to_string(input);
                auto host = figures_.find(std::string(goal.codec) + "/" + args);
                // A codec left out by a benchmark filter gets no row; one whose loops alone were
                // left out keeps its row with a dash.
                if (host == figures_.end())
                    continue;
                auto loops = figures_.find(std::string("Loops_") + goal.codec + "/" + args);
                char loopsText[16] = "-";
                if (loops != figures_.end())
                    std::snprintf(loopsText, sizeof loopsText, "%.3f", loops->second.ratio);
                // The goal is tested on the unrounded ratio, so 0.3996 against 0.40 prints as
                // 0.400 and still says "NO".
                std::printf("%-26s %-13s %8.3f %8.2f %6s %11s %10.2f\n", goal.title,
                            input == 0 ? "random bytes" : "English text", host->second.ratio,
                            goal.ratio, host->second.ratio >= goal.ratio ? "yes" : "NO", loopsText,
                            host->second.memcpyMs);
            }
        }
        std::printf(
            "(ratio: the call through the plug-in host, the runtime's allocation of the "
            "result included; loops only: the codec's two passes into a buffer allocated "
            "once)\n");
        std::printf("codec paths: %s\n", textcodec::WideVectors()
                                             ? "AVX2 (this processor has it)"
                                             : "SSE2 (this processor has no AVX2)");
    }

  private:
    struct Figures {
        double ratio = 0;
        double memcpyMs = 0;
        bool fromMedian = false;
    };

    // A missing counter reads as 0, which shows in the table as a goal not met.
    static double Counter(const Run& run, const char* name) {
        auto it = run.counters.find(name);
        return it == run.counters.end() ? 0 : static_cast<double>(it->second);
    }

    std::map<std::string, Figures> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    // Initialize removes the flags it knows from argv, so it has to run before the check for
    // leftovers, which then stops a mistyped option.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GoalTableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The exit status does not depend on the goals; a missed one shows only in the table.
    return 0;
}
