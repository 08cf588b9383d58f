// What reading stored text costs against the text's length, whatever the text holds: one
// character repeated, and one opening mark repeated (a brace, a bracket, a quotation mark, a
// parenthesis), through each reader of text that the program stores or imports: an event's
// sentence and values, the JSON reader's strings, names and numbers, the date, time and number
// texts, the natal-record CSV import and the filter's lexer and parser. Every case reads in
// time proportional to the length: Google Benchmark's fitted complexity ("BigO") is N, and
// the time per byte ("bytes_per_second") stays level from the shortest text to the longest.
//
//     build/bin/StoredTextScanBench --benchmark_filter='Sentence'
#include <optional>
#include <string>
#include <string_view>

#include "BenchSupport.h"

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonError.h"
#include "base/Json/JsonGuid.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonTimeSpan.h"
#include "base/DateTimeFormat.h"
#include "base/TypedNumber.h"
#include "documents/DateTimeUtcJson.h"
#include "documents/EventJson.h"
#include "events/MetricText.h"
#include "events/SentenceText.h"
#include "filter_script/FilterParser.h"
#include "natal_locations/CultureDateTimeParser.h"
#include "natal_locations/NatalRecordsCsv.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace {

using namespace orbalt;

// Appends whole copies of the piece until the text is at least the length asked for, so a piece is
// never cut and the text can run over by up to one byte less than a piece. With the seven-byte
// "{-1.5} " and 16384 it stops after 2341 copies, at 16387 bytes. A length of zero gives an empty
// text; the piece itself must not be empty, or the loop would never end.
std::string Repeated(std::string_view piece, std::size_t length)
{
    std::string text;
    // Room for the overrun of the last piece as well, so the appends never reallocate.
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    return text;
}

// Runs `read` on the text made for each length and reports the bytes read.
template <typename Make, typename Read>
void Measure(benchmark::State& state, Make make, Read read)
{
    // Made once, before the timed loop, so that building megabytes of text does not count as
    // reading. The views handed to `read` point into this string.
    const std::string text = make(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        read(std::string_view(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    // The fit uses the real size, not the length asked for: quotes, prefixes and whole pieces make
    // many texts a little longer than state.range(0).
    state.SetComplexityN(static_cast<benchmark::IterationCount>(text.size()));
}

// Lengths from 16 KiB to 4 MiB; the filter's texts stop at its longest script (64 Ki).
void Lengths(benchmark::internal::Benchmark* bench)
{
    // The multiplier must be set before Range, which uses it at once to work out the lengths:
    // 16384, 65536, 262144, 1048576 and 4194304, five points for the fit.
    bench->RangeMultiplier(4)->Range(1 << 14, 1 << 22)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

void ScriptLengths(benchmark::internal::Benchmark* bench)
{
    // Doubling from 4096 to 65536 also gives five points, though the span is only sixteenfold.
    bench->RangeMultiplier(2)->Range(1 << 12, 1 << 16)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

// --- An event's sentence and values -----------------------------------------------------

void ShowSentence(std::string_view text) { benchmark::DoNotOptimize(SentenceText::Shown(text, Culture::Invariant())); }

void BM_SentencePlain(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("a", n); }, ShowSentence);
}
void BM_SentenceOpenBraces(benchmark::State& state)
{
    // The one closing brace stands at the very end. A reader that looked for it afresh from each
    // opening brace would walk the rest of the text every time, about n * n / 2 steps: 134 million
    // for 16384 braces.
    Measure(state, [](std::size_t n) { return Repeated("{", n) + "}"; }, ShowSentence);
}
void BM_SentenceOpenBracesAroundAValue(benchmark::State& state)
{
    // Only the innermost brace has a value right after it, "{1}"; the others before it are
    // followed by another brace.
    Measure(state, [](std::size_t n) { return Repeated("{", n) + "1}"; }, ShowSentence);
}
void BM_SentenceCloseBraces(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("}", n); }, ShowSentence);
}
void BM_SentenceFields(benchmark::State& state)
{
    // The opposite of the long runs: thousands of short, complete fields, so the cost of each
    // field's number shows rather than that of the search for a brace.
    Measure(state, [](std::size_t n) { return Repeated("{-1.5} ", n); }, ShowSentence);
}
void BM_SentenceHasFieldsOpenBraces(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("{", n) + "}"; },
            [](std::string_view text) { benchmark::DoNotOptimize(SentenceText::HasFields(text)); });
}

