/*
 * Brings one value outside its rule into a study for each case, by one of four doors, and checks
 * that the study keeps it, marks it and will not run until it is put right. Reach builds the study
 * with the value inside, CompleteTheRest supplies what else a run needs, Box finds the control to
 * inspect and Correct mends the value. HoldsTheStoredValue is asked before the form exists and
 * again once it is shown. These helpers branch on the case's Value, so a new enumerator needs its
 * branch in each of Reach, Box, HoldsTheStoredValue and Correct.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPushButton>

#include "Views/Forms/KindFormFixture.h"
#include "Views/Forms/LocationCell.h"
#include "controls/InputError.h"
#include "controls/LocaleScope.h"
#include "Views/NumericDataGrid.h"
#include "models/GrandTrinesStudy.h"
#include "models/HotspotTransitsStudy.h"
#include "models/MundaneArcsStudy.h"
#include "models/NatalStudy.h"
#include "models/TransitingAspectsStudy.h"

namespace orbalt::test {
namespace {

// How a value outside its rule reaches a study: read with the study's document, taken from
// the defaults a new study is made from, applied with an ephemeris preset, or picked from a
// shared list that holds it.
enum class Door { Document, Defaults, Preset, SharedList };

// What a case stores, and where the study keeps it.
enum class Value { Place, NatalRecord, NatalDate, EndDate, AspectOrb, TransitOrb, HotspotDegree, Arc };

// Way and What together choose a branch in Reach. A pair with no branch there, such as Document
// with TransitOrb, gives a study without the broken value, and the test's first check of the
// stored value fails.
struct StoredValueCase {
    const char* Name;
    const char* Stem;
    Door Way;
    Value What;
    // The place or record stored: New York with one value moved outside its rule.
    std::function<void(ILocation&)> Break;
    // Compared with the start of the box's reason, so it may be shorter than the full text.
    const char* Reason;
};

// Gives the same coordinates each time it is called for a case, so HoldsTheStoredValue can build
// the place again and compare it with what the study holds. A case without Break gets New York's
// own coordinates.
Location BrokenPlace(const StoredValueCase& value)
{
    Location place = NewYork();
    place.SetName("Nowhere");
    if (value.Break)
        value.Break(place);
    return place;
}

// Break expects a Location, so the record's coordinates are copied into one, broken there and
// copied back. This lets the same three functions serve places and records.
NatalRecord BrokenRecord(const StoredValueCase& value)
{
    NatalRecord record = SharedRecord("Nobody", 1975);
    Location place("", "", record.Latitude(), record.Longitude(), record.Height());
    if (value.Break)
        value.Break(place);
    record.SetLatitude(place.Latitude());
    record.SetLongitude(place.Longitude());
    record.SetHeight(place.Height());
    // Only the date cases move the date. Their Break is null, so their coordinates stay valid and
    // the date is the one thing refused.
    if (value.What == Value::NatalDate)
        record.SetNatalDateTime(LocalDateTime::FromFields(4000, 1, 1, 12));
    return record;
}

// Names are left out, so a record can be compared as well as a place. The equality is exact, and a
// value that was clamped or rounded on the way counts as changed.
bool SamePlace(const ILocation& place, const ILocation& stored)
{
    return place.Latitude() == stored.Latitude() && place.Longitude() == stored.Longitude() &&
           place.Height() == stored.Height();
}

// The cast holds only for a Location, which is what BrokenPlace and BrokenRecord pass.
const auto Latitude400 = [](ILocation& place) { static_cast<Location&>(place).SetLatitude(400); };
const auto LongitudeMinus999 = [](ILocation& place) { static_cast<Location&>(place).SetLongitude(-999); };
const auto HeightMinus50000 = [](ILocation& place) { static_cast<Location&>(place).SetHeight(-50000); };

// The reason quotes the number stored, so this text and the function that sets 400 must change
// together. The same goes for the two below.
constexpr const char* LatitudeReason = "A latitude lies between -90 and 90 degrees, not 400.";
constexpr const char* LongitudeReason =
    "A longitude lies between -180 and 180 degrees, not -999.";
constexpr const char* HeightReason = "A height lies between -36000 and 100000 feet, not -50000.";

// A null Break means that the value comes from elsewhere: year 4000 for the dates, BrokenOrb for
// the orbs, and the lists written out in Reach for degrees and arcs.
const StoredValueCase StoredValueCases[] = {
    {"PlaceLatitude400_Document", "MundaneAspects", Door::Document, Value::Place, Latitude400, LatitudeReason},
    {"PlaceLatitude400_Defaults", "MundaneAspects", Door::Defaults, Value::Place, Latitude400, LatitudeReason},
    {"PlaceLongitudeMinus999_SharedList", "MundaneAspects", Door::SharedList, Value::Place, LongitudeMinus999,
     LongitudeReason},
    {"PlaceHeightMinus50000_Preset", "MundaneAspects", Door::Preset, Value::Place, HeightMinus50000, HeightReason},
    {"PlaceHeightMinus50000_Document", "GrandTrines", Door::Document, Value::Place, HeightMinus50000, HeightReason},
    {"NatalLatitude400_Document", "TransitingAspects", Door::Document, Value::NatalRecord, Latitude400, LatitudeReason},
    {"NatalLongitudeMinus999_Defaults", "TransitingAspects", Door::Defaults, Value::NatalRecord, LongitudeMinus999,
     LongitudeReason},
    {"NatalHeightMinus50000_SharedList", "TransitingAspects", Door::SharedList, Value::NatalRecord, HeightMinus50000,
     HeightReason},
    {"NatalDate4000_SharedList", "TransitingAspects", Door::SharedList, Value::NatalDate, nullptr,
     "01/01/4000 is past the last day the ephemeris covers, 12/31/3499."},
    {"NatalDate4000_Document", "TransitingAspects", Door::Document, Value::NatalDate, nullptr,
     "01/01/4000 is past the last day the ephemeris covers, 12/31/3499."},
    {"EndDate4000_Document", "MundaneAspects", Door::Document, Value::EndDate, nullptr,
     "01/01/4000 is past the last day the ephemeris covers, 12/31/3499."},
    {"EndDate4000_Defaults", "GrandTrines", Door::Defaults, Value::EndDate, nullptr,
     "01/01/4000 is past the last day the ephemeris covers, 12/31/3499."},
    {"AspectOrb400_Document", "GrandTrines", Door::Document, Value::AspectOrb, nullptr,
     "The orb must be a number above 0 and not above 360 degrees, not 400."},
    {"AspectOrb0_Defaults", "GrandTrines", Door::Defaults, Value::AspectOrb, nullptr,
     "The orb must be a number above 0 and not above 360 degrees, not 0."},
    // This kind answers for an exact hit too.
    {"TransitOrb400_Defaults", "TransitingAspects", Door::Defaults, Value::TransitOrb, nullptr,
     "The orb must be a number from 0 (an exact hit) to 360 degrees, not 400."},
    // An angle list's value past the turn is named as a typed one is, not folded into the turn.
    {"HotspotDegree400_Document", "HotspotTransits", Door::Document, Value::HotspotDegree, nullptr,
     "A degree is at least 0 and less than 360, not 400."},
    {"ArcMinus5_Document", "MundaneArcs", Door::Document, Value::Arc, nullptr, "An arc is greater than 0, not -5."},
};

void PrintTo(const StoredValueCase& value, std::ostream* out) { *out << value.Name; }

// The orb each case stores: 0 for the defaults' case of an orb of 0, else 400.
double BrokenOrb(const StoredValueCase& value) { return value.Way == Door::Defaults && value.What == Value::AspectOrb ? 0.0 : 400.0; }

class StoredValueRefusals : public KindFormFixture, public testing::TestWithParam<StoredValueCase> {
protected:
    // Adds this fixture's own list of places, from which the shared-list door picks by row number.
    StudyServices WithPlaces()
    {
        StudyServices services = Services();
        services.Locations = places;
        return services;
    }

    // The study the case's door gives, holding the stored value.
    KindStudyViewModel* Reach()
    {
        const StoredValueCase& value = GetParam();
        const std::string type = std::string(value.Stem) + "Study";
        // This door makes the study from the workspace defaults, so the broken value has to be
        // there before NewStudy is called, and the steps for the other doors are skipped.
        if (value.Way == Door::Defaults) {
            if (value.What == Value::Place)
                workspace.Defaults.Location = BrokenPlace(value);
            // A natal date has no default of its own here and travels inside the record.
            if (value.What == Value::NatalRecord || value.What == Value::NatalDate)
                workspace.Defaults.NatalRecord = BrokenRecord(value);
            if (value.What == Value::EndDate)
                workspace.Defaults.EndDateTime = LocalDateTime::FromFields(4000, 1, 1);
            if (value.What == Value::AspectOrb)
                workspace.Defaults.AspectOrb = BrokenOrb(value);
            if (value.What == Value::TransitOrb)
                workspace.Defaults.TransitOrb = BrokenOrb(value);
            return NewStudy(value.Stem);
        }
        // The other doors start from a sound study, so that the case's value is the only one out
        // of range.
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(type, "Stored", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                        ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
        if (auto* natal = dynamic_cast<NatalStudy*>(model.get()))
            natal->AssignNatalRecord(SharedRecord("Carol", 1985));
        // An orb of 3 is within range for both kinds of study, so an orb is refused only where a
        // case stores a broken one.
        if (auto* transits = dynamic_cast<TransitingAspectsStudy*>(model.get()))
            transits->TransitOrb = 3.0;
        if (auto* trines = dynamic_cast<GrandTrinesStudy*>(model.get()))
            trines->AspectOrb = 3.0;
        // The model is changed before a view model exists, as when a document is read. The study
        // must therefore open without being dirty.
        if (value.Way == Door::Document) {
            if (value.What == Value::Place)
                model->SetLocation(BrokenPlace(value));
            if (value.What == Value::NatalRecord)
                dynamic_cast<NatalStudy&>(*model).AssignNatalRecord(BrokenRecord(value));
            // Sets the study's own natal date and leaves Carol's record alone, while the other
            // doors bring the date in with a record.
            if (value.What == Value::NatalDate)
                dynamic_cast<NatalStudy&>(*model).SetNatalDate(LocalDateTime::FromFields(4000, 1, 1));
            if (value.What == Value::EndDate)
                model->SetEndDateTime(LocalDateTime::FromFields(4000, 1, 1));
            if (value.What == Value::AspectOrb)
                dynamic_cast<GrandTrinesStudy&>(*model).AspectOrb = BrokenOrb(value);
            // The broken entry stands second, at index 1, which is the one Correct replaces. The
            // valid 30 must stay untouched.
            if (value.What == Value::HotspotDegree)
                dynamic_cast<HotspotTransitsStudy&>(*model).HotspotDegrees = {30.0, 400.0};
            if (value.What == Value::Arc)
                dynamic_cast<MundaneArcsStudy&>(*model).Arcs = {30.0, -5.0};
        }
        // The model is moved away here, so changes to it must come earlier. The list of opened
        // studies keeps the view model, and the caller gets a plain pointer to it.
        opened.push_back(StudyKindTable::CreateViewModel(std::move(model), WithPlaces()));
        KindStudyViewModel* study = opened.back().get();
        // A preset is applied to the finished view model, after the model's own valid place has
        // been read.
        if (value.Way == Door::Preset)
            study->ApplyEphemerisPreset(EphemerisSettings{BrokenPlace(value)});
        if (value.Way == Door::SharedList && value.What == Value::Place) {
            places->Append(BrokenPlace(value));
            // The place just appended is the last row: with one place in the list, 1 - 1 selects
            // row 0.
            study->SelectLocationRow(places->size() - 1);
        }
        // Covers both the record and the date cases, since each arrives by choosing a record from
        // the list.
        if (value.Way == Door::SharedList && value.What != Value::Place) {
            records->Append(BrokenRecord(value));
            study->SetSelectedNatalRecordRow(records->size() - 1);
        }
        return study;
    }

    // The box that shows the case's value.
    QWidget* Box() const
    {
        // Searches the fixture's form, so Show has to run first.
        switch (GetParam().What) {
        case Value::Place:
            return form->findChild<LocationCell*>()->Locations();
        case Value::NatalRecord:
            return Named<QWidget>(QStringLiteral("NatalRecordSearchableDropdown"));
        case Value::NatalDate:
            return Named<QWidget>(QStringLiteral("NatalDateBoxPicker"));
        case Value::EndDate:
            return Named<QWidget>(QStringLiteral("EndDateBoxPicker"));
        case Value::AspectOrb:
            // The pattern forms name their figures' orb so.
            if (QWidget* orb = Named<QWidget>(QStringLiteral("PatternOrbNumericTextBox")))
                return orb;
            return Named<QWidget>(QStringLiteral("AspectOrbNumericTextBox"));
        case Value::TransitOrb:
            return Named<QWidget>(QStringLiteral("TransitOrbNumericTextBox"));
        case Value::HotspotDegree:
        case Value::Arc:
            // Either kind of study shows its list in a grid, and the first one found by type is
            // taken.
            return form->findChild<NumericDataGrid*>()->Grid();
        }
        // Reached only by a Value without a branch, and the test stops on the null.
        return nullptr;
    }

    // Whether the study still holds the value as it came in: kept, to be written back so.
    bool HoldsTheStoredValue(KindStudyViewModel& study) const
    {
        // Compares with the value built afresh from the case, so it does not depend on anything
        // Reach kept.
        const StoredValueCase& value = GetParam();
        switch (value.What) {
        case Value::Place:
            return SamePlace(study.Location(), BrokenPlace(value));
        case Value::NatalRecord:
            // A study that lost its record counts as not holding the value, and the test for it
            // comes before the record is read.
            return study.NatalRecord() && SamePlace(*study.NatalRecord(), BrokenRecord(value));
        case Value::NatalDate:
            // The year is enough, because the other natal dates used here lie in 1975 and 1985.
            return study.NatalDate().Year() == 4000;
        case Value::EndDate:
            return study.EndDateTime().Year() == 4000;
        case Value::AspectOrb:
            return study.AspectOrb() == BrokenOrb(value);
        case Value::TransitOrb:
            return study.TransitOrb() == BrokenOrb(value);
        case Value::HotspotDegree:
            // Compares the whole list, so a dropped entry fails, and so does 400 folded to 400 -
            // 360 = 40.
            return study.HotspotDegrees()->Values() == std::vector<double>{30.0, 400.0};
        case Value::Arc:
            return study.Arcs()->Values() == std::vector<double>{30.0, -5.0};
        }
        return false;
    }

    // Puts right what the case broke, as the user would.
    void Correct(KindStudyViewModel& study) const
    {
        // Goes through the view model while the form is bound to it, so the mark and Run must
        // follow without the form being opened again.
        switch (GetParam().What) {
        case Value::Place:
            study.SetLocation(NewYork());
            break;
        case Value::NatalRecord:
            study.SetNatalRecord(SharedRecord("Carol", 1985));
            break;
        case Value::NatalDate:
            study.SetNatalDate(LocalDateTime::FromFields(1985, 5, 17));
            break;
        case Value::EndDate:
            study.SetEndDateTime(LocalDateTime::FromFields(2024, 2, 1));
            break;
        case Value::AspectOrb:
            study.SetAspectOrb(3.0);
            break;
        case Value::TransitOrb:
            study.SetTransitOrb(3.0);
            break;
        case Value::HotspotDegree:
            // Replaces the second entry, 400, with 40 and leaves the 30 beside it.
            study.HotspotDegrees()->SetValue(1, 40.0);
            break;
        case Value::Arc:
            study.Arcs()->SetValue(1, 5.0);
            break;
        }
    }

    // Everything else the study needs to run: a body ticked in each list, an angle in each.
    static void CompleteTheRest(KindStudyViewModel& study)
    {
        // Fills only what is empty. Lists that already hold something, the case's broken one among
        // them, are left as they are.
        for (BodySelectionList* list : study.BodyLists())
            if (list->SelectedNumbers().empty())
                list->SetSelected(0, true);
        // A kind without the role gives a null list and is passed over. An added arc is 30 because
        // 0 is refused as an arc, while 0 is a valid degree for the other two roles.
        for (DegreeListRole role : {DegreeListRole::Aspects, DegreeListRole::HotspotDegrees, DegreeListRole::Arcs})
            if (DegreeListModel* list = study.DegreeList(role); list != nullptr && list->Count() == 0)
                list->Add(role == DegreeListRole::Arcs ? 30.0 : 0.0);
    }

    // Empty until a shared-list place case adds its one place.
    std::shared_ptr<ObservableCollection<Location>> places = std::make_shared<ObservableCollection<Location>>();
    // The reasons quote dates in the culture's form.
    LocaleScope locale{"en_US"};
};

// A stored value outside its rule, whatever door it came in by, is kept as it came (opening
// the study rewrites nothing), is marked where it shows with its reason, and keeps Run off
// while everything else is ready; put right, the mark goes and Run is on.
TEST_P(StoredValueRefusals, AreMarkedKeepRunOffAndAreKeptAsStored)
{
    KindStudyViewModel* study = Reach();
    ASSERT_NE(study, nullptr);
    // Asked before a form exists, so a failure here points to the door, while the second check
    // below points to showing the form.
    EXPECT_TRUE(HoldsTheStoredValue(*study)) << "the value was changed on its way in";
    // Only a stored document must open unchanged. The preset and shared-list doors edit the study
    // themselves, and the defaults door makes a new one.
    if (GetParam().Way == Door::Document) {
        EXPECT_FALSE(study->IsDirty()) << "opening the study rewrote what it stores";
    }
    // Has to follow the check above, because ticking bodies and adding angles are edits of the
    // study.
    CompleteTheRest(*study);
    StudyForm* shown = Show(study);
    ASSERT_NE(shown, nullptr);
    QWidget* box = Box();
    ASSERT_NE(box, nullptr);

    EXPECT_FALSE(study->IsParametersDefined());
    EXPECT_FALSE(shown->RunButton()->isEnabled());
    EXPECT_TRUE(InputError::Has(box));
    const std::string reason = InputError::Reason(box).toStdString();
    // Cuts the box's reason to the length of the expected text, so words that follow it do not
    // fail the case. The full reason is printed on failure.
    EXPECT_EQ(reason.substr(0, std::string(GetParam().Reason).size()), GetParam().Reason) << reason;
    EXPECT_TRUE(shown->RefusalText()->isVisibleTo(shown));
    EXPECT_TRUE(HoldsTheStoredValue(*study));

    Correct(*study);

    // The same widget is asked again, so the mark must go from the box that carried it.
    EXPECT_FALSE(InputError::Has(box)) << InputError::Reason(box).toStdString();
    EXPECT_TRUE(study->IsParametersDefined());
    EXPECT_TRUE(shown->RunButton()->isEnabled());
}

// Each case is run as a test of its own, named by its value and its door.
INSTANTIATE_TEST_SUITE_P(Cases, StoredValueRefusals, testing::ValuesIn(StoredValueCases),
                         [](const testing::TestParamInfo<StoredValueCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
