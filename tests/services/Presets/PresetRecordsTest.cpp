/*
 * Pins down the stored text of the preset kinds and the value rules of the preset objects, working
 * on strings in memory without files or managers. One parameterised test sends hand-written JSON
 * through reading and writing and expects the same bytes back, so its fixture is both input and
 * expected output. The other tests cover optional and ignored members, rejected input, number
 * format, change signals and what counts as the same preset.
 */
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "TestSupport.h"
#include "base/Json/JsonError.h"
#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/DateAddPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/FilterScriptPreset.h"
#include "services/Presets/HotspotsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "services/Presets/TimeFactorsPreset.h"

namespace orbalt {
namespace {

// The stored files use CR LF; the fixtures are written with plain line ends for reading.
std::string Crlf(std::string_view text)
{
    // Puts '\r' before each '\n', so "a\nb" becomes "a\r\nb". The input must have plain line ends:
    // an existing "\r\n" would turn into "\r\r\n".
    std::string result;
    for (char character : text) {
        if (character == '\n')
            result += '\r';
        result += character;
    }
    return result;
}

// Both calls are static, so no storage object or folder is needed. The signature is the same
// whatever T is, which lets FileCase hold each instance.
template <typename T>
std::string RoundTrip(std::string_view text)
{
    return JsonFilePresetStorage<T>::ToJson(JsonFilePresetStorage<T>::FromJson(text));
}

struct FileCase {
    const char* Kind;
    // Hides the preset type, so that one test body serves different kinds.
    std::function<std::string(std::string_view)> ReadAndWrite;
    const char* Fixture;
};

// Cases print as their names.
void PrintTo(const FileCase& value, std::ostream* out) { *out << value.Kind; }

class PresetFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(PresetFileTest, AFileIsReadAndWrittenBackByteForByte)
{
    std::string fixture = Crlf(GetParam().Fixture);

    EXPECT_EQ(GetParam().ReadAndWrite(fixture), fixture);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PresetFileTest,
    testing::Values(
        FileCase{"DateAdd", RoundTrip<DateAddPreset>, R"([
  {
    "Name": "Saros",
    "Period01": 6585.3211,
    "Period02": 0,
    "Period03": -1.5,
    "Period04": 1E-05,
    "Period05": 29.530588853,
    "IsDefault": true
  },
  {
    "Name": "Weeks \u0026 days",
    "Period01": 7,
    "Period02": 14,
    "Period03": 21,
    "Period04": 28,
    "Period05": 35,
    "IsDefault": false
  }
])"},
        FileCase{"TimeFactors", RoundTrip<TimeFactorsPreset>, R"([
  {
    "Name": "Golden",
    "Factor01": 0.381966,
    "Factor02": 0.5,
    "Factor03": 0.618034,
    "Factor04": 1,
    "Factor05": 1.618034,
    "IsDefault": false
  }
])"},
        FileCase{"Ephemeris", RoundTrip<EphemerisPreset>, R"([
  {
    "Name": "Z\u00FCrich topocentric",
    "Location": {
      "Name": "Z\u00FCrich",
      "TimeZoneId": "Europe/Zurich",
      "Latitude": 47.3769,
      "Longitude": 8.5417,
      "Height": 1339
    },
    "ZodiacSystem": 1,
    "CoordinateOrigin": 1,
    "ReferencePlane": 0,
    "IsDefault": true
  },
  {
    "Name": "No place",
    "Location": null,
    "ZodiacSystem": 0,
    "CoordinateOrigin": 2,
    "ReferencePlane": 1,
    "IsDefault": false
  }
])"},
        FileCase{"Aspects", RoundTrip<AspectsPreset>, R"([
  {
    "Name": "Majors",
    "Items": [
      0,
      60,
      90,
      120,
      180
    ],
    "IsDefault": false
  },
  {
    "Name": "Old",
    "Items": null,
    "IsDefault": false
  }
])"},
        FileCase{"Hotspots", RoundTrip<HotspotsPreset>, R"([
  {
    "Name": "Cardinal",
    "Items": [
      0,
      90,
      180,
      270.25
    ],
    "IsDefault": true
  }
])"},
        FileCase{"Arcs", RoundTrip<ArcsPreset>, R"([
  {
    "Name": "Empty",
    "Items": [],
    "IsDefault": false
  },
  {
    "Name": "Long arcs",
    "Items": [
      400,
      720.5
    ],
    "IsDefault": false
  }
])"},
        FileCase{"FilterScript", RoundTrip<FilterScriptPreset>, R"([
  {
    "Name": "Quoted",
    "FilterScript": "Moon.Longitude \u003E 10 \u0026\u0026 Sun.Name == \u0022Sun\u0022",
    "IsDefault": false
  },
  {
    "Name": null,
    "FilterScript": null,
    "IsDefault": false
  }
])"},
        FileCase{"SelectableBodies", RoundTrip<SelectableBodiesPreset>, R"([
  {
    "Name": "Inner planets",
    "BodyNumbers": [
      0,
      1,
      2,
      3
    ],
    "IsDefault": true,
    "Category": 1
  },
  {
    "Name": "Inner planets",
    "BodyNumbers": [
      4,
      5
    ],
    "IsDefault": true,
    "Category": 2
  }
])"},
        FileCase{"EmptyList", RoundTrip<AspectsPreset>, "[]"}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.Kind); });

