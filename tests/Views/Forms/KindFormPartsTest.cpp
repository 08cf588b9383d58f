/*
 * Checks that the widgets built from a study form's description show a study's values and write a
 * user's changes back to it. Each case finds a description by its stem, makes a study view model
 * of the matching type, creates the widgets under a plain window, and then binds them to the
 * study. After that the tests act on one side, widget or study, and compare the other. The orb box
 * has a test of its own, tied to a single kind.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QTabWidget>

#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/SelectableBodiesListBox.h"
#include "ViewModels/StudyKindTable.h"
#include "Views/NumericDataGrid.h"
#include "Views/SelectableTypesListBox.h"
#include "Views/Forms/KindFormParts.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "workspace/Models/StudyKinds.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// The stem becomes the suffix of the test's name, which GoogleTest requires to be unique and made
// of letters, digits or underscores.
std::string StemName(const testing::TestParamInfo<QString>& info) { return info.param.toStdString(); }

class KindFormPartsTest : public testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        EnsurePool();
        form = StudyFormDescriptions::ByStem(GetParam());
        // A fatal failure here also keeps the test body from running, so the tests use form and
        // study without checking them again.
        ASSERT_NE(form, nullptr);
        study = NewStudy(ReferencePlane::Ecliptic);
    }

    std::unique_ptr<KindStudyViewModel> NewStudy(ReferencePlane plane)
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(form->ModelTypeName().toStdString(), "Study", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, plane, Local(2024, 1, 1), Local(2024, 2, 1));
        return StudyKindTable::CreateViewModel(std::move(model), recording.Bundle());
    }

    // Members are destroyed in reverse order: the window with its child widgets goes first, then
    // the bindings, then the study, and last the services the study was created with. Keep this
    // order when adding a field.
    const StudyFormDescription* form = nullptr;
    RecordingServices recording;
    std::unique_ptr<KindStudyViewModel> study;
    FormConnections bindings;
    QWidget window;
};

TEST_P(KindFormPartsTest, TheBlockHoldsEveryPaneOfTheKindUnderItsName)
{
    QWidget* block = KindFormParts::CreateKindBlock(*form, &window);
    KindFormParts::BindKindBlock(*form, block, *study, bindings);
    for (const KindPane* pane : form->Panes()) {
        // findChild searches below the block and never returns the block itself, so even a lone
        // pane has to be a descendant that carries the control name.
        QWidget* shown = block->findChild<QWidget*>(pane->ControlName);
        ASSERT_NE(shown, nullptr) << pane->ControlName.toStdString();
        if (pane->Kind == PaneKind::BodyList) {
            auto* list = qobject_cast<SelectableBodiesListBox*>(shown);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Header(), pane->Header);
            // Compares pointers: the pane must show the study's own list object, and a copy with
            // equal contents would fail.
            EXPECT_EQ(list->ItemsSource(), study->BodyList(pane->BodyRole));
        } else if (pane->Kind == PaneKind::TypeSelections) {
            auto* list = qobject_cast<SelectableTypesListBox*>(shown);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Header(), pane->Header);
            EXPECT_EQ(list->ItemsSource(), study->TypeSelections());
        } else {
            auto* list = qobject_cast<NumericDataGrid*>(shown);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Header(), pane->Header);
            EXPECT_EQ(list->ItemsSource(), study->DegreeList(pane->DegreeRole));
        }
    }
    auto* tabs = qobject_cast<QTabWidget*>(block);
    EXPECT_EQ(tabs != nullptr, form->Block.IsTabbed);
    if (tabs != nullptr) {
        ASSERT_EQ(tabs->count(), static_cast<int>(form->Block.Tabs.size()));
        // Qt reads a single & in a tab's text as a shortcut marker, so a visible one is stored
        // doubled: "A && B" on the tab matches the header "A & B".
        for (int tab = 0; tab < tabs->count(); ++tab)
            EXPECT_EQ(tabs->tabText(tab).replace("&&", "&"), form->Block.Tabs[static_cast<std::size_t>(tab)].Header);
    }
}

// "Select" in a body list's menu ticks the highlighted bodies in the study.
TEST_P(KindFormPartsTest, SelectInABodyListsMenuTicksTheHighlightedBodiesOfTheStudy)
{
    QWidget* block = KindFormParts::CreateKindBlock(*form, &window);
    KindFormParts::BindKindBlock(*form, block, *study, bindings);
    for (auto* box : block->findChildren<SelectableBodiesListBox*>()) {
        auto* list = qobject_cast<BodySelectionList*>(box->ItemsSource());
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->Count(), 2);
        QItemSelectionModel* highlight = box->List()->selectionModel();
        // The Select flag adds to the highlight without clearing it, so rows 0 and 1 are both
        // highlighted after the second call.
        highlight->select(box->List()->model()->index(0, 0), QItemSelectionModel::Select);
        highlight->select(box->List()->model()->index(1, 0), QItemSelectionModel::Select);
        std::unique_ptr<QMenu> menu(box->CreateContextMenu());
        // value(0) gives null for an empty menu, which the next check reports, where indexing
        // would be invalid.
        QAction* select = menu->actions().value(0);
        ASSERT_NE(select, nullptr);
        ASSERT_TRUE(select->isEnabled());
        select->trigger();
        // The match is exact and in list order, so a body that was already ticked would fail it as
        // surely as a missing one.
        EXPECT_EQ(list->SelectedNumbers(), (std::vector<int>{list->BodyAt(0).Nbr(), list->BodyAt(1).Nbr()}));
    }
    for (auto* box : block->findChildren<SelectableTypesListBox*>()) {
        auto* list = qobject_cast<TypeSelectionList*>(box->ItemsSource());
        ASSERT_NE(list, nullptr);
        // Unticks every type first, so that the exact comparison below can find only the option of
        // row 2.
        for (int row = 0; row < list->Count(); ++row)
            list->SetSelected(row, false);
        box->List()->selectionModel()->select(box->List()->model()->index(2, 0), QItemSelectionModel::Select);
        std::unique_ptr<QMenu> menu(box->CreateContextMenu());
        ASSERT_FALSE(menu->actions().isEmpty());
        menu->actions().front()->trigger();
        EXPECT_EQ(list->SelectedValues(), std::vector<int>{list->OptionAt(2).Value});
    }
    EXPECT_TRUE(study->IsDirty());
}

// Picking a choice writes it to the study; the shown names follow the study's plane.
TEST_P(KindFormPartsTest, TheEventTypeDropdownWritesThePickedTypeAndShowsItsName)
{
    if (!form->HasSetting(SettingKind::EventType))
        GTEST_SKIP() << "no event-type choice";
    // Relies on the event type being the last setting row of the kinds that have one.
    const SettingRow& row = form->SettingRows.back();
    auto* dropdown = qobject_cast<Dropdown*>(KindFormParts::CreateSettingInput(row, &window));
    ASSERT_NE(dropdown, nullptr);
    KindFormParts::BindSettingInput(row, dropdown, *study, bindings);
    EXPECT_EQ(dropdown->objectName(), "EventTypeDropdown");
    ASSERT_EQ(dropdown->count(), 3);
    EXPECT_EQ(dropdown->Text(), study->EventTypeName());
    // Emitting the signal only runs the connected handlers, so the text changes only if the
    // binding writes 2 to the study and then updates the box.
    emit dropdown->activated(2);
    EXPECT_EQ(study->EventType(), 2);
    EXPECT_EQ(dropdown->Text(), study->EventTypeName());
    EXPECT_EQ(dropdown->itemText(2), study->EventTypeName());
    EXPECT_TRUE(study->IsDirty());
}

// Every stem runs all three parameterised tests; kinds without an event type skip the dropdown
// one.
INSTANTIATE_TEST_SUITE_P(TenKinds, KindFormPartsTest,
                         testing::Values("MundaneStations", "NodalTransits", "LatitudeExtrema", "SpeedExtrema",
                                         "SolarLimitTransits", "HeliacalPhenomenon", "MaximumElongations",
                                         "MundaneAspects", "AspectHotspots", "LunarPhases"),
                         StemName);

TEST(KindFormPartsSettingsTest, TheTransitOrbBoxWritesATypedOrbAndShowsTheStudysOrb)
{
    EnsurePool();
    RecordingServices recording;
    const StudyFormDescription* form = StudyFormDescriptions::ByStem("AspectHotspots");
    ASSERT_NE(form, nullptr);
    auto study = StudyKindTable::CreateViewModel(
        CreateStudy("AspectHotspotsStudy", "Study", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                    ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1)),
        recording.Bundle());
    FormConnections bindings;
    QWidget window;
    auto* box = qobject_cast<NumericTextBox*>(KindFormParts::CreateSettingInput(form->SettingRows.back(), &window));
    ASSERT_NE(box, nullptr);
    KindFormParts::BindSettingInput(form->SettingRows.back(), box, *study, bindings);
    EXPECT_EQ(box->Number(), std::optional<double>(study->TransitOrb()));
    box->setText("2.5");
    // setText does not emit textEdited, which Qt keeps for edits by the user, so the test sends it
    // by hand to reach the binding.
    emit box->textEdited("2.5");
    EXPECT_DOUBLE_EQ(study->TransitOrb(), 2.5);
    // Now the other direction: a change made in the study has to appear in the box. 0.75 is exact
    // in binary, so plain equality is enough.
    study->SetTransitOrb(0.75);
    EXPECT_EQ(box->Number(), std::optional<double>(0.75));
    // This kind's first row gets no widget here, so callers must be ready for a null result.
    EXPECT_EQ(KindFormParts::CreateSettingInput(form->SettingRows.front(), &window), nullptr);
}

}  // namespace
}  // namespace orbalt::test
