/*
 * Sends values into lists and places by six routes and compares the refusal each one gives with a
 * single expected wording. Each row of the table names a route, and the fixture's ThroughTheDoor
 * picks the helper that drives the real model, preset command, place rule or CSV parser. A helper
 * returns the reason as text, empty when the value was taken, and the list and preset helpers also
 * check that the underlying vector changed exactly as the answer says. A closing test covers whole
 * lists: repeats, the first bad value, and a replacement that must leave the old list alone.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestSupport.h"
#include "base/Culture.h"
#include "base/Errors.h"
#include "ephemeris/Location.h"
#include "ephemeris/PlaceRules.h"
#include "natal_locations/NatalRecordsCsv.h"
#include "services/AppData/AppDataService.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "support/ScriptedDialogService.h"
#include "viewmodels/DegreeListModel.h"
#include "viewmodels/DoubleItemsPresetCommandManager.h"

// One rule for a value whatever door it comes in by: the list's entry, a cell, a preset, a
// stored list, a stored place, a CSV import. Each door refuses what the rule refuses, in the
// rule's one wording (the rule first, the value last), and takes what it takes as given: a
// cell folded 400 into 40 and 200 nines into 128 while the entry refused both, a preset's
// arc of 0 was "created using an older version", the CSV import said "Unable to parse
// latitude: 90.0001" of a readable number.
namespace orbalt::test {
namespace {

enum class Door { Entry, Cell, Preset, StoredList, StoredPlace, CsvImport };

// Declared before the table because its rows copy this text while they are initialised. Read as a
// number it rounds to 1e200, hence the pairing below. Routes that receive text quote all the
// digits back, while those that hold only a number print 1E+200.
const std::string Nines200(200, '9');

// A route reads only the fields it needs. The stored place ignores Role and Text, and the CSV
// import uses Text alone, so the other fields in those rows are fillers.
struct DoorCase {
    const char* Name;
    Door Through;
    DegreeListRole Role;
    // The value as a number (the entry and a cell commit it, a preset and a file hold it) and
    // as the text it was typed, pasted or written as.
    double Value;
    // Quoted back in the refusal as it was typed: "90.0" repeats the stored 90, and the message
    // says 90.0. It stays empty for routes that hold only a number.
    std::string Text;
    // The reason; empty: the value is taken.
    std::string Reason;
};

void PrintTo(const DoorCase& c, std::ostream* out) { *out << c.Name; }

// NaN fails every ordered comparison, so a rule that only looks for values below 0 or from 360 up
// would let it through. The table has a NaN row for the preset, the stored list and the stored
// place.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Entry and cell rows run against a list of 10 and 90, so 45 is new and 90 is a repeat. A degree
// may be 0 but not 360, whereas an arc must be above 0 and finite.
const DoorCase DoorCases[] = {
    // The entry box commits what reads as a number; what does not is its box's (widget tests).
    {"Entry_InRule", Door::Entry, DegreeListRole::Aspects, 45, "45", ""},
    {"Entry_OutOfRule", Door::Entry, DegreeListRole::Aspects, 400, "400", "A degree is at least 0 and less than 360, not 400."},
    {"Entry_200Nines", Door::Entry, DegreeListRole::HotspotDegrees, 1e200, Nines200,
     "A degree is at least 0 and less than 360, not " + Nines200 + "."},
    {"Entry_ArcOfZero", Door::Entry, DegreeListRole::Arcs, 0, "0", "An arc is greater than 0, not 0."},
    {"Entry_Repeat", Door::Entry, DegreeListRole::Aspects, 90, "90.0",
     "A list holds each value once, and this one holds 90.0 already."},
    {"Cell_InRule", Door::Cell, DegreeListRole::Aspects, 45, "45", ""},
    {"Cell_OutOfRule", Door::Cell, DegreeListRole::Aspects, 400, "400", "A degree is at least 0 and less than 360, not 400."},
    {"Cell_200Nines", Door::Cell, DegreeListRole::HotspotDegrees, 1e200, Nines200,
     "A degree is at least 0 and less than 360, not " + Nines200 + "."},
    {"Cell_NegativeDegree", Door::Cell, DegreeListRole::Aspects, -30, "-30",
     "A degree is at least 0 and less than 360, not -30."},
    {"Cell_ArcMinus5", Door::Cell, DegreeListRole::Arcs, -5, "-5", "An arc is greater than 0, not -5."},
    {"Cell_Repeat", Door::Cell, DegreeListRole::Aspects, 90, "90", "A list holds each value once, and this one holds 90 already."},
    {"Preset_InRule", Door::Preset, DegreeListRole::Aspects, 45, "", ""},
    {"Preset_OutOfRule", Door::Preset, DegreeListRole::Aspects, 400, "", "A degree is at least 0 and less than 360, not 400."},
    {"Preset_200Nines", Door::Preset, DegreeListRole::HotspotDegrees, 1e200, "",
     "A degree is at least 0 and less than 360, not 1E+200."},
    {"Preset_NotANumber", Door::Preset, DegreeListRole::Aspects, NaN, "", "A degree is at least 0 and less than 360, not NaN."},
    {"Preset_ArcOfZero", Door::Preset, DegreeListRole::Arcs, 0, "", "An arc is greater than 0, not 0."},
    {"Preset_ArcMinus5", Door::Preset, DegreeListRole::Arcs, -5, "", "An arc is greater than 0, not -5."},
    {"Preset_ArcInfinite", Door::Preset, DegreeListRole::Arcs, Infinity, "", "An arc is greater than 0, not Infinity."},
    {"StoredList_InRule", Door::StoredList, DegreeListRole::Aspects, 45, "", ""},
    {"StoredList_OutOfRule", Door::StoredList, DegreeListRole::Aspects, 400, "",
     "A degree is at least 0 and less than 360, not 400."},
    {"StoredList_200Nines", Door::StoredList, DegreeListRole::HotspotDegrees, 1e200, "",
     "A degree is at least 0 and less than 360, not 1E+200."},
    {"StoredList_NotANumber", Door::StoredList, DegreeListRole::HotspotDegrees, NaN, "",
     "A degree is at least 0 and less than 360, not NaN."},
    {"StoredList_ArcMinus5", Door::StoredList, DegreeListRole::Arcs, -5, "", "An arc is greater than 0, not -5."},
    {"StoredPlace_InRule", Door::StoredPlace, DegreeListRole::Aspects, 45, "", ""},
    {"StoredPlace_OutOfRule", Door::StoredPlace, DegreeListRole::Aspects, 400, "",
     "A latitude lies between -90 and 90 degrees, not 400."},
    {"StoredPlace_200Nines", Door::StoredPlace, DegreeListRole::Aspects, 1e200, "",
     "A latitude lies between -90 and 90 degrees, not 1E+200."},
    {"StoredPlace_NotANumber", Door::StoredPlace, DegreeListRole::Aspects, NaN, "",
     "A latitude lies between -90 and 90 degrees, not NaN."},
    {"StoredPlace_Infinite", Door::StoredPlace, DegreeListRole::Aspects, -Infinity, "",
     "A latitude lies between -90 and 90 degrees, not -Infinity."},
    {"Csv_InRule", Door::CsvImport, DegreeListRole::Aspects, 0, "45", ""},
    {"Csv_JustPastThePole", Door::CsvImport, DegreeListRole::Aspects, 0, "90.0001",
     "A latitude lies between -90 and 90 degrees, not 90.0001."},
    {"Csv_OutOfRule", Door::CsvImport, DegreeListRole::Aspects, 0, "400", "A latitude lies between -90 and 90 degrees, not 400."},
    {"Csv_200Nines", Door::CsvImport, DegreeListRole::Aspects, 0, Nines200,
     "A latitude lies between -90 and 90 degrees, not " + Nines200 + "."},
    {"Csv_NotANumber", Door::CsvImport, DegreeListRole::Aspects, 0, "north",
     "A latitude lies between -90 and 90 degrees, not north."},
    {"Csv_TooLarge", Door::CsvImport, DegreeListRole::Aspects, 0, "1e400",
     "A latitude lies between -90 and 90 degrees, not 1e400."},
};

// Each helper builds its own model and data, so no state passes from one case to the next.
class ValueRuleDoors : public testing::TestWithParam<DoorCase> {
protected:
    // The reason the door gives; empty when it takes the value, which is then checked taken
    // as given.
    std::string ThroughTheDoor()
    {
        const DoorCase& c = GetParam();
        switch (c.Through) {
        case Door::Entry: return Entry();
        case Door::Cell: return Cell();
        case Door::Preset: return Preset();
        case Door::StoredList: return StoredList();
        // A place is checked as it would be after loading: the value goes in as the latitude, with
        // the other numbers at 0 so that they give no reason of their own.
        case Door::StoredPlace: return PlaceRules::StoredRefusal(Location("Nowhere", "UTC", c.Value, 0.0, 0.0));
        case Door::CsvImport: return CsvImport();
        }
        // Matches no expected reason, so a route without a branch above fails its test instead of
        // passing as accepted.
        return "no door";
    }

private:
    // The model works directly on the caller's vector, which is why the test can look at values
    // after the call.
    std::string Entry()
    {
        const DoorCase& c = GetParam();
        std::vector<double> values{10, 90};
        DegreeListModel list(c.Role, values, [] { return false; });
        // Asked before adding: once the value is in the list, the same question would find it
        // there as a repeat.
        const std::string reason = list.RefusalOf(c.Value, QString::fromStdString(c.Text)).toStdString();
        EXPECT_EQ(list.Add(c.Value), reason.empty());
        // An accepted value goes to the end, giving 10, 90, 45; a refused one leaves the two seeds
        // untouched.
        EXPECT_EQ(values, reason.empty() ? (std::vector<double>{10, 90, c.Value}) : (std::vector<double>{10, 90}));
        return reason;
    }

    // Edits row 0, which holds 10. A 90 there clashes with row 1 and is refused as a repeat.
    std::string Cell()
    {
        const DoorCase& c = GetParam();
        std::vector<double> values{10, 90};
        DegreeListModel list(c.Role, values, [] { return false; });
        const std::string reason = list.EditRefusalOf(0, c.Value, QString::fromStdString(c.Text)).toStdString();
        // The cell's text as the grid hands it over, and its number.
        EXPECT_EQ(list.setData(list.index(0), QString::fromStdString(c.Text), Qt::EditRole), reason.empty());
        // The call above has already stored an accepted value, so this also shows that a row may
        // be set to the value it holds without counting as a repeat of itself. For a refused
        // value, both calls must return false.
        EXPECT_EQ(list.SetValue(0, c.Value), reason.empty());
        EXPECT_EQ(values, reason.empty() ? (std::vector<double>{c.Value, 90}) : (std::vector<double>{10, 90}))
            << "a value is never folded into another";
        return reason;
    }

    // Applies a preset of 60 and the case's value to a list holding 30. The good 60 comes first,
    // so an implementation that added values one by one would leave it behind when the second is
    // refused.
    std::string Preset()
    {
        const DoorCase& c = GetParam();
        // Declared first so that it is destroyed last, after the storage and services that use the
        // folder.
        QTemporaryDir root;
        auto appData = std::make_shared<AppDataService>("Orbalt", "VexoData", root.path());
        // One scripted service fills both of the command manager's last two arguments, so a dialog
        // shown through either is recorded here.
        auto user = std::make_shared<ScriptedDialogService>();
        auto presets = std::make_shared<PresetManager<AspectsPreset>>(
            std::make_shared<JsonFilePresetStorage<AspectsPreset>>("AspectPresets", *appData, false));
        std::vector<double> values{30};
        DegreeListModel list(c.Role, values, [] { return false; });
        DoubleItemsPresetCommandManager<AspectsPreset> commands(list, [] { return false; }, presets, user, user);
        AspectsPreset preset("Mine", std::vector<double>{60, c.Value});
        commands.ExecuteApplyPresetCmd(&preset);
        // Lets queued work run first, so that the dialog count and the vector reflect the finished
        // command.
        ProcessEvents();
        // No information dialog means the preset was taken. The new values then stand among the
        // old ones in ascending order: 30, 45, 60.
        if (user->CountOf(DialogKind::Info) == 0) {
            EXPECT_EQ(values, (std::vector<double>{30, c.Value, 60}));
            return "";
        }
        EXPECT_EQ(values, std::vector<double>{30}) << "a preset is applied whole or not at all";
        EXPECT_EQ(user->Calls().back().Title, "Preset Not Applied");
        const std::string message = user->Calls().back().Message.toStdString();
        // The message is the rule's reason, a blank line, then advice naming the preset. If the
        // blank line were absent, substr would throw and fail the test.
        EXPECT_EQ(message.substr(message.find("\n\n")), "\n\nThe preset \"Mine\" holds it: replace or delete the preset.");
        // Only the part before the blank line is the rule's own wording, which is what the table
        // holds.
        return message.substr(0, message.find("\n\n"));
    }

    // The value is already in the vector when the model is built, as with a list read from a file.
    // Construction must accept it, and the refusal comes only when asked for.
    std::string StoredList()
    {
        const DoorCase& c = GetParam();
        std::vector<double> values{10, c.Value};
        const std::vector<double> stored = values;
        DegreeListModel list(c.Role, values, [] { return false; });
        // Two ways of asking the same question must agree, whether the list is good or bad.
        EXPECT_EQ(list.HoldsOnlyValidValues(), list.StoredRefusal().isEmpty());
        // A run tidies the list first: a value outside the rule is not folded into one turn.
        list.Tidy();
        // Tidying may neither drop the bad value nor move it: an arc of -5 stays behind the 10.
        EXPECT_EQ(values.size(), 2u);
        // NaN is not equal to itself, so that case needs the isnan test on both sides.
        EXPECT_TRUE(values[1] == c.Value || (std::isnan(values[1]) && std::isnan(c.Value))) << "kept as stored";
        // Asked after tidying, so the reason must survive that step.
        return list.StoredRefusal().toStdString();
    }

    // Puts the text in the latitude column of a one-record file, with the remaining fields valid,
    // so that a refusal can only concern the latitude.
    std::string CsvImport()
    {
        const std::string line = "Ada,2000-01-01 12:00:00,London," + GetParam().Text + ",0,0";
        try {
            const auto records = NatalRecordsCsv::ParseCsvText("Name,Date,Place,Latitude,Longitude,Height\r\n" + line,
                                                               test::SharedTimeZoneLookup())
                                     .Records;
            // An accepted line must produce a record; a parser that silently skipped it would
            // otherwise look like one that took the value.
            EXPECT_EQ(records.size(), 1u);
            return "";
        } catch (const FormatError& error) {
            try {
                // The parser may wrap the rule's refusal in an error of its own. This throws the
                // wrapped exception if there is one and otherwise does nothing, in which case the
                // outer message is returned.
                std::rethrow_if_nested(error);
            } catch (const std::exception& inner) {
                return inner.what();
            }
            return error.what();
        }
    }
};

TEST_P(ValueRuleDoors, RefuseWhatTheRuleRefusesInItsOneWording)
{
    // The expected reason is compared in full, so a change of wording on one route fails its rows
    // even if the value is still refused.
    EXPECT_EQ(ThroughTheDoor(), GetParam().Reason);
}

// The suffix comes from the case's name, so names in the table must stay unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Doors, ValueRuleDoors, testing::ValuesIn(DoorCases),
                         [](const testing::TestParamInfo<DoorCase>& info) { return std::string(info.param.Name); });

// A preset that repeats a value, or one that holds a value outside the rule beside good ones,
// changes nothing: the list is built whole first.
TEST(ValueRuleDoorsPreset, ARepeatInAPresetIsRefusedAsARepeatTypedIs)
{
    // The third value repeats the first, although the two are not neighbours.
    EXPECT_EQ(DegreeListModel::ListRefusal(DegreeListKind::ZodiacDegrees, {30, 60, 30}).toStdString(),
              "A list holds each value once, and this one holds 30 already.");
    // Both 0 and -5 break the rule for arcs; the reason names the first one in list order.
    EXPECT_EQ(DegreeListModel::ListRefusal(DegreeListKind::Arcs, {30, 60, 0, -5}).toStdString(),
              "An arc is greater than 0, not 0.");
    // The lower bound belongs to the range, and 359.5 is still under the upper one, so there is no
    // reason to give.
    EXPECT_EQ(DegreeListModel::ListRefusal(DegreeListKind::ZodiacDegrees, {0, 359.5}).toStdString(), "");
    std::vector<double> values{10};
    DegreeListModel list(DegreeListRole::Aspects, values, [] { return false; });
    try {
        // The 20 is valid and precedes the 370, so a replacement done in place would already have
        // changed the list when the exception is thrown.
        list.Replace({20, 370});
        // Reached only if Replace returns normally, which would otherwise let the test pass
        // without checking the exception.
        ADD_FAILURE() << "a default list outside the rule was taken";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "A degree is at least 0 and less than 360, not 370.");
    }
    // Stands after the try block so that the old content is checked whether or not the exception
    // came.
    EXPECT_EQ(values, std::vector<double>{10});
}

}  // namespace
}  // namespace orbalt::test
