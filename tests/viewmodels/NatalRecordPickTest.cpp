/*
 * Tests how a study's view model takes a natal record from a shared list by row number, and what
 * becomes of that choice later. The fixture fills the list with two records and builds a study
 * whose services point at that same list, so a test can change the list while the study is open. A
 * pick travels from the row number to the study's record, and from there to its separate natal
 * date and natal time, which the tests read back along with the dirty flag and the change signals.
 * A parameterized suite repeats the pick after edits to the date or time, and the last tests cover
 * a locked study and a list that changes under a pick.
 */
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "models/StudyKinds.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// Only the name, year and hour vary: Record("Alice", 1980, 8) is born on 17 May 1980 at 08:30:15.
// The nonzero minutes and seconds let a test notice a time of day that was cut to the hour.
NatalRecord Record(const char* name, int year, int hour)
{
    return NatalRecord(name, LocalDateTime::FromFields(year, 5, 17, hour, 30, 15), "America/New_York", "New York",
                       40.7128, -74.0060, 10.0);
}

// A natal study over the shared records "Alice" and "Bob".
class NatalRecordPickTest : public testing::Test {
protected:
    void SetUp() override
    {
        EnsurePool();
        records->Append(Record("Alice", 1980, 8));
        records->Append(Record("Bob", 1990, 21));
    }

    // With events the study opens locked, so they go into the model before the view model is built
    // over it.
    std::unique_ptr<KindStudyViewModel> NewStudy(bool withEvents = false)
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy("TransitingAspectsStudy", "Study", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                        ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
        if (withEvents)
            for (const Event& event : DailyEvents(1))
                model->Events().push_back(std::make_shared<const Event>(event));
        StudyServices services = recording.Bundle();
        // Replaces the bundle's list with the fixture's own, so that later edits through the
        // records member are edits of the list the study watches.
        services.NatalRecords = records;
        return StudyKindTable::CreateViewModel(std::move(model), services);
    }

    RecordingServices recording;
    std::shared_ptr<ObservableCollection<NatalRecord>> records = std::make_shared<ObservableCollection<NatalRecord>>();
};

TEST_F(NatalRecordPickTest, APickTakesACopyOfTheRecordWithItsBirthDateAndTimeOfDay)
{
    auto study = NewStudy();
    ASSERT_EQ(study->NatalRecords(), records.get());
    EXPECT_EQ(study->SelectedNatalRecordRow(), -1);
    EXPECT_FALSE(study->IsParametersDefined()) << "a study without a record is not ready";

    study->SetSelectedNatalRecordRow(1);
    EXPECT_EQ(study->SelectedNatalRecordRow(), 1);
    EXPECT_EQ(study->NatalRecordText(), "Bob");
    EXPECT_EQ(study->NatalDate().Year(), 1990);
    EXPECT_EQ(study->NatalTime(), std::chrono::hours(21) + std::chrono::minutes(30) + std::chrono::seconds(15));
    EXPECT_TRUE(study->IsDirty());

    // The study keeps its own copy: an edit of the shared record does not reach it.
    records->ReplaceAt(1, Record("Robert", 1991, 3));
    EXPECT_EQ(study->NatalRecordText(), "Bob");
    EXPECT_EQ(study->NatalDate().Year(), 1990);
}

// What a pick of Alice's row does to a study that holds Alice's chart, after the natal date or
// time may have been edited: every pick writes her birth date and time again, an emptied pick
// keeps what the study holds, and only a value that changes marks the study changed.
struct RepickCase {
    const char* Name;
    bool PickedBefore;  // the row was picked in this form before (else the study opened holding her)
    bool DateEdited;
    bool TimeEdited;
    int Pick;  // the row picked, -1 for an emptied pick
    // True when the pick puts the birth date and time back. In the table this goes with Pick being
    // 0.
    bool Restores;
    // The dirty flag expected after the pick: true only where an edited value is restored, since
    // writing back an equal value changes nothing.
    bool Changed;
};

const RepickCase RepickCases[] = {
    {"UneditedRecordPickedOnOpening", false, false, false, 0, true, false},
    {"UneditedRowPickedAgain", true, false, false, 0, true, false},
    {"EditedTimePickedOnOpening", false, false, true, 0, true, true},
    {"EditedDatePickedOnOpening", false, true, false, 0, true, true},
    {"EditedDateAndTimeRowPickedAgain", true, true, true, 0, true, true},
    {"EditedTimeEmptiedPick", true, false, true, -1, false, false},
    {"EditedDateEmptiedPickOnOpening", false, true, false, -1, false, false},
};

