#include "natal_locations/NatalRecordsCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include <QString>

#include "base/Culture.h"
#include "base/DateTimeFormat.h"
#include "base/Errors.h"
#include "base/NumberFormat.h"
#include "base/TextExcerpt.h"
#include "ephemeris/NatalRecordRules.h"
#include "ephemeris/PlaceRules.h"
#include "natal_locations/CultureDateTimeParser.h"
#include "services/Files/CsvFormatter.h"

namespace orbalt {

namespace {

constexpr char Quote = '"';
constexpr std::size_t FieldCount = 6;

// White space as the platform's trimming knows it, Unicode spaces included.
std::string Trim(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed().toStdString();
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (std::tolower(static_cast<unsigned char>(text[at])) != std::tolower(static_cast<unsigned char>(word[at])))
            return false;
    return true;
}

// The value of a number too large or too small for a double, as the platform reads it:
// infinity above the range, zero below it.
double OutOfRangeValue(std::string_view number)
{
    const auto exponentAt = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, exponentAt);
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view text = number.substr(exponentAt + 1);
        const bool negative = !text.empty() && text.front() == '-';
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            text.remove_prefix(1);
        for (char c : text)
            exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        if (negative)
            exponent = -exponent;
    }
    // The decimal order of the first significant digit.
    const auto point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const auto firstWhole = whole.find_first_not_of('0');
    long order;
    if (firstWhole != std::string_view::npos) {
        order = static_cast<long>(whole.size() - firstWhole);
    } else {
        const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);
        const auto firstFraction = fraction.find_first_not_of('0');
        order = firstFraction == std::string_view::npos ? -100000L : -static_cast<long>(firstFraction);
    }
    return order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

struct CsvRecordText {
    int line;  // the file line it starts on, from 1
    std::string text;
};

// Lines end at CR LF, LF or a lone CR, except inside a quoted field, where the break belongs
// to the field. A final line break ends the last line and starts no new one.
std::vector<CsvRecordText> SplitRecords(std::string_view text)
{
    std::vector<CsvRecordText> records;
    int line = 1;
    CsvRecordText current{1, {}};
    bool inQuotes = false;
    bool open = false;  // the current record has begun
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        open = true;
        if (c == Quote) {
            inQuotes = !inQuotes;  // a doubled quote toggles twice: no change, as in the fields
            current.text += c;
            continue;
        }
        if (c != '\r' && c != '\n') {
            current.text += c;
            continue;
        }
        const bool crlf = c == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
        ++line;
        if (inQuotes) {
            current.text += c;
            if (crlf)
                current.text += text[++at];
            continue;
        }
        if (crlf)
            ++at;
        records.push_back(std::move(current));
        current = CsvRecordText{line, {}};
        open = false;
    }
    if (open)
        records.push_back(std::move(current));
    return records;
}

bool IsNatalDateTime(std::string_view field) { return NatalRecordsCsv::ParseNatalDateTime(Trim(field)).has_value(); }

bool IsNumber(std::string_view field) { return NatalRecordsCsv::ParseNumber(field).has_value(); }

// Only finite values can be stored with the records, and only those of a place on Earth are
// coordinates: the rules every place keeps, wherever it comes from. A field that is no number
// is refused in the same words as one out of the rule, the words a typed value gets.
double ReadCoordinate(const std::string& field, const NumberRule& rule)
{
    const auto value = NatalRecordsCsv::ParseNumber(field);
    if (!value || !rule.Admits(*value))
        throw FormatError(rule.Quoting(TextExcerpt::Of(field)));
    return *value;
}

bool IsHeader(const CsvRecordText& first)
{
    if (IsBlank(first.text))
        return false;
    const auto fields = NatalRecordsCsv::ParseCsvFields(first.text);
    if (fields.size() < 2)
        return false;
    if (!IsNatalDateTime(fields[1]))
        return true;
    return fields.size() >= FieldCount && !(IsNumber(fields[3]) && IsNumber(fields[4]) && IsNumber(fields[5]));
}

}  // namespace

std::string NatalRecordsCsv::FormatCsvText(const std::vector<NatalRecord>& records)
{
    std::string text(Header);
    text += "\r\n";
    for (const auto& record : records) {
        text += FormatCsvLine(record);
        text += "\r\n";
    }
    return text;
}

std::string NatalRecordsCsv::FormatCsvLine(const NatalRecord& record)
{
    const Culture& invariant = Culture::Invariant();
    std::string line = CsvFormatter::QuoteField(record.Name());
    line += ',';
    line += DateTimeFormat::Format(record.NatalDateTime(), NatalDateTimePattern, invariant);
    line += ',';
    line += CsvFormatter::QuoteField(record.LocationName());
    for (double value : {record.Latitude(), record.Longitude(), record.Height()}) {
        line += ',';
        line += NumberFormat::General(value, invariant);
    }
    return line;
}

NatalRecordsImport NatalRecordsCsv::ParseCsvText(std::string_view text, const ITimeZoneLookup& lookup)
{
    NatalRecordsImport import;
    const auto lines = SplitRecords(text);
    if (lines.empty())
        return import;
    const std::size_t first = IsHeader(lines.front()) ? 1 : 0;
    for (std::size_t at = first; at < lines.size(); ++at) {
        const auto& line = lines[at];
        if (IsBlank(line.text))
            continue;
        try {
            if (auto record = ParseCsvLine(line.text, lookup))
                import.Records.push_back(std::move(*record));
            else
                ++import.SkippedWithoutName;
        } catch (const std::exception& error) {
            std::throw_with_nested(FormatError("Error parsing CSV at line " + std::to_string(line.line) + ": " +
                                               error.what() + "\nLine content: " + TextExcerpt::Of(line.text)));
        }
    }
    return import;
}

