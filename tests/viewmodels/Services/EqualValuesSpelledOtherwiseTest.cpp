// Another program that writes a shared list or the default settings spells equal values its
// own way ("115.0" for "115", "1.1e1" for "11"): a save after it names only what that program
// really changed, never a record or a setting whose values are all equal.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "support/Await.h"
#include "viewmodels/Services/SavedOnceFile.h"
#include "viewmodels/Services/DefaultSettingsService.h"

namespace orbalt {
namespace {

// Stores one record and returns the file's path, a change to save later and the service itself.
// The later change adds Bob, so this program has an edit of its own while the other program's
// rewrite waits in the file. The lambda holds the service as well, which keeps it alive with the
// values it last saved.
test::SavedOnceFile NatalRecords(const QString& root)
{
    auto service = std::make_shared<NatalRecordsDataService>(QDir(root).filePath("VexoData"), test::SavedFilesLookup());
    test::Await(service->LoadAsync());
    // The height 11 and latitude 51.5 are the numbers the rewrite looks for in the file and spells
    // in another way.
    service->Assign({NatalRecord("Ada", test::Local(1815, 12, 10, 12), "Europe/London", "London", 51.5, -0.12, 11)});
    test::Await(service->SaveAsync());
    return {service->FilePath(),
            [service] {
                // Assign takes the whole list, so Ada must be passed again along with Bob; leaving
                // her out would count as a removal.
                std::vector<NatalRecord> records = service->NatalRecords().Items();
                records.push_back(NatalRecord("Bob", test::Local(1915, 1, 2, 3), "Europe/London", "London", 51.5, -0.12, 11));
                service->Assign(std::move(records));
                return test::Await(service->SaveAsync());
            },
            service};
}

// Unlike the list of records, the later save here carries no edit: whatever the notice names comes
// from the file alone.
test::SavedOnceFile DefaultSettings(const QString& root)
{
    auto service = std::make_shared<DefaultSettingsService>(root, test::SavedFilesLookup(), DefaultSettingsFormat::Json());
    // The rewrite searches for this exact value, so the two must be changed together.
    service->GetSettings().AspectOrb = 4;
    test::Await(service->SaveAsync());
    return {service->FilePath(),
            [service] { return test::Await(service->SaveAsync()); },
            service};
}

struct SpellingCase {
    const char* Name;
    // A plain function pointer, so that no service or file exists until the test calls it with its
    // own folder.
    test::SavedOnceFile (*Start)(const QString& root);
    // The other program's rewrite: what it spells otherwise, and its one real change.
    std::function<void(QByteArray& content)> Rewrite;
    // What the notice names, and what it must not.
    const char* Named;
    const char* NotNamed;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const SpellingCase& c, std::ostream* out) { *out << c.Name; }

class EqualValuesSpelledOtherwise : public testing::TestWithParam<SpellingCase> {
protected:
    QTemporaryDir root_;
};

// The service saves first, the test then rewrites the bytes behind its back, and only then does
// the service save again. The rewrite must come between the two saves, or there would be no
// outside change to compare.
TEST_P(EqualValuesSpelledOtherwise, AreNoChange)
{
    const SpellingCase& c = GetParam();
    const test::SavedOnceFile file = c.Start(root_.path());
    QFile stored(file.Path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    QByteArray content = stored.readAll();
    stored.close();
    c.Rewrite(content);
    // Truncating drops the old bytes, and the close below flushes the new ones before the service
    // reads them.
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stored.write(content);
    stored.close();

    const QString notice = file.SaveChange();

    EXPECT_TRUE(notice.contains(QString::fromUtf8(c.Named))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QString::fromUtf8(c.NotNamed))) << notice.toStdString();
}

// A replace that finds nothing leaves the content as it was, so each searched text must match the
// stored spacing: the lists have no space after the colon, the settings have one.
INSTANTIATE_TEST_SUITE_P(
    Cases, EqualValuesSpelledOtherwise,
    testing::Values(
        SpellingCase{"LocationsWithAFraction", &test::SavedLocations,
                     [](QByteArray& content) {
                         content.replace("\"Height\":115", "\"Height\":115.0");
                         // The closing brace and bracket end the last record and the array, so
                         // replacing them appends one more record.
                         content.replace("}]", R"(},{"Name":"Sib","TimeZoneId":"UTC","Latitude":1,"Longitude":2,"Height":3}])");
                     },
                     "Added there and kept: \u201CSib\u201D.", "Paris"},
        SpellingCase{"NatalRecordsWithAnExponent", &NatalRecords,
                     [](QByteArray& content) {
                         // 1.1e1 is 11 and, below, 5.15E+1 is 51.5, so Ada's values stay equal and
                         // she must not be named.
                         content.replace("\"Height\":11", "\"Height\":1.1e1");
                         content.replace("\"Latitude\":51.5", "\"Latitude\":5.15E+1");
                         content.replace("}]", R"(},{"Name":"Sib","NatalDateTime":"1990-01-02T03:04:05","TimeZoneId":"UTC",)"
                                               R"("LocationName":"X","Latitude":1,"Longitude":2,"Height":3}])");
                     },
                     "Added there and kept: \u201CSib\u201D.", "Ada"},
        SpellingCase{"DefaultSettingsWithAFraction", &DefaultSettings,
                     [](QByteArray& content) {
                         // Keeps the number found, whatever it is, and adds a zero exponent: 2.5
                         // would become 2.5e0, the same value.
                         const QString text = QString::fromUtf8(content).replace(
                             QRegularExpression(QStringLiteral("(\"TransitOrb\": [0-9.]+)")), QStringLiteral("\\1e0"));
                         // The one real change: 4 becomes 6.0, which the service has not touched
                         // and so takes in.
                         content = text.toUtf8().replace("\"AspectOrb\": 4", "\"AspectOrb\": 6.0");
                     },
                     "Changed there and taken in: Aspect Orb.", "Transit Orb"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
