/*
 * Checks that a record's converter gives the same JSON members in the same order whether it writes
 * to a JsonWriter directly or through SharedListJson. The first way gives indented text with CRLF
 * line ends, the second a compact array on one line. The tests compare the exact text, then read
 * it back and compare values, and cover null and empty input to the list reader.
 */
#include "natal_locations/SharedListJson.h"

#include <string>

#include <gtest/gtest.h>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/JsonConverters/LocationJsonConverter.h"
#include "services/JsonConverters/NatalRecordJsonConverter.h"
#include "TestSupport.h"

namespace orbalt {
namespace {

// The workspace documents and the shared "NatalRecords.json" list store a natal record in one
// form: what one writes, the other reads, and the list's element is the document's record
// without its blanks.
TEST(SharedListJsonTest, ANatalRecordHasOneFormInTheDocumentsAndTheSharedList)
{
    // A tick is 100 nanoseconds here: 5000000 of them make the half second that appears as ".5"
    // after 13:05:00.
    NatalRecord ada("Ada", LocalDateTime(test::Local(1815, 12, 10, 13, 5).Time() + Ticks{5000000}), "Europe/London",
                    "London", 51.5, -0.13, 36);

    JsonWriter writer;
    NatalRecordJsonConverter::Write(writer, ada);
    std::string document = writer.TakeText();
    std::string list = SharedListJson<NatalRecord, NatalRecordJsonConverter>::Write({ada});

    EXPECT_EQ(document, "{\r\n  \"Name\": \"Ada\",\r\n  \"NatalDateTime\": \"1815-12-10T13:05:00.5\",\r\n"
                        "  \"TimeZoneId\": \"Europe/London\",\r\n  \"LocationName\": \"London\",\r\n"
                        "  \"Latitude\": 51.5,\r\n  \"Longitude\": -0.13,\r\n  \"Height\": 36\r\n}");
    EXPECT_EQ(list, R"([{"Name":"Ada","NatalDateTime":"1815-12-10T13:05:00.5","TimeZoneId":"Europe/London",)"
                    R"("LocationName":"London","Latitude":51.5,"Longitude":-0.13,"Height":36}])");

    JsonReader reader(document);
    NatalRecord fromDocument = NatalRecordJsonConverter::Read(reader);
    reader.ReadEnd();
    auto fromList = SharedListJson<NatalRecord, NatalRecordJsonConverter>::Read(list);
    // Stops the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(fromList.has_value());
    ASSERT_EQ(fromList->size(), 1u);
    // Both copies go through the same exact comparisons. -0.13 has no exact binary form, so the
    // written digits must parse back to the very same double.
    for (const NatalRecord& read : {fromDocument, fromList->front()}) {
        EXPECT_EQ(read.Name(), "Ada");
        EXPECT_EQ(read.NatalDateTime(), ada.NatalDateTime());
        EXPECT_EQ(read.TimeZoneId(), "Europe/London");
        EXPECT_EQ(read.LocationName(), "London");
        EXPECT_EQ(read.Latitude(), 51.5);
        EXPECT_EQ(read.Longitude(), -0.13);
        EXPECT_EQ(read.Height(), 36);
    }
}

// The locations of the presets and documents and those of the shared "Locations.json" list.
TEST(SharedListJsonTest, ALocationHasOneFormInTheDocumentsAndTheSharedList)
{
    Location paris("Paris", "Europe/Paris", 48.8566, 2.3522, 115);

    JsonWriter writer;
    LocationJsonConverter::Write(writer, paris);
    EXPECT_EQ(writer.TakeText(),
              "{\r\n  \"Name\": \"Paris\",\r\n  \"TimeZoneId\": \"Europe/Paris\",\r\n  \"Latitude\": 48.8566,\r\n"
              "  \"Longitude\": 2.3522,\r\n  \"Height\": 115\r\n}");
    // A default Location is written out in full, with empty strings and zeros, rather than skipped
    // or written as null.
    std::string list = SharedListJson<Location, LocationJsonConverter>::Write({paris, Location()});
    EXPECT_EQ(list, R"([{"Name":"Paris","TimeZoneId":"Europe/Paris","Latitude":48.8566,"Longitude":2.3522,"Height":115},)"
                    R"({"Name":"","TimeZoneId":"","Latitude":0,"Longitude":0,"Height":0}])");

    auto read = SharedListJson<Location, LocationJsonConverter>::Read(list);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(read->front().Name(), "Paris");
    EXPECT_EQ(read->front().Longitude(), 2.3522);
    // Writing the read list again compares every field of both elements at once, the default one
    // included. The extra parentheses keep the comma between the template arguments from splitting
    // the macro's arguments.
    EXPECT_EQ((SharedListJson<Location, LocationJsonConverter>::Write(*read)), list);
}

TEST(SharedListJsonTest, NullElementsAreNoRecordsAndANullFileIsNoList)
{
    // Three elements give one record, since the nulls are dropped. An object with only "Name" is
    // accepted, so the other members may be absent.
    auto read = SharedListJson<NatalRecord, NatalRecordJsonConverter>::Read(R"([null,{"Name":"B"},null])");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front().Name(), "B");
    EXPECT_FALSE((SharedListJson<NatalRecord, NatalRecordJsonConverter>::Read("null").has_value()));
    // An empty array is still a list, one with no records, whereas null gives no list at all.
    EXPECT_EQ((SharedListJson<Location, LocationJsonConverter>::Read("[]")->size()), 0u);
}

}  // namespace
}  // namespace orbalt
