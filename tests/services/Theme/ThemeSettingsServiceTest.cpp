/*
 * Tests how the theme setting is read from and written to its file, in a temporary folder made
 * anew for each test. Reading gives Light for a missing file and for every tested content that is
 * not the JSON string Dark. A failed write is reported to the application's error sink, not to the
 * caller.
 */
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "services/AppData/AppDataService.h"
#include "services/Theme/ThemeSettingsService.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"

namespace orbalt {
namespace {

struct ThemeFileCase {
    const char* Name;
    QByteArray Content;
    const char* Theme;
};

void PrintTo(const ThemeFileCase& value, std::ostream* out) { *out << value.Name; }

class ThemeSettingsServiceTest : public testing::Test {
protected:
    // Makes no folder itself: the open succeeds only if the service's folder already exists once
    // its path is known.
    void Put(const QByteArray& content) const
    {
        QFile file(service_.FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Declared first because appData_ is built from its path, and so destroyed last, after the
    // service.
    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    ThemeSettingsService service_{appData_};
};

// The fixture already derives from testing::Test, so only the parameter is added; TestWithParam
// would bring in a second Test base.
class ThemeFileTest : public ThemeSettingsServiceTest, public testing::WithParamInterface<ThemeFileCase> {};

TEST_P(ThemeFileTest, LoadsDarkOnlyForExactlyDark)
{
    Put(GetParam().Content);

    EXPECT_EQ(service_.LoadTheme().toStdString(), GetParam().Theme);
}

// A byte order mark and blanks around the value are accepted, a second value is not: TwoValues
// holds Dark twice and still gives Light.
INSTANTIATE_TEST_SUITE_P(
    Files, ThemeFileTest,
    testing::Values(ThemeFileCase{"Dark", "\"Dark\"", "Dark"}, ThemeFileCase{"Light", "\"Light\"", "Light"},
                    ThemeFileCase{"DarkWithBom", "\xEF\xBB\xBF\"Dark\"", "Dark"},
                    ThemeFileCase{"DarkIndented", " \"Dark\"\r\n", "Dark"},
                    ThemeFileCase{"OtherCase", "\"dark\"", "Light"}, ThemeFileCase{"Null", "null", "Light"},
                    ThemeFileCase{"Number", "5", "Light"}, ThemeFileCase{"Empty", "", "Light"},
                    ThemeFileCase{"Invalid", "\"Dark", "Light"}, ThemeFileCase{"TwoValues", "\"Dark\" \"Dark\"", "Light"}),
    [](const testing::TestParamInfo<ThemeFileCase>& info) { return std::string(info.param.Name); });

TEST_F(ThemeSettingsServiceTest, NoFileIsLight)
{
    EXPECT_EQ(service_.LoadTheme(), "Light");
    EXPECT_TRUE(QDir(appData_->AppFolder()).exists());
}

TEST_F(ThemeSettingsServiceTest, SavingDarkWritesExactlySixBytes)
{
    test::Await(service_.SaveThemeAsync("Dark"));

    QFile file(service_.FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\"Dark\""));
    EXPECT_EQ(service_.LoadTheme(), "Dark");
}

TEST_F(ThemeSettingsServiceTest, AFailedSaveIsReportedNotThrown)
{
    test::ErrorSinkRecorder errors;
    // A file left at this path would keep mkpath from making the folder.
    QFile::remove(service_.FilePath());
    QDir().mkpath(service_.FilePath());  // a folder where the file should be

    // Await rethrows what the task throws, so a save that threw would fail the test here.
    test::Await(service_.SaveThemeAsync("Dark"));

    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Errors()[0].Message.startsWith("The following error occurred while saving the theme setting:\r\n"));
}

}  // namespace
}  // namespace orbalt
