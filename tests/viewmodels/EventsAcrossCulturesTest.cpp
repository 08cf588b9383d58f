#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLocale>

#include "TestSupport.h"
#include "base/DateTimeFormat.h"
#include "base/Localization.h"
#include "documents/WorkspaceDocumentJson.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "models/RetrogradeCyclesStudy.h"
#include "services/Localization/SystemCulture.h"
#include "time_zone_lookup/ITimeZoneLookup.h"
#include "viewmodels/EventsTableModel.h"
#include "viewmodels/Services/EventsCsv.h"

namespace orbalt {
namespace {

class UtcZone : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override { return "Etc/UTC"; }
};

Culture CultureOf(const char* name) { return SystemCulture::FromLocale(QLocale(QString::fromLatin1(name))); }

// The process's culture for a while: a study's search runs on the pool's threads, which
// follow the process, not a thread's scope.
class ProcessCulture {
public:
    explicit ProcessCulture(const Culture& culture) : previous_(Culture::Current()) { Culture::SetCurrent(culture); }
    ~ProcessCulture() { Culture::SetCurrent(previous_); }
    ProcessCulture(const ProcessCulture&) = delete;
    ProcessCulture& operator=(const ProcessCulture&) = delete;

private:
    Culture previous_;
};

// A number as a reader of the culture takes it: its decimal separator and no other.
std::optional<double> ReadAs(const QString& text, const Culture& culture)
{
    std::string plain = text.toStdString();
    if (plain.empty() || plain.find_first_not_of("0123456789" + culture.DecimalSeparator + culture.NegativeSign) !=
                             std::string::npos)
        return std::nullopt;
    if (const std::size_t point = plain.find(culture.DecimalSeparator); point != std::string::npos)
        plain.replace(point, culture.DecimalSeparator.size(), ".");
    if (const std::size_t minus = plain.find(culture.NegativeSign); minus == 0 && culture.NegativeSign != "-")
        plain.replace(0, culture.NegativeSign.size(), "-");
    std::size_t used = 0;
    const double value = std::stod(plain, &used);
    return used == plain.size() ? std::optional<double>(value) : std::nullopt;
}

std::optional<LocalDateTime> DateAs(const QString& text, const Culture& culture)
{
    return DateTimeFormat::Parse(text.toStdString(), Localization::FormatsFor(culture.ShortDatePattern).LongDateTimeFormat,
                                 culture);
}

// Mercury's retrograde cycles of 2024, searched under German and saved: a workspace as a German
// user leaves it.
class EventsAcrossCultures : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test::EnsurePool();
        ProcessCulture german(CultureOf("de_DE"));
        RetrogradeCyclesStudy study("Mercury", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                    ReferencePlane::Ecliptic, test::Local(2024, 1, 1), test::Local(2025, 1, 1));
        study.Bodies = {study.EphemerisBodies()->BodiesByNbr().at(2)};
        study.GenerateEvents([](int) {}, {});
        metrics_ = new std::vector<EventMetric>(study.ExportMetrics());
        WorkspaceDocumentWriter writer("Cultures", DefaultSettingsModel::BuiltIn(UtcZone()));
        writer.AddStudy(study, nullptr);
        saved_ = new std::string(writer.Finish());
    }

    static void TearDownTestSuite()
    {
        delete saved_;
        delete metrics_;
    }

    // The grid's cells of every event, in the culture the document is opened in.
    static std::vector<std::vector<QString>> CellsOpenedIn(const Culture& culture)
    {
        CultureScope scope(culture);
        const WorkspaceDocument document = WorkspaceDocumentJson::Read(*saved_);
        std::vector<std::vector<QString>> rows;
        for (const auto& event : document.Studies.at(0).Study->Events()) {
            std::vector<QString> row;
            for (std::size_t i = 0; i < metrics_->size(); ++i)
                row.push_back(EventsTableModel::CellText(*event, QStringLiteral("EventMetrics[%1]").arg(i)));
            rows.push_back(std::move(row));
        }
        return rows;
    }

    static std::string CsvOpenedIn(const Culture& culture)
    {
        CultureScope scope(culture);
        const WorkspaceDocument document = WorkspaceDocumentJson::Read(*saved_);
        return EventsCsv::ByMetrics(*metrics_, document.Studies.at(0).Study->Events());
    }

    static bool IsNumberKind(int kind)
    {
        return kind == EventMetric::Arc || kind == EventMetric::PolarAngle || kind == EventMetric::Days ||
               kind == EventMetric::AzimuthalAngle;
    }

    static inline std::string* saved_ = nullptr;
    static inline std::vector<EventMetric>* metrics_ = nullptr;
};

