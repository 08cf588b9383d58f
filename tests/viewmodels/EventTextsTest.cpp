#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QLocale>

#include "TestSupport.h"
#include "base/Culture.h"
#include "ephemeris/DateTimeUTC.h"
#include "services/Localization/SystemCulture.h"
#include "viewmodels/Services/EventsCsv.h"
#include "viewmodels/EventTexts.h"
#include "viewmodels/EventsTableModel.h"

namespace orbalt {
namespace {

// What one event's date-time gives in one culture: the "Date" and "Date and Time" copies, the
// line of the "Event Descriptions" copy, and the grid's cell, which the CSV file repeats.
struct CultureCase {
    std::string Name;
    const char* Locale;
    const char* Date;
    const char* DateAndTime;
    const char* DescriptionLine;
    const char* GridCell;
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

TEST_P(EventTextsTest, TheGridAndTheCsvFileWriteOneForm)
{
    CultureScope scope(culture);
    EXPECT_EQ(EventsTableModel::CellText(*event, QStringLiteral("DateTime")).toStdString(), GetParam().GridCell);
    EXPECT_EQ(EventsCsv::CellValue(*event, "DateTime"), GetParam().GridCell);
    EXPECT_EQ(EventsCsv::Timeline({event}), std::string("Date Time,Event\r\n\"") + GetParam().GridCell +
                                                "\",\"The Sun enters Aries.\"");
}

// The C locale (no LANG) is the invariant culture: month first with slashes, as the date boxes.
INSTANTIATE_TEST_SUITE_P(
    Cultures, EventTextsTest,
    testing::Values(CultureCase{"C", "C", "01/04/2024", "01/04/2024 15:04:05",
                                "Thursday, 04 January 2024 15:04:05 - The Sun enters Aries.",
                                "Jan 04, 2024 15:04:05"},
                    CultureCase{"en_US", "en_US", "01/04/2024", "01/04/2024 15:04:05",
                                "Thursday, January 4, 2024 3:04:05 PM - The Sun enters Aries.",
                                "Jan 04, 2024 15:04:05"},
                    CultureCase{"de_DE", "de_DE", "04.01.2024", "04.01.2024 15:04:05",
                                "Donnerstag, 4. Januar 2024 15:04:05 - The Sun enters Aries.",
                                "04 Jan. 2024 15:04:05"},
                    CultureCase{"ja_JP", "ja_JP", "2024/01/04", "2024/01/04 15:04:05",
                                "2024年1月4日木曜日 15時04分05秒 - The Sun enters Aries.",
                                "2024 1月 04 15:04:05"}),
    [](const testing::TestParamInfo<CultureCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