// An event read from a document, its sentence a run of braces, and shown once.
void BM_EventReadAndShownOpenBraces(benchmark::State& state)
{
    Measure(
        state,
        [](std::size_t n) {
            // The last raw piece is }"}: the first brace ends the run inside the sentence, the
            // quotation mark closes the JSON string and the second brace closes the object.
            return R"({"DateTimeUtc": "2020-05-13T06:45:08.123", "EventDescription": "Seen", "EventSentence": ")" +
                   Repeated("{", n) + R"(}"})";
        },
        [](std::string_view text) {
            // A new reader for every pass, so the time covers both reading the document and
            // showing the sentence.
            JsonReader reader(text);
            benchmark::DoNotOptimize(EventJson::Read(reader, 0)->EventDescription(Culture::Invariant()));
        });
}

void BM_MetricDigits(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("1", n); },
            [](std::string_view text) { benchmark::DoNotOptimize(MetricText::Shown(text, Culture::Invariant())); });
}

// --- The JSON reader ------------------------------------------------------------------------

template <typename Step>
void ReadJson(std::string_view text, Step step)
{
    // Several cases are not valid JSON, and an error is one of their normal ends. The reader is
    // made inside the try, and the message is kept as a result, so the cost of building it is part
    // of the time. Any other kind of exception would pass through.
    try {
        JsonReader reader(text);
        step(reader);
    } catch (const JsonError& error) {
        benchmark::DoNotOptimize(error.what());
    }
}

void BM_JsonString(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return "\"" + Repeated("a", n) + "\""; },
            [](std::string_view text) { ReadJson(text, [](JsonReader& r) { benchmark::DoNotOptimize(r.ReadString()); }); });
}
void BM_JsonStringOfEscapes(benchmark::State& state)
{
    // The C++ literal is two backslashes, one JSON escape for a single backslash. As Repeated
    // never cuts a pair, the closing quotation mark is not escaped: 16384 bytes hold 8192 escapes.
    Measure(state, [](std::size_t n) { return "\"" + Repeated("\\\\", n) + "\""; },
            [](std::string_view text) { ReadJson(text, [](JsonReader& r) { benchmark::DoNotOptimize(r.ReadString()); }); });
}
void BM_JsonUnclosedString(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return "\"" + Repeated("a", n); },
            [](std::string_view text) { ReadJson(text, [](JsonReader& r) { benchmark::DoNotOptimize(r.ReadString()); }); });
}
void BM_JsonQuotes(benchmark::State& state)
{
    // The first two marks are already a complete empty string, which SkipValue takes; ReadEnd then
    // meets the third mark where valid JSON would have ended.
    Measure(state, [](std::size_t n) { return Repeated("\"", n); }, [](std::string_view text) {
        ReadJson(text, [](JsonReader& r) {
            r.SkipValue();
            r.ReadEnd();
        });
    });
}
void BM_JsonMemberName(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return "{\"" + Repeated("a", n) + "\": 1}"; }, [](std::string_view text) {
        ReadJson(text, [](JsonReader& r) { r.SkipValue(); });
    });
}
// A name of megabytes that fails its value: the message quotes the name, cut.
void BM_JsonMemberNameThatFails(benchmark::State& state)
{
    // No JSON value starts with x, so the failure comes only once the whole name has been passed.
    Measure(state, [](std::size_t n) { return "{\"" + Repeated("a", n) + "\": x}"; }, [](std::string_view text) {
        ReadJson(text, [](JsonReader& r) { r.SkipValue(); });
    });
}
void BM_JsonOpenBrackets(benchmark::State& state)
{
    // Every bracket opens an array inside the one before, so the nesting is as deep as the text is
    // long, up to 4194304 levels. A reader that called itself for each level without a bound would
    // need as many stack frames.
    Measure(state, [](std::size_t n) { return Repeated("[", n); }, [](std::string_view text) {
        ReadJson(text, [](JsonReader& r) { r.SkipValue(); });
    });
}
void BM_JsonOpenBracketsInAString(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return "\"" + Repeated("[", n) + "\""; },
            [](std::string_view text) { ReadJson(text, [](JsonReader& r) { benchmark::DoNotOptimize(r.ReadString()); }); });
}
void BM_JsonNumberDigits(benchmark::State& state)
{
    // The largest double has 309 digits before the point, so even the shortest text here is far
    // out of range.
    Measure(state, [](std::size_t n) { return Repeated("1", n); },
            [](std::string_view text) { ReadJson(text, [](JsonReader& r) { benchmark::DoNotOptimize(r.ReadDouble()); }); });
}
void BM_JsonFractionDigits(benchmark::State& state)
{
    // Unlike the whole number, this value stays in range, near 0.111, however many digits follow.
    Measure(state, [](std::size_t n) { return "0." + Repeated("1", n); },
            [](std::string_view text) { ReadJson(text, [](JsonReader& r) { benchmark::DoNotOptimize(r.ReadDouble()); }); });
}
void BM_JsonIntegerDigits(benchmark::State& state)
{
    // Ten ones, 1111111111, still fit in 32 bits; the eleventh goes over the limit of 2147483647.
    Measure(state, [](std::size_t n) { return Repeated("1", n); },
            [](std::string_view text) { ReadJson(text, [](JsonReader& r) { benchmark::DoNotOptimize(r.ReadInt32()); }); });
}