TEST(PresetRecordsTest, ABodyListPresetWithoutCategoryIsSingleAndItsCategoryIdIsNeverStored)
{
    // The first element leaves out Category and IsDefault and gets Single and false. The second
    // has a CategoryId of 7 beside a Category of 3; the object answers 3, so the id follows the
    // category and the stored 7 is ignored.
    auto presets = JsonFilePresetStorage<SelectableBodiesPreset>::FromJson(
        R"([{"Name":"A","BodyNumbers":[0]},{"CategoryId":7,"Category":3,"Name":"B","BodyNumbers":[1],"IsDefault":true}])");

    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0]->Category(), BodyListCategory::Single);
    EXPECT_FALSE(presets[0]->IsDefault());
    EXPECT_EQ(presets[1]->Category(), BodyListCategory::TripleInner);
    EXPECT_EQ(presets[1]->CategoryId(), 3);
    EXPECT_TRUE(presets[1]->IsDefault());
    std::string written = JsonFilePresetStorage<SelectableBodiesPreset>::ToJson(presets);
    EXPECT_EQ(written.find("CategoryId"), std::string::npos);
}

TEST(PresetRecordsTest, AFileWithOneMalformedElementIsNotReadAtAll)
{
    // The element before the bad one is well formed, and the whole read still throws, so a caller
    // gets no partial list. The text "90" is not converted to a number.
    EXPECT_THROW(JsonFilePresetStorage<AspectsPreset>::FromJson(
                     R"([{"Name":"Good","Items":[1]},{"Name":"Bad","Items":["90"]}])"),
                 JsonError);
    EXPECT_THROW(JsonFilePresetStorage<DateAddPreset>::FromJson(R"([{"Name":"A","Period01":"1"}])"), JsonError);
    // A fraction is refused as a category, not rounded to 1 or 2.
    EXPECT_THROW(JsonFilePresetStorage<SelectableBodiesPreset>::FromJson(R"([{"Name":"A","Category":1.5}])"),
                 JsonError);
    EXPECT_THROW(JsonFilePresetStorage<AspectsPreset>::FromJson("[{]"), JsonError);
}

TEST(PresetRecordsTest, TheLiteralNullReadsAsNoPresets)
{
    // This is a valid JSON value, unlike the mistyped or broken texts above, so it gives an empty
    // list instead of an error.
    EXPECT_TRUE(JsonFilePresetStorage<ArcsPreset>::FromJson("null").empty());
}

TEST(PresetRecordsTest, NumbersAreWrittenWithAPeriodWhateverTheCulture)
{
    // Has to be in force before ToJson runs. With a decimal comma 0.5 would be written as 0,5,
    // which is not one number in JSON.
    CultureScope german(test::DecimalCommaCulture());
    auto preset = std::make_shared<DateAddPreset>("Half", 0.5, 1.25, 2, 3, 4);

    std::string written = JsonFilePresetStorage<DateAddPreset>::ToJson({preset});

    EXPECT_NE(written.find("\"Period01\": 0.5,"), std::string::npos) << written;
    EXPECT_NE(written.find("\"Period02\": 1.25,"), std::string::npos) << written;
}

TEST(PresetRecordsTest, ObservableMembersNotifyOnlyARealChange)
{
    DateAddPreset preset("Saros", 1, 2, 1.5, 4, 5);
    QSignalSpy name(&preset, &IPreset::NameChanged);
    QSignalSpy period(&preset, &DateAddPreset::Period03Changed);
    const double nan = std::numeric_limits<double>::quiet_NaN();

    preset.SetName("Saros");
    preset.SetPeriod03(1.5);
    // From 1.5 to NaN is a change and signals once; from NaN to NaN is none. NaN compares unequal
    // even to itself, so a plain `!=` in the setter would signal again and make the count 2.
    preset.SetPeriod03(nan);
    preset.SetPeriod03(nan);

    EXPECT_EQ(name.count(), 0);
    EXPECT_EQ(period.count(), 1);
}

TEST(PresetRecordsTest, SamePresetMeansSameNameOrdinallyAndForBodyListsTheSameCategory)
{
    AspectsPreset upper("Alpha", std::vector<double>{});
    AspectsPreset lower("alpha", std::vector<double>{});
    // QString() is null, while "" is empty but not null. Qt's `==` treats the two as equal,
    // whereas IsSamePreset keeps them apart.
    AspectsPreset unnamed(QString(), std::vector<double>{});
    AspectsPreset empty("", std::vector<double>{});
    SelectableBodiesPreset inner("Planets", std::vector<int>{}, BodyListCategory::DualInner);
    SelectableBodiesPreset outer("Planets", std::vector<int>{}, BodyListCategory::DualOuter);

    EXPECT_FALSE(upper.IsSamePreset(lower));
    // Items play no part in the comparison: one side has an empty list, the other none.
    EXPECT_TRUE(upper.IsSamePreset(AspectsPreset("Alpha", std::nullopt)));
    EXPECT_FALSE(unnamed.IsSamePreset(empty));
    EXPECT_TRUE(unnamed.IsSamePreset(AspectsPreset(QString(), std::nullopt)));
    EXPECT_FALSE(inner.IsSamePreset(outer));
}

}  // namespace
}  // namespace orbalt
