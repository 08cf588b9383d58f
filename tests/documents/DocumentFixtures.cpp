/*
 * Builds workspace documents as JSON text for tests, without using the program's own writer. One
 * document is a fixed literal; others are put together from small helpers that return finished
 * pieces of text, each laid out for the depth at which it will stand. Kinds says which members a
 * study kind stores, EntryText turns one such row into a study entry, and WorkspaceText wraps the
 * entries in a whole document. These last two leave LF line ends, so a caller that needs the
 * stored form passes the finished text through Crlf, once and last.
 */
#include "DocumentFixtures.h"

#include <map>
#include <utility>

namespace orbalt::fixtures {

// Puts a CR before each LF without looking at what precedes it, so the input must hold bare LF
// only: text that already has CR LF would come out with CR CR LF.
std::string Crlf(std::string_view text)
{
    std::string out;
    // Room for one line end per 16 characters, so 320 characters reserve 340. With shorter lines
    // the string just grows further.
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The ids in this text are tied together: each entry repeats the id of its study, and the
// timeline's StudyIds name the first two studies. Change them together.
std::string GoldenWorkspace()
{
    return Crlf(R"({
  "Workspace": {
    "Name": "Research"
  },
  "DefaultSettingsModel": {
    "Location": {
      "Name": "New York, NY",
      "TimeZoneId": "America/New_York",
      "Latitude": 40.7128,
      "Longitude": -74.006,
      "Height": 33
    },
    "ZodiacSystem": 0,
    "CoordinateOrigin": 0,
    "ReferencePlane": 0,
    "HouseSystem": 87,
    "StartDateTime": "2000-01-01T00:00:00",
    "EndDateTime": "2030-01-01T00:00:00",
    "AspectOrb": 3,
    "NatalRecord": {
      "Name": "USA",
      "NatalDateTime": "1776-07-04T17:10:00",
      "TimeZoneId": "America/New_York",
      "LocationName": "Philadelphia, PA",
      "Latitude": 39.9526,
      "Longitude": -75.1652,
      "Height": 39
    },
    "TransitOrb": 3
  },
  "StudyViewModels": [
    {
      "$type": "MundaneStationsStudyViewModel",
      "MundaneStationsStudy": {
        "Bodies": [
          {
            "Nbr": 3,
            "Name": "Venus",
            "ShortName": "Ven",
            "BodyType": 1
          }
        ],
        "EventType": 0,
        "FilterScript": "",
        "Location": {
          "Name": "London",
          "TimeZoneId": "Europe/London",
          "Latitude": 51.5074,
          "Longitude": -0.1278,
          "Height": 36.5
        },
        "ZodiacSystem": 0,
        "CoordinateOrigin": 0,
        "ReferencePlane": 0,
        "StartDateTime": "2020-01-01T00:00:00",
        "EndDateTime": "2021-01-01T00:00:00",
        "Events": [
          {
            "DateTimeUtc": "2020-05-13T06:45:08.123",
            "DateTime": "2020-05-13T07:45:08.123",
            "EventType": 16,
            "EventTypeName": "Retrograde Station",
            "EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",
            "EventMetrics": [
              "Venus",
              "81.83926",
              "21\u00B0Gem50\u0027",
              "1.03155",
              "0.29113",
              "-0.00002",
              ""
            ]
          },
          {
            "DateTimeUtc": "2020-06-25T06:48:00.000",
            "DateTime": "2020-06-25T07:48:00",
            "EventType": 17,
            "EventTypeName": "Direct Station",
            "EventDescription": "Transiting Venus 05\u00B0Gem20\u0027 stations direct.",
            "EventMetrics": [
              "Venus",
              "65.33333",
              "05\u00B0Gem20\u0027",
              "-3.2",
              "0.28970",
              "0.00001",
              "43.000"
            ]
          }
        ],
        "Id": "0f8fad5b-d9cb-469f-a165-70867c1600ab",
        "Name": "Venus Stations"
      },
      "DataGridLayout": {
        "ColumnLayouts": [
          {
            "Identifier": "DateTime",
            "DisplayIndex": 1,
            "IsVisible": true
          },
          {
            "Identifier": "EventMetrics[1]",
            "DisplayIndex": 0,
            "IsVisible": false
          }
        ]
      },
      "Id": "0f8fad5b-d9cb-469f-a165-70867c1600ab"
    },
    {
      "$type": "TSquareActivationsStudyViewModel",
      "TSquareActivationsStudy": {
        "NatalRecord": {
          "Name": "Chart \u0026 Co",
          "NatalDateTime": "1976-03-20T09:05:30",
          "TimeZoneId": "Europe/Paris",
          "LocationName": "Paris",
          "Latitude": 48.8566,
          "Longitude": 2.3522,
          "Height": 115
        },
        "NatalDate": "1976-03-20T00:00:00",
        "NatalTime": "09:05:30",
        "AspectOrb": 2.5,
        "TransitOrb": 1,
        "InnerBodies": [],
        "MiddleBodies": [
          {
            "Nbr": 4,
            "Name": "Mars",
            "ShortName": "Mar",
            "BodyType": 1
          }
        ],
        "OuterBodies": [],
        "NatalBodies": [
          {
            "Nbr": 0,
            "Name": "Sun",
            "ShortName": "Sun",
            "BodyType": 1
          },
          {
            "Nbr": 1000,
            "Name": "Ascendant",
            "ShortName": "Asc",
            "BodyType": 0
          }
        ],
        "FilterScript": "Mars.Speed \u003C 0",
        "Location": {
          "Name": "Paris",
          "TimeZoneId": "Europe/Paris",
          "Latitude": 48.8566,
          "Longitude": 2.3522,
          "Height": 115
        },
        "ZodiacSystem": 1,
        "CoordinateOrigin": 1,
        "ReferencePlane": 1,
        "StartDateTime": "2024-01-01T06:30:00.5",
        "EndDateTime": "2025-01-01T00:00:00",
        "Events": [],
        "Id": "7c9e6679-7425-40de-944b-e07fc1f90ae7",
        "Name": "A\u0022B\u003C\u00E9"
      },
      "DataGridLayout": null,
      "Id": "7c9e6679-7425-40de-944b-e07fc1f90ae7"
    },
    {
      "$type": "SolarLimitTransitsStudyViewModel",
      "SolarLimitTransitsStudy": {
        "Bodies": [],
        "EventType": 1,
        "FilterScript": "",
        "Location": {
          "Name": "Sydney",
          "TimeZoneId": "Australia/Sydney",
          "Latitude": -33.8688,
          "Longitude": 151.2093,
          "Height": 0
        },
        "ZodiacSystem": 0,
        "CoordinateOrigin": 2,
        "StartDateTime": "1900-01-01T00:00:00",
        "EndDateTime": "2100-12-31T23:59:59.9999999",
        "Events": [],
        "Id": "9b2e4c1a-3f5d-4e6b-8a7c-1d2e3f4a5b6c",
        "Name": "Limits"
      },
      "DataGridLayout": {
        "ColumnLayouts": []
      },
      "Id": "9b2e4c1a-3f5d-4e6b-8a7c-1d2e3f4a5b6c"
    },
    {
      "$type": "TimelineStudyViewModel",
      "TimelineStudy": {
        "StudyIds": [
          "0f8fad5b-d9cb-469f-a165-70867c1600ab",
          "7c9e6679-7425-40de-944b-e07fc1f90ae7"
        ],
        "Id": "16fd2706-8baf-433b-82eb-8c7fada847da",
        "Name": "Timeline"
      },
      "IsLoaded": true,
      "Id": "16fd2706-8baf-433b-82eb-8c7fada847da"
    }
  ]
})");
}

namespace {

// The count must not be negative, since the cast would turn it into a huge size. Object and Array
// pad their last line to indent - 2, so they need an indent of at least 2.
std::string Pad(int spaces) { return std::string(static_cast<std::size_t>(spaces), ' '); }

using Members = std::vector<std::pair<std::string, std::string>>;

// An object whose members stand at `indent` spaces; its closing brace two spaces less.
std::string Object(const Members& members, int indent)
{
    // An empty object is written on one line, with no padding inside the braces.
    if (members.empty())
        return "{}";
    std::string text = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The value goes in as it is and is not indented again. A nested value must therefore be
        // built for its own depth, normally indent + 2; its first line needs no padding because it
        // follows the colon.
        text += Pad(indent) + "\"" + members[i].first + "\": " + members[i].second;
        // JSON allows no comma after the last member, so that one gets only the line end.
        text += i + 1 < members.size() ? ",\n" : "\n";
    }
    // No line end follows the closing brace, so the caller can put a comma directly after it.
    return text + Pad(indent - 2) + "}";
}

// Works like Object for unnamed items: only the first line of an item is padded here, so the later
// lines of an item that spans several must already carry their indent.
std::string Array(const std::vector<std::string>& items, int indent)
{
    // This also covers a workspace without entries, whose list becomes a plain [].
    if (items.empty())
        return "[]";
    std::string text = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += Pad(indent) + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return text + Pad(indent - 2) + "]";
}

// Adds the quotes and escapes nothing. A character that the stored form escapes must be passed in
// already escaped, with a doubled backslash in an ordinary C++ literal.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The indent is that of the four fields; the opening brace is placed by the caller and the closing
// one stands two spaces less. BodyType is 1 for each body built here.
std::string Body(int nbr, std::string_view name, std::string_view shortName, int indent)
{
    return Object({{"Nbr", std::to_string(nbr)},
                   {"Name", Quoted(name)},
                   {"ShortName", Quoted(shortName)},
                   {"BodyType", "1"}},
                  indent);
}

// The indent is that of the bodies' braces. With 10, the braces stand at 10, the fields at 12 and
// the closing bracket at 8.
std::string Bodies(std::vector<std::tuple<int, std::string_view, std::string_view>> bodies, int indent)
{
    std::vector<std::string> items;
    for (auto [nbr, name, shortName] : bodies)
        items.push_back(Body(nbr, name, shortName, indent + 2));
    return Array(items, indent);
}

// Shared by the study entries and the default settings, which need it at different depths, 10 and
// 6.
std::string Location(int indent)
{
    return Object({{"Name", Quoted("Z\\u00FCrich")},
                   {"TimeZoneId", Quoted("Europe/Zurich")},
                   {"Latitude", "47.3769"},
                   {"Longitude", "8.5417"},
                   {"Height", "1339.5"}},
                  indent);
}

// Returns the members in the order the kind lists them, which becomes their order in the text. The
// indent is that of the members themselves, so lists and records inside them are built with indent
// + 2.
Members OwnMembers(const KindFixture& kind, int indent)
{
    Members members;
    for (Own member : kind.Members) {
        // There is no default case, so an Own value added without a case here would leave its
        // member out of the text.
        switch (member) {
        // The body lists share no body: numbers 0 to 7 are spread over them, so a list read into
        // the wrong member shows up.
        case Own::Bodies: members.push_back({"Bodies", Bodies({{0, "Sun", "Sun"}, {1, "Moon", "Moo"}}, indent + 2)}); break;
        case Own::InnerBodies: members.push_back({"InnerBodies", Bodies({{2, "Mercury", "Mer"}}, indent + 2)}); break;
        case Own::MiddleBodies: members.push_back({"MiddleBodies", Bodies({{3, "Venus", "Ven"}}, indent + 2)}); break;
        case Own::OuterBodies: members.push_back({"OuterBodies", Bodies({{4, "Mars", "Mar"}}, indent + 2)}); break;
        case Own::NatalBodies: members.push_back({"NatalBodies", Bodies({{5, "Jupiter", "Jup"}}, indent + 2)}); break;
        case Own::TransitingBodies:
            members.push_back({"TransitingBodies", Bodies({{6, "Saturn", "Sat"}}, indent + 2)});
            break;
        // TransitBodies and TransitingBodies are two different stored names. In Kinds only
        // TransitingParallelsStudy uses the shorter one, so the two cases must stay apart.
        case Own::TransitBodies: members.push_back({"TransitBodies", Bodies({{7, "Uranus", "Ura"}}, indent + 2)}); break;
        // Whole and fractional numbers are mixed, so both spellings occur in one list.
        case Own::Aspects: members.push_back({"Aspects", Array({"0", "90", "120.5"}, indent + 2)}); break;
        case Own::TransitingAspects: members.push_back({"TransitingAspects", Array({"60", "180"}, indent + 2)}); break;
        case Own::HotspotDegrees: members.push_back({"HotspotDegrees", Array({"15.25", "359.5"}, indent + 2)}); break;
        // 1E-05 is 0.00001 in exponent form. A comparison of texts depends on this spelling, not
        // just on the value.
        case Own::Arcs: members.push_back({"Arcs", Array({"30", "1E-05"}, indent + 2)}); break;
        // The three orbs have different values, 2.5, 1.25 and 0.75, so one taken for another is
        // noticed.
        case Own::AspectOrb: members.push_back({"AspectOrb", "2.5"}); break;
        case Own::TransitOrb: members.push_back({"TransitOrb", "1.25"}); break;
        case Own::Orb: members.push_back({"Orb", "0.75"}); break;
        case Own::EventType: members.push_back({"EventType", "2"}); break;
        case Own::HouseSystem: members.push_back({"HouseSystem", "80"}); break;
        case Own::StartTime: members.push_back({"StartTime", Quoted("06:30:00")}); break;
        case Own::LunarEclipseTypes: members.push_back({"LunarEclipseTypes", Array({"4", "64"}, indent + 2)}); break;
        case Own::SolarEclipseTypes: members.push_back({"SolarEclipseTypes", Array({"8", "32"}, indent + 2)}); break;
        case Own::MoonPhaseTypes: members.push_back({"MoonPhaseTypes", Array({"0", "4"}, indent + 2)}); break;
        // This one value yields three members, so the result can be longer than the kind's own
        // list.
        case Own::Natal:
            members.push_back({"NatalRecord", Object({{"Name", Quoted("Ada")},
                                                      {"NatalDateTime", Quoted("1815-12-10T13:00:00")},
                                                      {"TimeZoneId", Quoted("Europe/London")},
                                                      {"LocationName", Quoted("London")},
                                                      {"Latitude", "51.5074"},
                                                      {"Longitude", "-0.1278"},
                                                      {"Height", "36"}},
                                                     indent + 2)});
            // Date and time repeat the record's NatalDateTime in two parts: 1815-12-10T13:00:00
            // becomes the date at midnight and 13:00:00. The three must be changed together.
            members.push_back({"NatalDate", Quoted("1815-12-10T00:00:00")});
            members.push_back({"NatalTime", Quoted("13:00:00")});
            break;
        }
    }
    return members;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. The Record views point at string literals and need no owner.
const std::vector<KindFixture>& Kinds()
{
    using enum Own;
    // The order inside a row matters and differs between kinds: MundaneStationsStudy stores Bodies
    // before EventType, LatitudeExtremaStudy the other way round. A third value of false marks a
    // kind that stores no ReferencePlane; SolarLimitTransitsStudy is the only one.
    static const std::vector<KindFixture> kinds = {
        {"AspectActivationsStudy", {Natal, TransitOrb, InnerBodies, OuterBodies, NatalBodies, Aspects}},
        {"AspectHotspotsStudy", {TransitOrb, InnerBodies, OuterBodies, Aspects, HotspotDegrees}},
        {"BalancedParallelsStudy", {InnerBodies, OuterBodies, Orb, EventType}},
        {"ConjunctionActivationsStudy", {Natal, TransitOrb, InnerBodies, OuterBodies, TransitingAspects, NatalBodies}},
        {"GrandTrineActivationsStudy",
         {Natal, AspectOrb, TransitOrb, InnerBodies, MiddleBodies, OuterBodies, NatalBodies}},
        {"GrandTrinesStudy", {AspectOrb, InnerBodies, MiddleBodies, OuterBodies}},
        {"HeliacalPhenomenonStudy", {Bodies, EventType}},
        {"HotspotTransitsStudy", {Bodies, HotspotDegrees}},
        {"HouseIngressesStudy", {Natal, HouseSystem, TransitingBodies}},
        {"InferiorPlanetaryCyclesStudy", {Bodies}},
        {"LatitudeExtremaStudy", {EventType, Bodies}},
        {"LunarEclipseActivationsStudy", {Natal, TransitOrb, LunarEclipseTypes, TransitingAspects, NatalBodies}},
        {"LunarEclipseHotspotsStudy", {TransitOrb, LunarEclipseTypes, HotspotDegrees}},
        {"LunarEclipsesStudy", {LunarEclipseTypes}},
        {"LunarPhasesStudy", {MoonPhaseTypes}},
        {"MaximumElongationsStudy", {EventType, Bodies}},
        {"MidpointParallelsStudy", {InnerBodies, OuterBodies, TransitingBodies, Orb, EventType}},
        {"MundaneArcsStudy", {StartTime, Bodies, Arcs}},
        {"MundaneAspectsStudy", {InnerBodies, OuterBodies, Aspects}},
        {"MundaneParallelsStudy", {InnerBodies, OuterBodies, EventType}},
        {"MundaneStationsStudy", {Bodies, EventType}},
        {"NodalTransitsStudy", {Bodies, EventType}},
        {"ParallelActivationsStudy", {Natal, InnerBodies, OuterBodies, NatalBodies, TransitOrb, EventType}},
        {"RetrogradeCyclesStudy", {Bodies}},
        {"SignIngressesStudy", {Bodies}},
        {"SolarEclipseActivationsStudy", {Natal, TransitOrb, SolarEclipseTypes, TransitingAspects, NatalBodies}},
        {"SolarEclipseHotspotsStudy", {TransitOrb, SolarEclipseTypes, HotspotDegrees}},
        {"SolarEclipsesStudy", {SolarEclipseTypes}},
        {"SolarLimitTransitsStudy", {Bodies, EventType}, false},
        {"SpeedExtremaStudy", {EventType, Bodies}},
        {"StationActivationsStudy", {Natal, TransitingBodies, NatalBodies, TransitOrb, EventType}},
        {"StationHotspotsStudy", {Bodies, HotspotDegrees, TransitOrb, EventType}},
        {"StelliumActivationsStudy", {Natal, AspectOrb, TransitOrb, InnerBodies, MiddleBodies, OuterBodies, NatalBodies}},
        {"StelliumsStudy", {AspectOrb, InnerBodies, MiddleBodies, OuterBodies}},
        {"SuperiorPlanetaryCyclesStudy", {Bodies}},
        {"TSquareActivationsStudy", {Natal, AspectOrb, TransitOrb, InnerBodies, MiddleBodies, OuterBodies, NatalBodies}},
        {"TSquaresStudy", {AspectOrb, InnerBodies, MiddleBodies, OuterBodies}},
        {"TransitingAspectsStudy", {Natal, TransitOrb, TransitingBodies, NatalBodies, TransitingAspects}},
        {"TransitingMidpointParallelsStudy", {Natal, InnerBodies, OuterBodies, NatalBodies, Orb, EventType}},
        {"TransitingParallelsStudy", {Natal, TransitBodies, NatalBodies, EventType}},
        {"YodActivationsStudy", {Natal, AspectOrb, TransitOrb, InnerBodies, MiddleBodies, OuterBodies, NatalBodies}},
        {"YodsStudy", {AspectOrb, InnerBodies, MiddleBodies, OuterBodies}},
    };
    return kinds;
}

// The id and name are put between quotes unescaped, so they must be valid inside a JSON string as
// they are.
std::string EntryText(const KindFixture& kind, std::string_view id, std::string_view name)
{
    // Entries stand at 6 spaces (root, "StudyViewModels", entry); their records' members at 8.
    const int recordIndent = 8;
    // The kind's own members come first, and those common to the kinds follow in a fixed order, as
    // in the golden workspace.
    Members record = OwnMembers(kind, recordIndent);
    record.push_back({"FilterScript", Quoted("Sun.Latitude \\u003E 0")});
    record.push_back({"Location", Location(recordIndent + 2)});
    record.push_back({"ZodiacSystem", "1"});
    record.push_back({"CoordinateOrigin", "1"});
    // A kind without a plane leaves the member out altogether instead of storing null.
    if (kind.StoresPlane)
        record.push_back({"ReferencePlane", "1"});
    record.push_back({"StartDateTime", Quoted("1999-12-31T18:00:00")});
    // The .007 checks that the leading zeros of the milliseconds survive; the start time has no
    // fraction at all.
    record.push_back({"EndDateTime", Quoted("2001-02-03T04:05:06.007")});
    record.push_back({"Events", "[]"});
    record.push_back({"Id", Quoted(id)});
    record.push_back({"Name", Quoted(name)});
    // Record serves twice: YodsStudy is the key of the inner object, and with ViewModel added it
    // is the $type. The id is also written twice, in the record and on the entry. Indent 6 puts
    // the closing brace at 4 spaces, level with the opening one that WorkspaceText places.
    return Object({{"$type", Quoted(std::string(kind.Record) + "ViewModel")},
                   {std::string(kind.Record), Object(record, recordIndent)},
                   {"DataGridLayout", Object({{"ColumnLayouts", "[]"}}, recordIndent)},
                   {"Id", Quoted(id)}},
                  6);
}

// The entries must already be laid out for this depth, as EntryText does, because only their first
// line is padded here. Their order is kept and their ids are not checked for duplicates.
std::string WorkspaceText(const std::vector<std::string>& entries)
{
    // Several settings differ from the values in the entries, so a mix-up is noticed: TransitOrb
    // is 1.5 here and 1.25 there, AspectOrb 4.5 and 2.5, CoordinateOrigin 2 and 1. Root members
    // stand at 2 spaces, those of the settings at 4 and those of the records inside them at 6.
    return Object({{"Workspace", Object({{"Name", Quoted("All kinds")}}, 4)},
                   {"DefaultSettingsModel", Object({{"Location", Location(6)},
                                                    {"ZodiacSystem", "1"},
                                                    {"CoordinateOrigin", "2"},
                                                    {"ReferencePlane", "1"},
                                                    {"HouseSystem", "75"},
                                                    {"StartDateTime", Quoted("2010-01-01T00:00:00")},
                                                    {"EndDateTime", Quoted("2011-01-01T00:00:00")},
                                                    {"AspectOrb", "4.5"},
                                                    {"NatalRecord", Object({{"Name", Quoted("Ada")},
                                                                            {"NatalDateTime", Quoted("1815-12-10T13:00:00")},
                                                                            {"TimeZoneId", Quoted("Europe/London")},
                                                                            {"LocationName", Quoted("London")},
                                                                            {"Latitude", "51.5074"},
                                                                            {"Longitude", "-0.1278"},
                                                                            {"Height", "36"}},
                                                                           6)},
                                                    {"TransitOrb", "1.5"}},
                                                   4)},
                   {"StudyViewModels", Array(entries, 4)}},
                  2);
}

}  // namespace orbalt::fixtures