// --- Date, time and number texts ------------------------------------------------------------

void BM_DateTimeTextDigits(benchmark::State& state)
{
    // Six parsers read the same text in each pass, but its bytes are counted once, so the rate is
    // for all six together. Nothing here catches an exception, so a parser has to report a bad
    // text through its result.
    Measure(state, [](std::size_t n) { return Repeated("1", n); }, [](std::string_view text) {
        benchmark::DoNotOptimize(JsonDateTime::Parse(text));
        benchmark::DoNotOptimize(JsonTimeSpan::Parse(text));
        benchmark::DoNotOptimize(JsonGuid::Parse(text));
        benchmark::DoNotOptimize(DateTimeUtcJson::Parse(text));
        benchmark::DoNotOptimize(CultureDateTimeParser::Parse(text, Culture::Invariant()));
        benchmark::DoNotOptimize(DateTimeFormat::Parse(text, "yyyy-MM-dd HH:mm:ss", Culture::Invariant()));
    });
}
void BM_DateTimeTextAfterADate(benchmark::State& state)
{
    // The twenty characters in front form a full date and time up to the point, so a parser that
    // accepts this form gets as far as the long fraction instead of stopping at the first
    // characters.
    Measure(state, [](std::size_t n) { return "2024-01-02T03:04:05." + Repeated("1", n); }, [](std::string_view text) {
        benchmark::DoNotOptimize(JsonDateTime::Parse(text));
        benchmark::DoNotOptimize(JsonTimeSpan::Parse(text));
        benchmark::DoNotOptimize(DateTimeUtcJson::Parse(text));
        benchmark::DoNotOptimize(CultureDateTimeParser::Parse(text, Culture::Invariant()));
    });
}
void BM_TypedNumberDigits(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("1", n); },
            [](std::string_view text) { benchmark::DoNotOptimize(TypedNumber::Read(text, Culture::Invariant())); });
}
void BM_TypedNumberGroups(benchmark::State& state)
{
    // Every group is complete, so the text is a well-formed number: 16384 bytes of groups are 4096
    // thousands, or 1 followed by 12288 zeros.
    Measure(state, [](std::size_t n) { return "1" + Repeated(",000", n); },
            [](std::string_view text) { benchmark::DoNotOptimize(TypedNumber::Read(text, Culture::Invariant())); });
}

// --- The natal-record CSV import ------------------------------------------------------------

class NoZones : public ITimeZoneLookup {
public:
    // The same zone for every place, so no real lookup adds to the time of the import.
    std::string ZoneIdOf(double, double) const override { return "Etc/UTC"; }
};

void ImportCsv(std::string_view text)
{
    static const NoZones zones;
    try {
        benchmark::DoNotOptimize(NatalRecordsCsv::ParseCsvText(text, zones));
    } catch (const std::exception& error) {
        benchmark::DoNotOptimize(error.what());
    }
}

void BM_CsvOneLetter(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("a", n); }, ImportCsv);
}
void BM_CsvQuotes(benchmark::State& state)
{
    // The lengths are even, so by the usual CSV rule the run is one quoted field: an opening mark,
    // doubled marks that each stand for one, and a closing mark.
    Measure(state, [](std::size_t n) { return Repeated("\"", n); }, ImportCsv);
}
void BM_CsvCommas(benchmark::State& state)
{
    // One record of n + 1 empty fields.
    Measure(state, [](std::size_t n) { return Repeated(",", n); }, ImportCsv);
}
void BM_CsvLineBreaks(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("\n", n); }, ImportCsv);
}
// A record whose name is one long quoted field.
void BM_CsvLongName(benchmark::State& state)
{
    // The name is followed by five short fields and a line end, so the text is one whole record,
    // 35 bytes longer than the name.
    Measure(state, [](std::size_t n) { return "\"" + Repeated("a", n) + "\",2024-01-02 03:04:05,Here,1,2,3\r\n"; },
            ImportCsv);
}

// --- The filter's lexer and parser ----------------------------------------------------------

void ParseScript(std::string_view text) { benchmark::DoNotOptimize(FilterParser::Parse(text).Diagnostics.size()); }

