#include <memory>

#include <gtest/gtest.h>

#include "models/StudyKinds.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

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

    std::unique_ptr<KindStudyViewModel> NewStudy(bool withEvents = false)
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy("TransitingAspectsStudy", "Study", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                        ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
        if (withEvents)
            for (const Event& event : DailyEvents(1))
                model->Events().push_back(std::make_shared<const Event>(event));
        StudyServices services = recording.Bundle();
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

TEST_F(NatalRecordPickTest, PickingTheRecordTheStudyHasOrNoneChangesNothing)
{
    auto study = NewStudy();
    study->SetNatalRecord(Record("Alice", 1980, 8));
    study->SetIsDirty(false);
    study->SetSelectedNatalRecordRow(0);
    EXPECT_EQ(study->SelectedNatalRecordRow(), 0);
    EXPECT_FALSE(study->IsDirty()) << "the same record again";

    study->SetSelectedNatalRecordRow(-1);
    EXPECT_EQ(study->SelectedNatalRecordRow(), -1);
    EXPECT_EQ(study->NatalRecordText(), "Alice");
    EXPECT_FALSE(study->IsDirty());
}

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
    records->RemoveAt(0);
    EXPECT_EQ(study->SelectedNatalRecordRow(), -1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(study->NatalRecordText(), "Bob");
}

}  // namespace
}  // namespace orbalt::test
