/*
 * Runs the CSV export and import of natal records against real files in a temporary folder. A test
 * either exports records or puts raw bytes at a path, then awaits the import and checks the
 * records or the exception that comes back. The time zone is not part of the CSV, so the import
 * has to find it again from the coordinates. Bad text or a bad line fails the whole import with
 * FormatError, while an absent file gives FileNotFoundError.
 */
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "NatalLocationsTestSupport.h"
#include "base/Errors.h"
#include "natal_locations/FileNotFoundError.h"
#include "natal_locations/NatalRecordsExchangeService.h"
#include "support/Await.h"

namespace orbalt {
namespace {

// GoogleTest builds a new fixture for each test, so no test sees another's files; QTemporaryDir
// removes the folder when the fixture is destroyed.
class NatalRecordsExchange : public testing::Test {
protected:
    QString PathOf(const char* name) const { return folder_.filePath(name); }

    // Await lets an exception from the import reach the caller, which the tests of refused files
    // rely on.
    std::vector<NatalRecord> Import(const QString& path) { return test::Await(service_.ImportFromCsvAsync(path)).Records; }

    QTemporaryDir folder_;
    NatalRecordsExchangeService service_{test::Lookup()};
};

TEST_F(NatalRecordsExchange, ExportWritesUtf8WithAByteOrderMarkAndCrLfLines)
{
    // Nothing here creates "out", so the export has to make the missing folder itself.
    const QString path = PathOf("out/NatalRecords.csv");
    test::Await(service_.ExportToCsvAsync(
        path, {NatalRecord("Zoë", test::Local(2000, 1, 2, 3, 4, 5), "Etc/GMT", "Zürich", 47.3769, 8.5417, 1339)}));
    // Text fields are quoted while dates and numbers are not, and the record's zone "Etc/GMT" has
    // no column.
    EXPECT_EQ(test::ContentOf(path), QByteArray("\xEF\xBB\xBF"
                                                "Name,Natal Date,Location Name,Latitude,Longitude,Height\r\n"
                                                "\"Zo\xC3\xAB\",2000-01-02 03:04:05,\"Z\xC3\xBCrich\",47.3769,8.5417,1339\r\n"));
}

TEST_F(NatalRecordsExchange, AnExportedFileImportsWithTheZonesOfItsPlaces)
{
    const QString path = PathOf("round.csv");
    // The stored zones deliberately disagree with the coordinates: "Asia/Tokyo" at 31.7619,
    // -106.4850 must come back as "America/Denver". The first name holds a line break, a comma and
    // quotes, so one record spans two lines of the file.
    const std::vector<NatalRecord> records = {
        NatalRecord("Line\r\nbreak, \"quoted\"", test::Local(1985, 3, 4, 5, 6, 7), "Asia/Tokyo", "El Paso", 31.7619,
                    -106.4850, 3740),
        NatalRecord("Juarez", test::Local(1999, 12, 31, 23, 59, 59), "Etc/GMT", "", 31.6904, -106.4245, 3720),
    };
    test::Await(service_.ExportToCsvAsync(path, records));
    const auto read = Import(path);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Name(), records[0].Name());
    EXPECT_EQ(read[0].TimeZoneId(), "America/Denver");
    EXPECT_EQ(read[1].TimeZoneId(), "America/Ciudad_Juarez");
    EXPECT_EQ(read[1].LocationName(), "");
    // The wall-clock time stays 23:59:59 although the zone changes; nothing is converted.
    EXPECT_EQ(read[1].NatalDateTime(), records[1].NatalDateTime());
}

TEST_F(NatalRecordsExchange, AByteOrderMarkChoosesTheEncoding)
{
    const QString text = QStringLiteral("Name,Natal Date,Location Name,Latitude,Longitude,Height\r\n"
                                        "\"Zoë\",2000-01-02 03:04:05,\"Zürich\",47.3769,8.5417,1339\r\n");
    // The UTF-32LE mark (FF FE 00 00) begins with the UTF-16LE mark (FF FE), so the longer one has
    // to be recognised first.
    for (auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE, QStringConverter::Utf32LE}) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encoder.encode(text);
        test::Put(PathOf("encoded.csv"), bytes);
        const auto read = Import(PathOf("encoded.csv"));
        ASSERT_EQ(read.size(), 1u) << static_cast<int>(encoding);
        EXPECT_EQ(read[0].Name(), "Zoë");
        EXPECT_EQ(read[0].LocationName(), "Zürich");
    }
}

// A file saved in a single-byte encoding is not imported with its letters turned into
// replacement characters: it is refused, naming the first line that is not UTF-8.
TEST_F(NatalRecordsExchange, TextThatIsNotUtf8IsRefusedNamingTheLine)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* line;
    };
    const Case cases[] = {
        {"Latin1Letter", "Name,Natal Date,Location Name,Latitude,Longitude,Height\r\n"
                         "A,2000-01-02 03:04:05,P,1,2,3\r\n"
                         "Z\xF6" "e,2000-01-02 03:04:05,P,1,2,3\r\n", "3"},
        {"CutSequenceAfterLoneCr", "A,2000-01-02 03:04:05,P,1,2,3\rB\xC3,2000-01-02 03:04:05,P,1,2,3\n", "2"},
        {"AfterAByteOrderMark", "\xEF\xBB\xBF" "\xE9t\xE9,2000-01-02 03:04:05,P,1,2,3\n", "1"},
    };
    for (const Case& c : cases) {
        test::Put(PathOf("latin1.csv"), c.bytes);
        try {
            Import(PathOf("latin1.csv"));
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": imported";
        } catch (const FormatError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Error parsing CSV at line ") + c.line +
                                                     ": The text is not UTF-8. Save the file as UTF-8 and import "
                                                     "it again.")
                << c.name;
        }
    }
}

TEST_F(NatalRecordsExchange, AMissingFileIsNamedInTheError)
{
    const QString path = PathOf("missing.csv");
    try {
        Import(path);
        FAIL() << "no error";
    } catch (const FileNotFoundError& error) {
        // The path appears as it was passed in, with Qt's forward slashes.
        EXPECT_EQ(std::string(error.what()), "The file '" + path.toStdString() + "' was not found.");
        EXPECT_EQ(error.FileName(), path.toStdString());
    }
}

TEST_F(NatalRecordsExchange, AMalformedLineFailsTheImport)
{
    // The second line has five fields instead of six; the valid first line does not save the
    // import.
    test::Put(PathOf("bad.csv"), "A,2000-01-02 03:04:05,P,1,2,3\nB,2000-01-02 03:04:05,P,1,2\n");
    EXPECT_THROW(Import(PathOf("bad.csv")), FormatError);
}

}  // namespace
}  // namespace orbalt
