/*
 * Checks that a study form builds the right list control for each pane of its kind, binds it to
 * the study's own list and writes ticks back to that study. DescribedPanesTest looks a description
 * up by stem, lets StudyForms build the form and binds a fresh view model; CheckListPaneTest puts
 * a single check-list into a hand-made description instead. In both, SetDataContext joins form and
 * study, so it has to run before a pane's items are read. The last test looks at the pane-kind
 * table alone.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QTabWidget>

#include "controls/Dropdown.h"
#include "controls/SelectableBodiesListBox.h"
#include "models/StudyKinds.h"
#include "viewmodels/StudyKindTable.h"
#include "Views/Forms/PaneKinds.h"
#include "Views/Forms/SettingRowKinds.h"
#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/NumericDataGrid.h"
#include "Views/SelectableTypesListBox.h"
#include "Views/ViewsTestServices.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// The type name is the stem plus "Study", so "LunarPhases" asks for a "LunarPhasesStudy"; a stem
// that breaks this pattern cannot be used here. The range is the month of January 2024.
std::unique_ptr<KindStudyViewModel> NewStudy(const QString& stem, RecordingServices& recording, bool locked = false)
{
    std::shared_ptr<EventGeneratorStudy> model =
        CreateStudy(stem.toStdString() + "Study", "Study", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                    ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    // One stored event is what locks the study; IsLockedWithTheStudy relies on this. It goes in
    // before the view model is made, so the study is locked from the start.
    if (locked)
        model->Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
    return StudyKindTable::CreateViewModel(std::move(model), recording.Bundle());
}

// GoogleTest accepts letters, digits and underscores in a parameter's name, so the stems used
// below must keep to these.
std::string StemName(const testing::TestParamInfo<QString>& info) { return info.param.toStdString(); }

class DescribedPanesTest : public testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        EnsurePool();
        description = StudyFormDescriptions::ByStem(GetParam());
        // A fatal failure in SetUp keeps the test body from running, so the tests use the
        // description and the form without checking them again.
        ASSERT_NE(description, nullptr);
        study = NewStudy(GetParam(), recording);
        form.reset(StudyForms::Create(*description));
        form->SetDataContext(study.get());
    }

    // Members are destroyed in reverse order: the form goes first, then the study it is bound to,
    // then the services the study was given.
    ViewsTestServices views;
    RecordingServices recording;
    const StudyFormDescription* description = nullptr;
    std::unique_ptr<KindStudyViewModel> study;
    std::unique_ptr<StudyForm> form;
};

TEST_P(DescribedPanesTest, TheFormHoldsEveryPaneOfTheKindBoundToItsList)
{
    // The loop below walks the panes that were built, so a pane left out of the form would go
    // unnoticed without this count.
    ASSERT_EQ(form->Panes().size(), description->Panes().size());
    for (const StudyForm::BuiltPane& built : form->Panes()) {
        const KindPane& pane = *built.Pane;
        EXPECT_EQ(built.Control->objectName(), pane.ControlName);
        // The pane's kind decides the widget class and where its list comes from: body and degree
        // lists are looked up by role, while a check-list takes the study's single TypeSelections.
        // The sources are compared as pointers, so a copy with equal content would fail.
        if (pane.Kind == PaneKind::BodyList) {
            auto* list = qobject_cast<SelectableBodiesListBox*>(built.Control);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Header(), pane.Header);
            EXPECT_EQ(list->ItemsSource(), study->BodyList(pane.BodyRole));
        } else if (pane.Kind == PaneKind::DegreeList) {
            auto* list = qobject_cast<NumericDataGrid*>(built.Control);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Header(), pane.Header);
            EXPECT_EQ(list->ItemsSource(), study->DegreeList(pane.DegreeRole));
        } else {
            auto* list = qobject_cast<SelectableTypesListBox*>(built.Control);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Header(), pane.Header);
            EXPECT_EQ(list->ItemsSource(), study->TypeSelections());
        }
    }
    QTabWidget* tabs = form->KindTabs();
    EXPECT_EQ(tabs != nullptr, description->Block.IsTabbed);
    if (tabs != nullptr) {
        ASSERT_EQ(tabs->count(), static_cast<int>(description->Block.Tabs.size()));
        // A single "&" in a tab's text marks a shortcut key in Qt, so a literal one is doubled:
        // "Inner && Middle Bodies" is turned back into "Inner & Middle Bodies" before comparing.
        for (int tab = 0; tab < tabs->count(); ++tab)
            EXPECT_EQ(tabs->tabText(tab).replace("&&", "&"), description->Block.Tabs[static_cast<std::size_t>(tab)].Header);
    }
}

// "Select" in a list's menu ticks the highlighted rows in the study.
TEST_P(DescribedPanesTest, SelectInAListsMenuTicksTheHighlightedRowsOfTheStudy)
{
    // A pane that is neither a body list nor a check-list fails both casts and is passed over.
    for (const StudyForm::BuiltPane& built : form->Panes()) {
        if (auto* box = qobject_cast<SelectableBodiesListBox*>(built.Control)) {
            auto* list = qobject_cast<BodySelectionList*>(box->ItemsSource());
            ASSERT_NE(list, nullptr);
            ASSERT_GE(list->Count(), 2);
            QItemSelectionModel* highlight = box->List()->selectionModel();
            // The Select flag adds to the selection without clearing it, so row 0 is still
            // highlighted after row 1 is added.
            highlight->select(box->List()->model()->index(0, 0), QItemSelectionModel::Select);
            highlight->select(box->List()->model()->index(1, 0), QItemSelectionModel::Select);
            std::unique_ptr<QMenu> menu(box->CreateContextMenu());
            // value(0) gives a null pointer when the menu is empty, which the next check reports
            // instead of reading past the end.
            QAction* select = menu->actions().value(0);
            ASSERT_NE(select, nullptr);
            ASSERT_TRUE(select->isEnabled());
            select->trigger();
            EXPECT_EQ(list->SelectedNumbers(), (std::vector<int>{list->BodyAt(0).Nbr(), list->BodyAt(1).Nbr()}));
        }
        if (auto* box = qobject_cast<SelectableTypesListBox*>(built.Control)) {
            auto* list = qobject_cast<TypeSelectionList*>(box->ItemsSource());
            ASSERT_NE(list, nullptr);
            // All rows are unticked first, so that types ticked when the study was made do not
            // appear in the result.
            for (int row = 0; row < list->Count(); ++row)
                list->SetSelected(row, false);
            box->List()->selectionModel()->select(box->List()->model()->index(2, 0), QItemSelectionModel::Select);
            std::unique_ptr<QMenu> menu(box->CreateContextMenu());
            ASSERT_FALSE(menu->actions().isEmpty());
            menu->actions().front()->trigger();
            // The result holds the option's value, which need not equal its row number.
            EXPECT_EQ(list->SelectedValues(), std::vector<int>{list->OptionAt(2).Value});
        }
    }
    EXPECT_TRUE(study->IsDirty());
}

// Picking a choice writes it to the study; the shown names follow the study's plane.
TEST_P(DescribedPanesTest, TheEventTypeDropdownWritesThePickedTypeAndShowsItsName)
{
    auto* dropdown = form->InputAs<Dropdown>(SettingKind::EventType);
    if (dropdown == nullptr)
        GTEST_SKIP() << "no event-type choice";
    EXPECT_EQ(dropdown->objectName(), "EventTypeDropdown");
    ASSERT_EQ(dropdown->count(), 3);
    EXPECT_EQ(dropdown->Text(), study->EventTypeName());
    // Qt emits activated when the user picks an entry. Emitting it by hand does not move the
    // current entry, so the text checked below has to come back from the study.
    emit dropdown->activated(2);
    EXPECT_EQ(study->EventType(), 2);
    EXPECT_EQ(dropdown->Text(), study->EventTypeName());
    EXPECT_EQ(dropdown->itemText(2), study->EventTypeName());
    EXPECT_TRUE(study->IsDirty());
}

// The two eclipse stems are not among these; CheckListPaneTest covers their check-lists with a
// form of its own.
INSTANTIATE_TEST_SUITE_P(EveryForm, DescribedPanesTest,
                         testing::Values("MundaneStations", "NodalTransits", "LatitudeExtrema", "SpeedExtrema",
                                         "SolarLimitTransits", "HeliacalPhenomenon", "MaximumElongations",
                                         "MundaneAspects", "AspectHotspots", "LunarPhases", "GrandTrines", "Stelliums",
                                         "TSquares", "Yods", "GrandTrineActivations", "StelliumActivations",
                                         "TSquareActivations", "YodActivations"),
                         StemName);

// Each check-list pane names its list and shows the study's kinds of event, ticked as the
// study searches them.
struct CheckListCase {
    // Ends the test's name, so it must be unique in the table and made of letters, digits or
    // underscores.
    const char* Name;
    const char* Stem;
    PaneKind Kind;
    const char* Header;
    // The control's own name, kept when the form gives the pane none.
    const char* OwnName;
    // The texts in the order the list shows them; the comparison is by position.
    QStringList Rows;
};

// Both eclipse entries have the header "Eclipse Types", so the kind, the control's own name and
// the rows are what tell them apart.
const CheckListCase CheckLists[] = {
    {"MoonPhases", "LunarPhases", PaneKind::MoonPhases, "Moon Phase Types", "SelectableMoonPhasesListBoxControl",
     {"New Moon", "Waxing Crescent", "First Quarter", "Waxing Gibbous", "Full Moon", "Waning Gibbous", "Last Quarter",
      "Waning Crescent"}},
    {"SolarEclipseTypes", "SolarEclipses", PaneKind::SolarEclipseTypes, "Eclipse Types",
     "SelectableSolarEclipseTypesListBoxControl", {"Total", "Annular", "Hybrid", "Partial"}},
    {"LunarEclipseTypes", "LunarEclipses", PaneKind::LunarEclipseTypes, "Eclipse Types",
     "SelectableLunarEclipseTypesListBoxControl", {"Total", "Partial", "Penumbral"}},
};

std::string CheckListName(const testing::TestParamInfo<CheckListCase>& info) { return info.param.Name; }
// GoogleTest finds this overload by argument lookup and prints the name in its messages instead of
// the struct's raw bytes.
void PrintTo(const CheckListCase& list, std::ostream* out) { *out << list.Name; }

class CheckListPaneTest : public testing::TestWithParam<CheckListCase> {
protected:
    void SetUp() override { EnsurePool(); }

    // The standard rows and the one unnamed check-list, as the lunar eclipses form has it.
    std::unique_ptr<StudyForm> NewForm()
    {
        StudyFormDescription description;
        description.Stem = QString::fromLatin1(GetParam().Stem);
        description.SettingRows = SettingRowKinds::StandardRows();
        // The last QString of the pane is left empty on purpose: with no name given, the control
        // must keep the one in OwnName.
        description.Block.Tabs.push_back(
            KindTab{QString(), QString(), {KindPane{GetParam().Kind, QString::fromLatin1(GetParam().Header), QString()}}, 1});
        return std::make_unique<StudyForm>(std::move(description));
    }

    ViewsTestServices views;
    RecordingServices recording;
};

TEST_P(CheckListPaneTest, ShowsTheStudysTypesAndTicksThemInTheStudy)
{
    auto form = NewForm();
    auto study = NewStudy(QString::fromLatin1(GetParam().Stem), recording);
    form->SetDataContext(study.get());
    ASSERT_EQ(form->Panes().size(), 1u);
    auto* box = qobject_cast<SelectableTypesListBox*>(form->Panes().front().Control);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), GetParam().OwnName);
    EXPECT_EQ(box->Header(), GetParam().Header);
    // Rows are read from the model behind the view, so the test sees the texts the user sees.
    QAbstractItemModel* shown = box->List()->model();
    QStringList rows;
    for (int row = 0; row < shown->rowCount(); ++row)
        rows.append(shown->index(row, 0).data().toString());
    EXPECT_EQ(rows, GetParam().Rows);

    TypeSelectionList* list = study->TypeSelections();
    for (int row = 0; row < list->Count(); ++row)
        list->SetSelected(row, false);
    // The flag is cleared after the unticking, so the final check answers for the one tick made
    // below and not for this preparation.
    study->SetIsDirty(false);
    // Setting the check state through the view's model is the path a click on a check box takes.
    shown->setData(shown->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(list->SelectedValues(), std::vector<int>{list->OptionAt(1).Value});
    EXPECT_TRUE(study->IsDirty());
}

TEST_P(CheckListPaneTest, IsLockedWithTheStudy)
{
    auto form = NewForm();
    auto study = NewStudy(QString::fromLatin1(GetParam().Stem), recording, true);
    // Makes sure the stored event really locked the study; otherwise a failure below could not be
    // blamed on the pane.
    ASSERT_TRUE(study->IsLocked());
    form->SetDataContext(study.get());
    auto* box = qobject_cast<SelectableTypesListBox*>(form->Panes().front().Control);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsLocked());
}

INSTANTIATE_TEST_SUITE_P(ThreeLists, CheckListPaneTest, testing::ValuesIn(CheckLists), CheckListName);

TEST(PaneKindsTableTest, EveryPaneKindHasOneEntry)
{
    // The kinds are written out by hand, so a new PaneKind has to be added here to be covered.
    for (PaneKind kind : {PaneKind::BodyList, PaneKind::DegreeList, PaneKind::MoonPhases, PaneKind::SolarEclipseTypes,
                          PaneKind::LunarEclipseTypes}) {
        int entries = 0;
        for (const PaneKindEntry& entry : PaneKinds::All())
            entries += entry.Kind == kind ? 1 : 0;
        // A count of 0 means the kind is missing and 2 that it is listed twice. The cast prints
        // the kind's number in the message.
        EXPECT_EQ(entries, 1) << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace orbalt::test
