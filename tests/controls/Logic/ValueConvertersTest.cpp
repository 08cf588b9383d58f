#include <gtest/gtest.h>

#include <QDate>

#include "base/Culture.h"
#include "controls/Logic/BoolToOpacityConverter.h"
#include "controls/Logic/DateFieldFormats.h"
#include "controls/Logic/DateTimeDisplayValueConverter.h"
#include "controls/Logic/IsNullToBoolConverter.h"
#include "controls/Logic/LessThanConverter.h"
#include "TestSupport.h"

namespace orbalt {
namespace {

TEST(BoolToOpacityConverter, OnlyTrueIsOpaque)
{
    EXPECT_EQ(BoolToOpacityConverter::Convert(true), 1.0);
    EXPECT_EQ(BoolToOpacityConverter::Convert(false), 0.0);
    EXPECT_EQ(BoolToOpacityConverter::Convert(QVariant()), 0.0);
    EXPECT_EQ(BoolToOpacityConverter::Convert(QVariant(1)), 0.0);
}

TEST(IsNullToBoolConverter, AnEmptyStringIsAValue)
{
    EXPECT_TRUE(IsNullToBoolConverter::Convert(QVariant()));
    EXPECT_FALSE(IsNullToBoolConverter::Convert(QVariant(QStringLiteral(""))));
    EXPECT_FALSE(IsNullToBoolConverter::Convert(QVariant(0)));
}

TEST(LessThanConverter, ComparesWithTheParameter)
{
    EXPECT_TRUE(LessThanConverter::Convert(1000.0, QStringLiteral("1247")));
    EXPECT_FALSE(LessThanConverter::Convert(1247.0, QStringLiteral("1247")));
    EXPECT_FALSE(LessThanConverter::Convert(QStringLiteral("1000"), QStringLiteral("1247")));
    EXPECT_FALSE(LessThanConverter::Convert(std::nan(""), QStringLiteral("1247")));
    EXPECT_FALSE(LessThanConverter::Convert(1000.0, QStringLiteral("wide")));
    EXPECT_TRUE(LessThanConverter::Convert(1000.0, QStringLiteral("1,247")));
    CultureScope german(test::DecimalCommaCulture());
    EXPECT_TRUE(LessThanConverter::Convert(1.5, QStringLiteral("1,75")));
}

TEST(DateTimeDisplayValueConverter, LongDateOfTheCulture)
{
    Culture english = Culture::Invariant();
    english.ShortDatePattern = "M/d/yyyy";
    CultureScope scope(english);
    EXPECT_EQ(DateTimeDisplayValueConverter::Convert(QDate(1980, 3, 15)).toStdString(), "Mar 15, 1980");
    EXPECT_EQ(DateTimeDisplayValueConverter::Convert(QVariant(QStringLiteral("x"))).toStdString(), "");
    EXPECT_EQ(DateTimeDisplayValueConverter::ConvertBack(QStringLiteral("Mar 15, 1980")).toDate(), QDate(1980, 3, 15));
    EXPECT_EQ(DateTimeDisplayValueConverter::ConvertBack(QStringLiteral("03/15/1980")).toDate(), QDate(1980, 3, 15));
    EXPECT_FALSE(DateTimeDisplayValueConverter::ConvertBack(QStringLiteral("soon")).isValid());
}

TEST(DateFieldFormats, FamiliesFromTheShortDatePattern)
{
    EXPECT_EQ(DateFieldFormats::ShortDateFormat(QStringLiteral("M/d/yyyy")).toStdString(), "MM/dd/yyyy");
    EXPECT_EQ(DateFieldFormats::ShortDateFormat(QStringLiteral("dd.MM.yyyy")).toStdString(), "dd.MM.yyyy");
    EXPECT_EQ(DateFieldFormats::ShortDateFormat(QStringLiteral("yyyy-MM-dd")).toStdString(), "yyyy-MM-dd");
    EXPECT_EQ(DateFieldFormats::ShortDateFormat(QString()).toStdString(), "MM/dd/yyyy");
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
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QStringLiteral("02/30/1980"), monthFirst));
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QStringLiteral("15/03/1980"), monthFirst));
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QStringLiteral("03/15"), monthFirst));
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QString(), monthFirst));
    EXPECT_FALSE(DateFieldFormats::ParseShortDate(QStringLiteral("03/15/0000"), monthFirst));
}

}  // namespace
}  // namespace orbalt