// Opened under English, the German workspace shows the same numbers and the same instants, each
// in the reader's own form: "13.775" days, not "13,775" (which an English reader takes for
// 13775), and "Apr 01, 2024 22:14:…" rather than a German month name.
TEST_F(EventsAcrossCultures, AWorkspaceSavedInGermanReadsTheSameInEnglish)
{
    const Culture german = CultureOf("de_DE");
    const Culture english = CultureOf("en_US");
    const auto inGerman = CellsOpenedIn(german);
    const auto inEnglish = CellsOpenedIn(english);
    // Of Mercury's three retrograde loops of 2024, the two whose shadow it leaves within the year.
    ASSERT_EQ(inGerman.size(), 2u);
    ASSERT_EQ(inEnglish.size(), inGerman.size());
    for (std::size_t row = 0; row < inGerman.size(); ++row) {
        for (std::size_t i = 0; i < metrics_->size(); ++i) {
            const int kind = (*metrics_)[i].MetricKind;
            const QString& de = inGerman[row][i];
            const QString& en = inEnglish[row][i];
            const std::string where = (*metrics_)[i].Header + " of cycle " + std::to_string(row);
            if (de.isEmpty()) {
                EXPECT_TRUE(en.isEmpty()) << where;
            } else if (IsNumberKind(kind)) {
                const std::optional<double> deValue = ReadAs(de, german);
                const std::optional<double> enValue = ReadAs(en, english);
                ASSERT_TRUE(deValue) << where << ": " << de.toStdString();
                ASSERT_TRUE(enValue) << where << ": " << en.toStdString();
                EXPECT_EQ(*enValue, *deValue) << where;
            } else if (kind == EventMetric::DateTime) {
                const std::optional<LocalDateTime> deTime = DateAs(de, german);
                const std::optional<LocalDateTime> enTime = DateAs(en, english);
                ASSERT_TRUE(deTime) << where << ": " << de.toStdString();
                ASSERT_TRUE(enTime) << where << ": " << en.toStdString();
                EXPECT_EQ(*enTime, *deTime) << where;
            } else {
                EXPECT_EQ(en, de) << where;
            }
        }
    }
    // The first station, as the almanacs give it: Mercury stationed retrograde on 1 April 2024
    // at 22:14 UT.
    const std::optional<LocalDateTime> station = DateAs(inEnglish[0][5], english);
    ASSERT_TRUE(station) << inEnglish[0][5].toStdString();
    EXPECT_NEAR(static_cast<double>((station->Time() - test::Local(2024, 4, 1, 22, 14).Time()).count()) / 1e7, 0.0,
                120.0);
}

// The CSV of the German workspace, exported under English, holds English numbers only (a
// spreadsheet there reads "10,034" as 10034) and one form of date: the event's own date and the
// stations' dates alike.
TEST_F(EventsAcrossCultures, ItsCsvIsWrittenInTheReadersCulture)
{
    for (const char* name : {"en_US", "de_DE"}) {
        const Culture culture = CultureOf(name);
        const std::string csv = CsvOpenedIn(culture);
        std::size_t lineStart = csv.find("\r\n");
        ASSERT_NE(lineStart, std::string::npos);
        int lines = 0;
        while (lineStart != std::string::npos) {
            lineStart += 2;
            const std::size_t lineEnd = csv.find("\r\n", lineStart);
            const std::string line = csv.substr(lineStart, lineEnd == std::string::npos ? std::string::npos
                                                                                          : lineEnd - lineStart);
            // Fields: a quoted one may hold commas.
            std::vector<std::string> fields;
            for (std::size_t at = 0; at <= line.size();) {
                if (at < line.size() && line[at] == '"') {
                    const std::size_t close = line.find('"', at + 1);
                    fields.push_back(line.substr(at + 1, close - at - 1));
                    at = close + 2;
                } else {
                    const std::size_t comma = line.find(',', at);
                    fields.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
                    at = comma == std::string::npos ? line.size() + 1 : comma + 1;
                }
            }
            ASSERT_EQ(fields.size(), metrics_->size() + 2) << name << ": " << line;
            const std::string datePattern = Localization::FormatsFor(culture.ShortDatePattern).LongDateTimeFormat;
            EXPECT_TRUE(DateTimeFormat::Parse(fields[0], datePattern, Culture::Invariant())) << name << ": " << fields[0];
            for (std::size_t i = 0; i < metrics_->size(); ++i) {
                const std::string& field = fields[i + 2];
                const int kind = (*metrics_)[i].MetricKind;
                if (IsNumberKind(kind) && !field.empty()) {
                    EXPECT_TRUE(ReadAs(QString::fromStdString(field), culture)) << name << ": " << field;
                } else if (kind == EventMetric::DateTime) {
                    EXPECT_TRUE(DateTimeFormat::Parse(field, datePattern, Culture::Invariant())) << name << ": " << field;
                }
            }
            ++lines;
            lineStart = lineEnd;
        }
        EXPECT_EQ(lines, 2) << name;
    }
}

// A workspace written before the values had one form holds the texts of the culture that ran
// the search: it still opens, shows what it holds and writes it back unchanged.
TEST(EventsOfAnEarlierWorkspace, OpenAndShowWhatTheyHold)
{
    const std::vector<std::string> held{"Mercury", "2,42372", "14 Juni 2024 12:30:00", "-0,98397", "10,034"};
    auto event = std::make_shared<const Event>(DateTimeUTC(2024, 6, 14, 12, 30, 0.0), test::Local(2024, 6, 14, 12, 30),
                                               EventType::RetrogradeCycle, "Retrograde Cycle", "A cycle.", held);
    RetrogradeCyclesStudy study("Old", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                ReferencePlane::Ecliptic, test::Local(2024, 1, 1), test::Local(2025, 1, 1));
    study.Events().push_back(event);
    WorkspaceDocumentWriter writer("Old", DefaultSettingsModel::BuiltIn(UtcZone()));
    writer.AddStudy(study, nullptr);
    const std::string text = writer.Finish();

    CultureScope english(CultureOf("en_US"));
    const WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    const Event& read = *document.Studies.at(0).Study->Events().at(0);
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(EventsTableModel::CellText(read, QStringLiteral("EventMetrics[%1]").arg(i)).toStdString(), held[i]);
    EXPECT_EQ(WorkspaceDocumentJson::Write(document), text);
}

}  // namespace
}  // namespace orbalt