std::string NatalRecordsCsv::ZoneOf(const ITimeZoneLookup& lookup, double latitude, double longitude)
{
    // A look-up error of its own (damaged boundary data) names its file and goes on as it is;
    // anything else thrown becomes an error the import can report with its line.
    try {
        return lookup.ZoneIdOf(latitude, longitude);
    } catch (const std::exception&) {
        throw;
    } catch (...) {
        throw std::runtime_error("The time zone of the place could not be looked up.");
    }
}

std::optional<NatalRecord> NatalRecordsCsv::ParseCsvLine(std::string_view line, const ITimeZoneLookup& lookup)
{
    const auto fields = ParseCsvFields(line);
    if (fields.size() != FieldCount)
        throw FormatError("Expected 6 fields but found " + std::to_string(fields.size()));
    std::string name = StripQuotes(fields[0]);
    if (IsBlank(name))
        return std::nullopt;
    const auto natalDateTime = ParseNatalDateTime(Trim(fields[1]));
    if (!natalDateTime)
        throw FormatError("Unable to parse natal date time: " + TextExcerpt::Of(fields[1]));
    // A chart can only be cast for a day the ephemeris covers.
    if (const std::string refused = NatalRecordRules::DayRefusal(*natalDateTime, false); !refused.empty())
        throw FormatError(refused);
    std::string locationName = StripQuotes(fields[2]);
    const double latitude = ReadCoordinate(fields[3], PlaceRules::Latitude);
    const double longitude = ReadCoordinate(fields[4], PlaceRules::Longitude);
    const double height = ReadCoordinate(fields[5], PlaceRules::Height);
    NatalRecord record(std::move(name), *natalDateTime, ZoneOf(lookup, latitude, longitude), std::move(locationName),
                       latitude, longitude, height);
    // Nor for a moment whose instant in universal time lies outside it (a late hour of the
    // last day west of Greenwich), as the searches judge it.
    if (const std::string refused = NatalRecordRules::MomentRefusal(record, *natalDateTime); !refused.empty())
        throw FormatError(refused);
    return record;
}

std::vector<std::string> NatalRecordsCsv::ParseCsvFields(std::string_view line)
{
    std::vector<std::string> fields;
    std::string field;
    bool inQuotes = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == Quote) {
            if (inQuotes && at + 1 < line.size() && line[at + 1] == Quote) {
                field += Quote;
                ++at;
            } else {
                // The enclosing quotes stay in the field; StripQuotes takes them off.
                inQuotes = !inQuotes;
                field += Quote;
            }
        } else if (c == ',' && !inQuotes) {
            fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

std::string NatalRecordsCsv::StripQuotes(std::string_view field)
{
    std::string trimmed = Trim(field);
    if (trimmed.size() >= 2 && trimmed.front() == Quote && trimmed.back() == Quote)
        return trimmed.substr(1, trimmed.size() - 2);
    return trimmed;
}

std::optional<LocalDateTime> NatalRecordsCsv::ParseNatalDateTime(std::string_view text)
{
    // "yyyy-MM-dd HH:mm:ss", every digit in place.
    static constexpr std::string_view Shape = "dddd-dd-dd dd:dd:dd";
    bool exact = text.size() == Shape.size();
    for (std::size_t at = 0; exact && at < Shape.size(); ++at)
        exact = Shape[at] == 'd' ? (text[at] >= '0' && text[at] <= '9') : text[at] == Shape[at];
    if (exact) {
        auto number = [&](std::size_t from, std::size_t count) {
            int value = 0;
            for (std::size_t at = from; at < from + count; ++at)
                value = value * 10 + (text[at] - '0');
            return value;
        };
        try {
            return LocalDateTime::FromFields(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2),
                                             number(17, 2));
        } catch (const ArgumentOutOfRangeError&) {
            // An impossible date in the exact form may still be another culture's form: no.
        }
    }
    return CultureDateTimeParser::Parse(text);
}

std::optional<double> NatalRecordsCsv::ParseNumber(std::string_view text)
{
    std::string trimmed = Trim(text);
    std::string_view rest = trimmed;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (EqualsIgnoringCase(rest, "NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    if (EqualsIgnoringCase(rest, "Infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

    // Digits with an optional point, then an optional exponent; nothing else.
    std::size_t at = 0;
    std::size_t digits = 0;
    auto skipDigits = [&] {
        std::size_t count = 0;
        while (at < rest.size() && rest[at] >= '0' && rest[at] <= '9')
            ++at, ++count;
        return count;
    };
    digits += skipDigits();
    if (at < rest.size() && rest[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0)
        return std::nullopt;
    if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) {
        ++at;
        if (at < rest.size() && (rest[at] == '+' || rest[at] == '-'))
            ++at;
        if (skipDigits() == 0)
            return std::nullopt;
    }
    if (at != rest.size())
        return std::nullopt;

    std::string plain(rest);
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        value = OutOfRangeValue(plain);
    return negative ? -value : value;
}

}  // namespace orbalt