std::string RepickName(const testing::TestParamInfo<RepickCase>& info) { return info.param.Name; }
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the struct's raw bytes.
void PrintTo(const RepickCase& row, std::ostream* out) { *out << row.Name; }

class NatalRecordRepickTest : public NatalRecordPickTest, public testing::WithParamInterface<RepickCase> {};

TEST_P(NatalRecordRepickTest, APickWritesTheRecordsBirthAgainAndAnEmptiedPickKeepsTheEdits)
{
    const RepickCase& row = GetParam();
    auto study = NewStudy();
    if (row.PickedBefore)
        study->SetSelectedNatalRecordRow(0);
    else
        study->SetNatalRecord(Record("Alice", 1980, 8));
    const LocalDateTime birthDate = LocalDateTime::FromFields(1980, 5, 17);
    const Ticks birthTime = std::chrono::hours(8) + std::chrono::minutes(30) + std::chrono::seconds(15);
    ASSERT_EQ(study->NatalDate(), birthDate);
    ASSERT_EQ(study->NatalTime(), birthTime);
    const LocalDateTime editedDate = LocalDateTime::FromFields(1985, 2, 3);
    const Ticks editedTime = std::chrono::hours(9);
    if (row.DateEdited)
        study->SetNatalDate(editedDate);
    if (row.TimeEdited)
        study->SetNatalTime(editedTime);
    // Setup and edits may have marked the study changed; clearing the flag here, and connecting
    // the counters only afterwards, leaves the pick as the sole cause of what is measured.
    study->SetIsDirty(false);
    int recordTold = 0, dateTold = 0, timeTold = 0;
    QObject::connect(study.get(), &KindStudyViewModel::NatalRecordChanged, [&recordTold] { ++recordTold; });
    QObject::connect(study.get(), &KindStudyViewModel::NatalDateChanged, [&dateTold] { ++dateTold; });
    QObject::connect(study.get(), &KindStudyViewModel::NatalTimeChanged, [&timeTold] { ++timeTold; });

    study->SetSelectedNatalRecordRow(row.Pick);

    EXPECT_EQ(study->SelectedNatalRecordRow(), row.Pick);
    EXPECT_EQ(study->NatalRecordText(), "Alice");
    EXPECT_EQ(recordTold, 0) << "the study holds that record already";
    // For example, an edited date of 3 February 1985 survives an emptied pick, while picking row 0
    // returns it to 17 May 1980.
    EXPECT_EQ(study->NatalDate(), row.DateEdited && !row.Restores ? editedDate : birthDate);
    EXPECT_EQ(study->NatalTime(), row.TimeEdited && !row.Restores ? editedTime : birthTime);
    EXPECT_EQ(dateTold, row.DateEdited && row.Restores ? 1 : 0);
    // EditedTimePickedOnOpening expects one time signal and no date signal, because the date
    // already matched.
    EXPECT_EQ(timeTold, row.TimeEdited && row.Restores ? 1 : 0);
    EXPECT_EQ(study->IsDirty(), row.Changed);
}

INSTANTIATE_TEST_SUITE_P(AlicesRow, NatalRecordRepickTest, testing::ValuesIn(RepickCases), RepickName);

TEST_F(NatalRecordPickTest, ALockedStudyRefusesAPick)
{
    auto study = NewStudy(true);
    ASSERT_TRUE(study->IsLocked());
    study->SetSelectedNatalRecordRow(1);
    EXPECT_EQ(study->SelectedNatalRecordRow(), -1);
    EXPECT_EQ(study->NatalRecordText(), "");
    EXPECT_FALSE(study->IsDirty());
}

// Rows that move under a pick no longer name the record picked.
TEST_F(NatalRecordPickTest, AChangeOfTheSharedListForgetsThePickAndKeepsTheRecord)
{
    auto study = NewStudy();
    study->SetSelectedNatalRecordRow(1);
    int told = 0;
    QObject::connect(study.get(), &KindStudyViewModel::SelectedNatalRecordChanged, [&told] { ++told; });
    // Bob moves from row 1 to row 0. The pick is dropped to -1 rather than following him.
    records->RemoveAt(0);
    EXPECT_EQ(study->SelectedNatalRecordRow(), -1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(study->NatalRecordText(), "Bob");
}

}  // namespace
}  // namespace orbalt::test