void BM_FilterOneLetter(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("a", n); }, ParseScript);
}
void BM_FilterOpenParentheses(benchmark::State& state)
{
    // As with the JSON brackets, the depth of nesting grows with the length, here up to 65536.
    Measure(state, [](std::size_t n) { return Repeated("(", n); }, ParseScript);
}
void BM_FilterQuotes(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("\"", n); }, ParseScript);
}
void BM_FilterUnknownCharacters(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("#", n); }, ParseScript);
}
void BM_FilterUnknownCharactersAfterAccents(benchmark::State& state)
{
    // The two escaped bytes are one letter, é, in UTF-8, so byte offsets and character positions
    // drift apart: counting from zero, the second # is at byte 5 but is character 3. A lexer that
    // counted characters from the start of the text for each # would take quadratic time.
    Measure(state, [](std::size_t n) { return Repeated("\xC3\xA9#", n); }, ParseScript);
}
void BM_FilterOpenComments(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("/*", n); }, ParseScript);
}
void BM_FilterInterpolatedOpenings(benchmark::State& state)
{
    // The quotation mark of each opening is also the next mark that could close the string opened
    // before it.
    Measure(state, [](std::size_t n) { return Repeated("$\"", n); }, ParseScript);
}
void BM_FilterDigits(benchmark::State& state)
{
    Measure(state, [](std::size_t n) { return Repeated("1", n); }, ParseScript);
}
void BM_FilterCommas(benchmark::State& state)
{
    // A call whose arguments are all missing and whose parenthesis is never closed.
    Measure(state, [](std::size_t n) { return "f(" + Repeated(",", n); }, ParseScript);
}

}  // namespace

// Apply hands each case to Lengths, which gives it its five lengths and the fit. The names are
// what --benchmark_filter matches: 'Sentence' picks the first six.
BENCHMARK(BM_SentencePlain)->Apply(Lengths);
BENCHMARK(BM_SentenceOpenBraces)->Apply(Lengths);
BENCHMARK(BM_SentenceOpenBracesAroundAValue)->Apply(Lengths);
BENCHMARK(BM_SentenceCloseBraces)->Apply(Lengths);
BENCHMARK(BM_SentenceFields)->Apply(Lengths);
BENCHMARK(BM_SentenceHasFieldsOpenBraces)->Apply(Lengths);
BENCHMARK(BM_EventReadAndShownOpenBraces)->Apply(Lengths);
BENCHMARK(BM_MetricDigits)->Apply(Lengths);
BENCHMARK(BM_JsonString)->Apply(Lengths);
BENCHMARK(BM_JsonStringOfEscapes)->Apply(Lengths);
BENCHMARK(BM_JsonUnclosedString)->Apply(Lengths);
BENCHMARK(BM_JsonQuotes)->Apply(Lengths);
BENCHMARK(BM_JsonMemberName)->Apply(Lengths);
BENCHMARK(BM_JsonMemberNameThatFails)->Apply(Lengths);
BENCHMARK(BM_JsonOpenBrackets)->Apply(Lengths);
BENCHMARK(BM_JsonOpenBracketsInAString)->Apply(Lengths);
BENCHMARK(BM_JsonNumberDigits)->Apply(Lengths);
BENCHMARK(BM_JsonFractionDigits)->Apply(Lengths);
BENCHMARK(BM_JsonIntegerDigits)->Apply(Lengths);
BENCHMARK(BM_DateTimeTextDigits)->Apply(Lengths);
BENCHMARK(BM_DateTimeTextAfterADate)->Apply(Lengths);
BENCHMARK(BM_TypedNumberDigits)->Apply(Lengths);
BENCHMARK(BM_TypedNumberGroups)->Apply(Lengths);
BENCHMARK(BM_CsvOneLetter)->Apply(Lengths);
BENCHMARK(BM_CsvQuotes)->Apply(Lengths);
BENCHMARK(BM_CsvCommas)->Apply(Lengths);
BENCHMARK(BM_CsvLineBreaks)->Apply(Lengths);
BENCHMARK(BM_CsvLongName)->Apply(Lengths);
// From here on the cases take the shorter script lengths.
BENCHMARK(BM_FilterOneLetter)->Apply(ScriptLengths);
BENCHMARK(BM_FilterOpenParentheses)->Apply(ScriptLengths);
BENCHMARK(BM_FilterQuotes)->Apply(ScriptLengths);
BENCHMARK(BM_FilterUnknownCharacters)->Apply(ScriptLengths);
BENCHMARK(BM_FilterUnknownCharactersAfterAccents)->Apply(ScriptLengths);
BENCHMARK(BM_FilterOpenComments)->Apply(ScriptLengths);
BENCHMARK(BM_FilterInterpolatedOpenings)->Apply(ScriptLengths);
BENCHMARK(BM_FilterDigits)->Apply(ScriptLengths);
BENCHMARK(BM_FilterCommas)->Apply(ScriptLengths);

ORBALT_BENCHMARK_MAIN();
