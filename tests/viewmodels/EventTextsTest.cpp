#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLocale>

#include "TestSupport.h"
#include "base/Culture.h"
#include "base/Localization.h"
#include "ephemeris/DateTimeUTC.h"
#include "services/Localization/SystemCulture.h"
#include "services/ShownText.h"
#include "viewmodels/Services/EventsCsv.h"
#include "viewmodels/EventTexts.h"
#include "viewmodels/EventsTableModel.h"

namespace orbalt {
namespace {

// What one event's date-time gives in one culture: the "Date" and "Date and Time" copies, the
// line of the "Event Descriptions" copy, the grid's cell in the culture's month names, and the
// CSV file's cell, in the culture's order with English month names.
struct CultureCase {
    std::string Name;
    const char* Locale;
    const char* Date;
    const char* DateAndTime;
    const char* DescriptionLine;
    const char* GridCell;
    const char* CsvCell;
};

class EventTextsTest : public testing::TestWithParam<CultureCase> {
protected:
    // Thursday, 4 January 2024, 15:04:05 local time.
    std::shared_ptr<const Event> event = [] {
        const LocalDateTime local = test::Local(2024, 1, 4, 15, 4, 5);
        return std::make_shared<const Event>(DateTimeUTC(local, "Etc/UTC"), local, EventType::SignIngress,
                                             "Sign Ingress", "The Sun enters Aries.",
                                             std::vector<std::string>{"Sun"});
    }();
    Culture culture = SystemCulture::FromLocale(QLocale(QString::fromLatin1(GetParam().Locale)));
};

TEST_P(EventTextsTest, TheCopiesFollowTheCulture)
{
    const CultureCase& c = GetParam();
    EXPECT_EQ(EventTexts::ShortDate(*event, false, culture).toStdString(), c.Date);
    EXPECT_EQ(EventTexts::ShortDate(*event, true, culture).toStdString(), c.DateAndTime);
    EXPECT_EQ(EventTexts::Descriptions({event, nullptr, event}, culture).toStdString(),
              std::string(c.DescriptionLine) + "\r\n" + c.DescriptionLine + "\r\n");
}

TEST_P(EventTextsTest, TheGridShowsTheCulturesMonthsAndTheCsvFileTheEnglishOnes)
{
    CultureScope scope(culture);
    EXPECT_EQ(EventsTableModel::CellText(*event, QStringLiteral("DateTime")).toStdString(), GetParam().GridCell);
    EXPECT_EQ(EventsCsv::CellValue(*event, "DateTime"), GetParam().CsvCell);
    EXPECT_EQ(EventsCsv::Timeline({event}), std::string("Date Time,Event\r\n\"") + GetParam().CsvCell +
                                                "\",\"The Sun enters Aries.\"");
}

// A date-time value, which the factory writes as the grid shows it, goes to the file as the
// file's own date-time cell does.
TEST_P(EventTextsTest, ADateTimeValueGoesToTheCsvFileAsTheDateTimeCell)
{
    CultureScope scope(culture);
    const LocalDateTime local = event->DateTime();
    const std::vector<EventMetric> metrics = {{"Direct Station Date Time", EventMetric::DateTime}};
    const auto station = std::make_shared<const Event>(DateTimeUTC(local, "Etc/UTC"), local, EventType::SignIngress,
                                                       "Station", "",
                                                       std::vector<std::string>{Localization::LongDateTimeText(local)});
    EXPECT_EQ(station->EventMetrics()[0], GetParam().GridCell);
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, {station}), std::string("Date Time,Event Type,Direct Station Date Time\r\n\"") +
                                                            GetParam().CsvCell + "\",Station,\"" + GetParam().CsvCell +
                                                            "\"");
    // The export by the grid's columns alike, though its columns carry no kinds.
    const std::vector<ExportColumn> columns = {{"EventMetrics[0]", "Direct Station Date Time", 0}};
    EXPECT_EQ(EventsCsv::ByColumns(columns, {station}),
              std::string("\"Direct Station Date Time\"\r\n\"") + GetParam().CsvCell + "\"\r\n");
}

// The C locale (no LANG) is the invariant culture: month first with slashes, as the date boxes.
INSTANTIATE_TEST_SUITE_P(
    Cultures, EventTextsTest,
    testing::Values(CultureCase{"C", "C", "01/04/2024", "01/04/2024 15:04:05",
                                "Thursday, 04 January 2024 15:04:05 - The Sun enters Aries.",
                                "Jan 04, 2024 15:04:05", "Jan 04, 2024 15:04:05"},
                    CultureCase{"en_US", "en_US", "01/04/2024", "01/04/2024 15:04:05",
                                "Thursday, January 4, 2024 3:04:05 PM - The Sun enters Aries.",
                                "Jan 04, 2024 15:04:05", "Jan 04, 2024 15:04:05"},
                    CultureCase{"de_DE", "de_DE", "04.01.2024", "04.01.2024 15:04:05",
                                "Donnerstag, 4. Januar 2024 15:04:05 - The Sun enters Aries.",
                                "04 Jan. 2024 15:04:05", "04 Jan 2024 15:04:05"},
                    CultureCase{"ja_JP", "ja_JP", "2024/01/04", "2024/01/04 15:04:05",
                                "2024年1月4日木曜日 15時04分05秒 - The Sun enters Aries.",
                                "2024 1月 04 15:04:05", "2024 Jan 04 15:04:05"}),
    [](const testing::TestParamInfo<CultureCase>& info) { return info.param.Name; });

// A cell shows a stored text of megabytes cut, as a window shows any such text, while the
// copies take it whole: the sentence, the kind's name and a value alike.
struct LongCellCase {
    const char* Name;
    const char* Identifier;
};

void PrintTo(const LongCellCase& c, std::ostream* os) { *os << c.Name; }

class EventsTableModelLongCellTest : public testing::TestWithParam<LongCellCase> {};

TEST_P(EventsTableModelLongCellTest, ShowsTheTextCutAndCopiesItWhole)
{
    const std::string text = "Venus " + std::string(2'000'000, '{') + "}";
    const LocalDateTime local = test::Local(2024, 1, 4, 15, 4, 5);
    const auto event = std::make_shared<const Event>(DateTimeUTC(local, "Etc/UTC"), local, EventType::SignIngress,
                                                     text, text, std::vector<std::string>{text});
    EventsTableModel model;
    model.SetColumns({{QString::fromLatin1(GetParam().Identifier), QStringLiteral("Column")}});
    model.Assign({event});
    const QString whole = QString::fromStdString(text);
    const QString shown = QStringLiteral("Venus ") + QString(ShownText::MaxLength - 6, QLatin1Char('{')) +
                          QString::fromLatin1(TextExcerpt::CutMark);
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
        EXPECT_TRUE(model.data(model.index(0, 0), role).toString() == shown) << role;
    EXPECT_TRUE(EventsTableModel::CellText(*event, QString::fromLatin1(GetParam().Identifier)) == whole);
}

INSTANTIATE_TEST_SUITE_P(Cells, EventsTableModelLongCellTest,
                         testing::Values(LongCellCase{"Sentence", "EventDescription"},
                                         LongCellCase{"KindName", "EventTypeName"},
                                         LongCellCase{"Value", "EventMetrics[0]"}),
                         [](const testing::TestParamInfo<LongCellCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
