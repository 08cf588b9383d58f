/*
 * Binds a study form to a study view model and checks one setting row at a time through its real
 * control. Each entry of the case table names a study stem, a row kind and a function that plays
 * the user's edit. The fixture builds the form from the standard rows plus the case's row, and a
 * study of the same stem, and SetDataContext joins the two. One parameterized test runs the
 * function on an unlocked study, the other looks for the lock on a locked one. A plain test at the
 * end checks the table of row kinds without a form.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/SearchableDropdown.h"
#include "controls/TimeBoxPicker.h"
#include "models/StudyKinds.h"
#include "viewmodels/StudyKindTable.h"
#include "Views/Forms/SettingRowKinds.h"
#include "Views/Forms/StudyForm.h"
#include "Views/ViewsTestServices.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

using Kind = KindStudyViewModel;

// Only the year and hour vary: Record("Alice", 1980, 8) is born on 17 May 1980 at 08:30, and the
// date and time checks below count on the fixed day and half hour.
NatalRecord Record(const char* name, int year, int hour)
{
    return NatalRecord(name, LocalDateTime::FromFields(year, 5, 17, hour, 30, 0), "America/New_York", "New York",
                       40.7128, -74.0060, 10.0);
}

// The sum counts from midnight and converts to Ticks: TimeOfDay(7, 45) is 25200 + 2700 = 27900
// seconds.
Ticks TimeOfDay(int hour, int minute, int second = 0)
{
    return std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
}

// One kind of row on a study that has it: what the control shows, an edit made as the user
// makes it, and the study's value arriving back in the control.
struct RowCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold no
    // spaces or punctuation.
    const char* Name;
    // Picks the form description and, with "Study" added, the model type, so form and study are of
    // one kind.
    const char* Stem;
    SettingKind Row;
    // Runs once the form is shown and bound. It must leave the study changed, because the test
    // checks IsDirty afterwards.
    std::function<void(StudyForm& form, QWidget* input, Kind& study)> ShowsAndWrites;
};

// The orb typed reaches the study when the edit ends (Enter), not before.
void Orb(QWidget* input, Kind& study, double (Kind::*get)() const, void (Kind::*set)(double))
{
    // A control of another class gives null here. The ASSERT then leaves only this helper, and the
    // calling test goes on to its last check.
    auto* box = qobject_cast<NumericTextBox*>(input);
    ASSERT_NE(box, nullptr);
    const double before = (study.*get)();
    // A study that began at 7.5 would pass the checks below without any edit reaching it.
    ASSERT_NE(before, 7.5);
    EXPECT_EQ(box->Number(), std::optional<double>(before));
    box->setFocus();
    // Selecting the old text makes the typed digits replace it instead of joining it.
    box->selectAll();
    QTest::keyClicks(box, "7.5");
    EXPECT_EQ((study.*get)(), before);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ((study.*get)(), 7.5);
    (study.*set)(3.25);
    // The other direction, from study to box. 3.25 differs from the 7.5 typed, so a box that kept
    // its old number fails.
    EXPECT_EQ(box->Number(), std::optional<double>(3.25));
}

// The time typed reaches the study when the focus leaves the box, not before.
void Time(StudyForm& form, QWidget* input, Kind& study, Ticks (Kind::*get)() const, void (Kind::*set)(Ticks))
{
    auto* box = qobject_cast<TimeBoxPicker*>(input);
    ASSERT_NE(box, nullptr);
    const Ticks before = (study.*get)();
    ASSERT_NE(before, TimeOfDay(7, 45));
    box->HourPart()->setFocus();
    // The write depends on the box losing focus, so the test stops here if the box never had it.
    ASSERT_TRUE(box->HourPart()->hasFocus());
    // The first entry's std::pair gives the list its element type, which the bare braces of the
    // other two cannot do.
    for (auto [part, digits] : {std::pair{box->HourPart(), "07"}, {box->MinutePart(), "45"}, {box->SecondPart(), "00"}}) {
        part->selectAll();
        QTest::keyClicks(part, digits);
    }
    // Shows that the three parts were read together as 07:45:00 before the study is looked at.
    ASSERT_EQ(box->SelectedTime(), QTime(7, 45));
    EXPECT_EQ((study.*get)(), before);
    // Leaving for the name box ends the edit. Until then the study keeps its old time, as the
    // check above shows.
    form.StudyNameTextBox()->setFocus();
    EXPECT_EQ((study.*get)(), TimeOfDay(7, 45));
    (study.*set)(TimeOfDay(9, 30, 5));
    // The 5 seconds prove that the third part follows the study too, since the typed time left it
    // at 00.
    EXPECT_EQ(box->SelectedTime(), QTime(9, 30, 5));
}

// Both parameterized tests run over this list, so an entry added here is tested for editing and
// for locking. The stem must name a study that has the row's setting.
const RowCase Cases[] = {
    {"AspectOrb", "GrandTrineActivations", SettingKind::AspectOrb,
     [](StudyForm&, QWidget* input, Kind& study) { Orb(input, study, &Kind::AspectOrb, &Kind::SetAspectOrb); }},
    {"TransitOrb", "GrandTrineActivations", SettingKind::TransitOrb,
     [](StudyForm&, QWidget* input, Kind& study) { Orb(input, study, &Kind::TransitOrb, &Kind::SetTransitOrb); }},
    {"Orb", "BalancedParallels", SettingKind::Orb,
     [](StudyForm&, QWidget* input, Kind& study) { Orb(input, study, &Kind::Orb, &Kind::SetOrb); }},
    {"StartTime", "MundaneArcs", SettingKind::StartTime,
     [](StudyForm& form, QWidget* input, Kind& study) { Time(form, input, study, &Kind::StartTime, &Kind::SetStartTime); }},
    {"NatalTime", "TransitingAspects", SettingKind::NatalTime,
     [](StudyForm& form, QWidget* input, Kind& study) { Time(form, input, study, &Kind::NatalTime, &Kind::SetNatalTime); }},
    {"NatalDate", "TransitingAspects", SettingKind::NatalDate,
     [](StudyForm&, QWidget* input, Kind& study) {
         auto* box = qobject_cast<DateBoxPicker*>(input);
         ASSERT_NE(box, nullptr);
         // Gives the box a known date and the study the 08:30 that must survive the change of
         // date.
         study.SetNatalRecord(Record("Alice", 1980, 8));
         EXPECT_EQ(box->DateTime(), QDate(1980, 5, 17));
         // The signal stands for a date the user picks, so this tests what the form does with it
         // and not the picker's own handling.
         emit box->DateTimeChanged(QDate(1985, 2, 3));
         EXPECT_EQ(study.NatalDate().Year(), 1985);
         EXPECT_EQ(study.NatalTime(), TimeOfDay(8, 30)) << "the date box leaves the time of day";
     }},
    {"NatalRecord", "TransitingAspects", SettingKind::NatalRecord,
     [](StudyForm&, QWidget* input, Kind& study) {
         auto* box = qobject_cast<SearchableDropdown*>(input);
         ASSERT_NE(box, nullptr);
         EXPECT_EQ(box->Text(), "");
         // The two rows are Alice and Bob from SetUp.
         ASSERT_EQ(box->ItemsSource()->rowCount(), 2);
         box->OpenList();
         ASSERT_TRUE(box->IsEditing());
         QTest::keyClicks(box->TextBox(), "Bob");
         // Called directly so that the filter has certainly run before the rows are counted.
         box->PerformSearch();
         ASSERT_EQ(box->FilteredRows().size(), 1u);
         // Moving onto the one row left is enough to choose it, with no Enter. The year 1990 and
         // the time 21:30 come from Bob's record in SetUp.
         QTest::keyClick(box->List(), Qt::Key_Down);
         EXPECT_EQ(study.NatalRecordText(), "Bob");
         EXPECT_EQ(study.NatalDate().Year(), 1990);
         EXPECT_EQ(study.NatalTime(), TimeOfDay(21, 30));
         EXPECT_EQ(box->Text(), "Bob");
         // Carol is not in the shared list, so the box must take its text from the study's record
         // and not from a list row.
         study.SetNatalRecord(Record("Carol", 1970, 1));
         EXPECT_EQ(box->Text(), "Carol");
     }},
    {"HouseSystem", "HouseIngresses", SettingKind::HouseSystem,
     [](StudyForm&, QWidget* input, Kind& study) {
         auto* box = qobject_cast<Dropdown*>(input);
         ASSERT_NE(box, nullptr);
         ASSERT_EQ(box->count(), static_cast<int>(study.HouseSystemItems().size()));
         EXPECT_EQ(box->Text(), study.HouseSystemName());
         // Picks an index that differs from the current one: 0 gives 2, and 2 gives 3. The list
         // therefore needs at least four entries.
         const int other = box->currentIndex() == 2 ? 3 : 2;
         emit box->activated(other);
         EXPECT_EQ(study.HouseSystemValue(), study.HouseSystemItems()[static_cast<std::size_t>(other)].Value);
         EXPECT_EQ(box->Text(), study.HouseSystemItems()[static_cast<std::size_t>(other)].Name);
     }},
};

std::string CaseName(const testing::TestParamInfo<RowCase>& info) { return info.param.Name; }
// GoogleTest finds this by the argument's type and prints the name in place of the struct's raw
// bytes.
void PrintTo(const RowCase& row, std::ostream* out) { *out << row.Name; }

class SettingRowKindsTest : public testing::TestWithParam<RowCase> {
protected:
    // Runs before each test, so the record list starts with these two rows whatever an earlier
    // case did.
    void SetUp() override
    {
        EnsurePool();
        // Named as the natal-records service names its rows.
        records->SetDisplayText([](const NatalRecord& record) { return QVariant(QString::fromStdString(record.Name())); });
        records->Append(Record("Alice", 1980, 8));
        records->Append(Record("Bob", 1990, 21));
    }

    // The standard rows and the row of the case, on the case's kind.
    std::unique_ptr<StudyForm> NewForm()
    {
        StudyFormDescription description;
        description.Stem = QString::fromLatin1(GetParam().Stem);
        description.SettingRows = SettingRowKinds::StandardRows();
        description.SettingRows.push_back(SettingRowKinds::Row(GetParam().Row));
        return std::make_unique<StudyForm>(std::move(description));
    }

    // With locked set, the model gets one event before the view model is made from it, and a study
    // that holds events is a locked one.
    std::unique_ptr<Kind> NewStudy(bool locked)
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(QString::fromLatin1(GetParam().Stem).toStdString() + "Study", "Study", NewYork(),
                        ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1),
                        Local(2024, 2, 1));
        if (locked)
            model->Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
        StudyServices services = recording.Bundle();
        // Puts the fixture's own list in the bundle, so the record box offers the rows SetUp
        // added.
        services.NatalRecords = records;
        return StudyKindTable::CreateViewModel(std::move(model), services);
    }

    ViewsTestServices views;
    RecordingServices recording;
    std::shared_ptr<ObservableCollection<NatalRecord>> records = std::make_shared<ObservableCollection<NatalRecord>>();
};

TEST_P(SettingRowKindsTest, TheRowShowsTheStudysValueAndWritesTheUsersEditBack)
{
    auto form = NewForm();
    auto study = NewStudy(false);
    form->show();
    form->activateWindow();
    // Key focus is given only inside the active window, and the time cases stop if their box
    // cannot take it.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->SetDataContext(study.get());
    QWidget* input = form->Input(GetParam().Row);
    ASSERT_NE(input, nullptr);
    const SettingRowKind& kind = SettingRowKinds::Of(GetParam().Row);
    EXPECT_EQ(input->objectName(), kind.ControlName);
    EXPECT_EQ(input->accessibleName(), kind.ControlName);
    GetParam().ShowsAndWrites(*form, input, *study);
    EXPECT_TRUE(study->IsDirty());
}

// A locked study's row takes no edit: its lock, or a disabled control where it has none.
TEST_P(SettingRowKindsTest, ALockedStudysRowTakesNoEdit)
{
    auto form = NewForm();
    auto study = NewStudy(true);
    // Confirms that the stored event did lock the study. Otherwise the checks below would be about
    // an unlocked one.
    ASSERT_TRUE(study->IsLocked());
    form->SetDataContext(study.get());
    QWidget* input = form->Input(GetParam().Row);
    ASSERT_NE(input, nullptr);
    bool locked = !input->isEnabled();
    // The dropdown, searchable dropdown and date box answer through their own IsLocked, which
    // replaces the result above. The orb and time boxes are judged by being disabled.
    if (auto* dropdown = qobject_cast<Dropdown*>(input))
        locked = dropdown->IsLocked();
    if (auto* searchable = qobject_cast<SearchableDropdown*>(input))
        locked = searchable->IsLocked();
    if (auto* date = qobject_cast<DateBoxPicker*>(input))
        locked = date->IsLocked();
    EXPECT_TRUE(locked);
    EXPECT_FALSE(form->StudyNameTextBox()->isReadOnly());
    EXPECT_TRUE(form->StudyNameTextBox()->isEnabled()) << "the name stays editable";
}

// The tests are named like NewRowKinds/SettingRowKindsTest.ALockedStudysRowTakesNoEdit/AspectOrb,
// which helps to run a single case with a filter.
INSTANTIATE_TEST_SUITE_P(NewRowKinds, SettingRowKindsTest, testing::ValuesIn(Cases), CaseName);

// Every row kind has its entry, and the rows a form starts with are the ones it names.
TEST(SettingRowKindsTableTest, EveryKindHasOneEntryAndTheStandardRowsComeInOrder)
{
    // Covers the whole enum only while NatalTime is its last value and the values run on from 0
    // without gaps. A kind added after NatalTime must become the new bound.
    for (int value = 0; value <= static_cast<int>(SettingKind::NatalTime); ++value) {
        const auto kind = static_cast<SettingKind>(value);
        int entries = 0;
        // Counting the matches catches a kind listed twice as well as one left out.
        for (const SettingRowKind& entry : SettingRowKinds::All())
            entries += entry.Kind == kind ? 1 : 0;
        EXPECT_EQ(entries, 1) << value;
    }
    QStringList labels;
    for (const SettingRow& row : SettingRowKinds::StandardRows(false))
        labels.append(row.Label);
    EXPECT_EQ(labels, (QStringList{"Study Name", "Location", "Zodiac", "Coord. Origin", "Start Date", "End Date"}));
    // A second argument replaces the control name that the table gives the row.
    EXPECT_EQ(SettingRowKinds::Row(SettingKind::AspectOrb, "PatternOrbNumericTextBox").ControlName,
              "PatternOrbNumericTextBox");
    EXPECT_EQ(SettingRowKinds::Row(SettingKind::AspectOrb).Label, "Aspect Orb");
}

}  // namespace
}  // namespace orbalt::test
