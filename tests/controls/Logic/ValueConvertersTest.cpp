/*
 * Checks how dates are shown and read under different culture patterns: the long display text, the
 * short format and edit mask derived from a culture's short date pattern, and the parsing of typed
 * dates. The display test depends on the current culture, which it replaces for its own scope; the
 * field format tests pass their pattern in directly.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "base/Culture.h"
#include "controls/Logic/DateFieldFormats.h"
#include "controls/Logic/DateTimeDisplayValueConverter.h"
#include "TestSupport.h"

namespace orbalt {
namespace {

TEST(DateTimeDisplayValueConverter, LongDateOfTheCulture)
{
    Culture english = Culture::Invariant();
    english.ShortDatePattern = "M/d/yyyy";
    CultureScope scope(english);
    EXPECT_EQ(DateTimeDisplayValueConverter::Convert(QDate(1980, 3, 15)).toStdString(), "Mar 15, 1980");
    // A variant holding text instead of a date converts to an empty string.
    EXPECT_EQ(DateTimeDisplayValueConverter::Convert(QVariant(QStringLiteral("x"))).toStdString(), "");
}

TEST(DateFieldFormats, FamiliesFromTheShortDatePattern)
{
    // Single-letter day and month fields widen to two digits, while the field order and separator
    // carry over; an empty pattern falls back to month first.
    EXPECT_EQ(DateFieldFormats::ShortDateFormat(QStringLiteral("M/d/yyyy")).toStdString(), "MM/dd/yyyy");
    EXPECT_EQ(DateFieldFormats::ShortDateFormat(QStringLiteral("dd.MM.yyyy")).toStdString(), "dd.MM.yyyy");
    EXPECT_EQ(DateFieldFormats::ShortDateFormat(QStringLiteral("yyyy-MM-dd")).toStdString(), "yyyy-MM-dd");
    EXPECT_EQ(DateFieldFormats::ShortDateFormat(QString()).toStdString(), "MM/dd/yyyy");
    // The mask follows only the field order: its separator is a slash even where the pattern has a
    // dash or a period.
    EXPECT_EQ(DateFieldFormats::DateMask(QStringLiteral("yyyy-MM-dd")).toStdString(), "0000/00/00");
    EXPECT_EQ(DateFieldFormats::DateMask(QStringLiteral("d.M.yyyy")).toStdString(), "00/00/0000");
}

TEST(DateFieldFormats, ReadsAndWritesShortDates)
{
    const QString monthFirst = QStringLiteral("MM/dd/yyyy");
    EXPECT_EQ(DateFieldFormats::FormatShortDate(QDate(1980, 3, 15), monthFirst).toStdString(), "03/15/1980");
    EXPECT_EQ(DateFieldFormats::ParseShortDate(QStringLiteral("3/15/1980"), monthFirst), QDate(1980, 3, 15));
    EXPECT_EQ(DateFieldFormats::ParseShortDate(QStringLiteral("15.03.1980"), QStringLiteral("dd.MM.yyyy")), QDate(1980, 3, 15));
    EXPECT_EQ(DateFieldFormats::ParseShortDate(QStringLiteral("1980-03-15"), QStringLiteral("yyyy-MM-dd")), QDate(1980, 3, 15));
    // Refused in turn: a day February lacks, 15 as a month, a missing year, empty text, and year
    // 0, which QDate does not have.
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QStringLiteral("02/30/1980"), monthFirst));
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QStringLiteral("15/03/1980"), monthFirst));
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QStringLiteral("03/15"), monthFirst));
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QString(), monthFirst));
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QStringLiteral("03/15/0000"), monthFirst));
}

}  // namespace
}  // namespace orbalt
