/*
 * Checks how presets and places pass between two studies of the same kind, each bound to its own
 * form. Both studies get the same preset managers and the same list of places, so a preset made
 * through the first study must appear in the second form's menus and can be applied there. The
 * preset files go to a temporary folder. A preset's name is given to the recording dialogs before
 * the command that asks for it. The last test runs one study until it locks and checks that only
 * its own form locks with it.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/PresetMenuBuilder.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/SelectableBodiesListBox.h"
#include "services/AppData/AppDataService.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/FilterScriptPreset.h"
#include "services/Presets/HotspotsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "support/Await.h"
#include "viewmodels/StudyKindTable.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/NumericDataGrid.h"
#include "Views/Forms/StudyForm.h"
#include "Views/ViewsTestServices.h"
#include "models/StudyKinds.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// Reads the display text of each preset. A null model gives the same empty list as a model without
// rows.
QStringList Names(const QAbstractItemModel* presets)
{
    QStringList names;
    if (presets != nullptr)
        for (int row = 0; row < presets->rowCount(); ++row)
            names.append(presets->index(row, 0).data().toString());
    return names;
}

// Selects a body by its number, whatever row it has; a number that is not in the list changes
// nothing. ASSERT_TRUE leaves only this function, so the calling test goes on after a failure.
void Tick(BodySelectionList& list, int bodyNumber)
{
    for (int row = 0; row < list.Count(); ++row) {
        if (list.BodyAt(row).Nbr() == bodyNumber) {
            ASSERT_TRUE(list.SetSelected(row, true));
        }
    }
}

// Two aspect-hotspot studies, each on its own form, over one set of stored presets and one
// shared list of places, as the program gives them.
class StudyFormPresetsTest : public testing::Test {
protected:
    void SetUp() override
    {
        EnsurePool();
        // As the locations service lists them: by name.
        places->SetDisplayText([](const Location& place) { return QVariant(QString::fromStdString(place.Name())); });
        // The order fixes the rows that the tests use: New York is row 0 and Greenwich row 1, so
        // activated(1) means Greenwich.
        places->Append(NewYork());
        places->Append(Greenwich());
        first = NewStudy();
        second = NewStudy();
        firstForm.reset(NewForm(*first));
        secondForm.reset(NewForm(*second));
    }

    // Makes a manager whose presets are stored as JSON under the given name. It is called from
    // member initialisers while the fixture is still being built, so it may read only members
    // declared above the managers, such as appData. The confirmation handler uses the dialogs
    // later, when a question is asked.
    template <typename T>
    std::shared_ptr<PresetManager<T>> Manager(const QString& name)
    {
        auto manager = std::make_shared<PresetManager<T>>(std::make_shared<JsonFilePresetStorage<T>>(name, *appData, false));
        manager->SetConfirmationRequested(
            [this](QString title, QString message) { return recording.Dialogs->ShowYesNoDialogAsync(title, message); });
        return manager;
    }

    std::unique_ptr<KindStudyViewModel> NewStudy()
    {
        // Starts from the recording services and replaces the places and the six preset managers
        // with the fixture's own, which is what makes both studies share them.
        StudyServices services = recording.Bundle();
        services.Locations = places;
        services.EphemerisPresets = ephemeris;
        services.FilterScriptPresets = filters;
        services.SelectableBodiesPresets = bodies;
        services.AspectsPresets = aspects;
        services.HotspotsPresets = hotspots;
        services.ArcsPresets = arcs;
        auto study = StudyKindTable::CreateViewModel(
            CreateStudy("AspectHotspotsStudy", "Study", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                        ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 1, 31)),
            services);
        // Clears the flag, so that a study found dirty after a pick was made dirty by that pick.
        study->SetIsDirty(false);
        return study;
    }

    // The caller owns the form. The study goes in as a plain pointer and has to outlive it.
    StudyForm* NewForm(KindStudyViewModel& study)
    {
        StudyForm* form = StudyForms::Create(*StudyFormDescriptions::ByStem(QStringLiteral("AspectHotspots")));
        form->resize(1100, 700);
        form->SetDataContext(&study);
        return form;
    }

    // ASSERT_NE does not compile in a function that returns a value, so a missing list is reported
    // here and returned as null, and the callers assert before they use it.
    static NumericDataGrid* AngleList(StudyForm& form, const char* name)
    {
        auto* list = form.findChild<NumericDataGrid*>(QString::fromLatin1(name));
        EXPECT_NE(list, nullptr) << name;
        return list;
    }

    // Locks the study the way a run does.
    void RunToCompletion(KindStudyViewModel& study)
    {
        // The inputs go in before the run, because a locked study takes no more. One body on each
        // side, an aspect, a hotspot degree and an orb are enough for the command to be ready.
        Tick(*study.BodyList(BodyListRole::Inner), 1);  // the Moon
        Tick(*study.BodyList(BodyListRole::Outer), 0);  // the Sun
        ASSERT_TRUE(study.Aspects()->Add(0.0));
        ASSERT_TRUE(study.HotspotDegrees()->Add(290.0));
        study.SetTransitOrb(2.0);
        ASSERT_TRUE(study.GenerateEventsCmd()->CanExecute(QVariant()));
        Await(study.GenerateEventsCmd()->ExecuteAsync(QVariant()));
        ASSERT_TRUE(study.IsLocked());
    }

    ViewsTestServices services;
    // Members are destroyed from the bottom up, so the folder, declared above the managers, is
    // removed after they are gone. appData needs its path and therefore follows it.
    QTemporaryDir root;
    std::shared_ptr<AppDataService> appData = std::make_shared<AppDataService>("Orbalt", "VexoData", root.path());
    RecordingServices recording;
    std::shared_ptr<ObservableCollection<Location>> places = std::make_shared<ObservableCollection<Location>>();
    std::shared_ptr<PresetManager<EphemerisPreset>> ephemeris = Manager<EphemerisPreset>("EphemerisPresets");
    std::shared_ptr<PresetManager<FilterScriptPreset>> filters = Manager<FilterScriptPreset>("FilterScriptPresets");
    std::shared_ptr<PresetManager<SelectableBodiesPreset>> bodies = Manager<SelectableBodiesPreset>("SelectableBodiesPresets");
    std::shared_ptr<PresetManager<AspectsPreset>> aspects = Manager<AspectsPreset>("AspectPresets");
    std::shared_ptr<PresetManager<HotspotsPreset>> hotspots = Manager<HotspotsPreset>("HotspotPresets");
    std::shared_ptr<PresetManager<ArcsPreset>> arcs = Manager<ArcsPreset>("ArcPresets");
    // The studies stand above the forms so that each form is destroyed before the study it points
    // to.
    std::unique_ptr<KindStudyViewModel> first;
    std::unique_ptr<KindStudyViewModel> second;
    std::unique_ptr<StudyForm> firstForm;
    std::unique_ptr<StudyForm> secondForm;
};

TEST_F(StudyFormPresetsTest, TheLocationDropDownOffersTheSharedPlacesAndAPickGivesTheStudyItsPlace)
{
    Dropdown* location = firstForm->LocationDropdown();
    ASSERT_EQ(location->count(), 2);
    EXPECT_EQ(location->itemText(1), QString::fromStdString(Greenwich().Name()));
    EXPECT_EQ(location->Text(), QString::fromStdString(NewYork().Name()));

    // Emitting the signal takes the place of a pick by the user. The study must take over the
    // whole place, time zone included, and not just the name.
    emit location->activated(1);
    EXPECT_EQ(first->Location().Name(), Greenwich().Name());
    EXPECT_EQ(first->Location().TimeZoneId(), Greenwich().TimeZoneId());
    EXPECT_EQ(location->Text(), QString::fromStdString(Greenwich().Name()));
    EXPECT_TRUE(first->IsDirty());
    // The other study keeps its own place.
    EXPECT_EQ(second->Location().Name(), NewYork().Name());
}

TEST_F(StudyFormPresetsTest, AnAngleListsPresetsButtonStoresItsListAndAppliesItToAnotherStudysSameList)
{
    NumericDataGrid* firstAspects = AngleList(*firstForm, "AspectsNumericDataGrid");
    ASSERT_NE(firstAspects, nullptr);
    // Typed into the list's entry box.
    for (const char* angle : {"90", "180"}) {
        QTest::keyClicks(firstAspects->EntryBox(), QString::fromLatin1(angle));
        QTest::keyClick(firstAspects->EntryBox(), Qt::Key_Return);
    }
    ASSERT_EQ(first->Aspects()->Values(), (std::vector<double>{90.0, 180.0}));

    recording.Dialogs->EnterName("Hard");
    ASSERT_TRUE(firstAspects->PresetsMenu()->Commands().NewPresetCmd.TryExecute());
    // The preset is listed before it is written: the wait is for the command's end, so that
    // no write of the preset file is left running when the test's folder goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first->AspectsPresets()->NewPresetCmd()->IsRunning(); }, 60000));
    ASSERT_EQ(aspects->Presets().rowCount(), 1);

    NumericDataGrid* secondAspects = AngleList(*secondForm, "AspectsNumericDataGrid");
    NumericDataGrid* secondHotspots = AngleList(*secondForm, "HotspotsNumericDataGrid");
    ASSERT_NE(secondAspects, nullptr);
    ASSERT_NE(secondHotspots, nullptr);
    // The preset reaches the second form through the shared manager. The hotspot list beside it
    // stays empty because its presets have another manager.
    EXPECT_EQ(Names(secondAspects->PresetsMenu()->ItemsSource()), QStringList{"Hard"});
    EXPECT_TRUE(Names(secondHotspots->PresetsMenu()->ItemsSource()).isEmpty());

    // ItemRole gives the preset itself, which the command takes as its parameter; the display role
    // that Names reads gives only the text.
    const QVariant hard = secondAspects->PresetsMenu()->ItemsSource()->index(0, 0).data(ObservableListModel::ItemRole);
    ASSERT_TRUE(secondAspects->PresetsMenu()->Commands().ApplyPresetCmd.TryExecute(hard));
    EXPECT_EQ(second->Aspects()->Values(), (std::vector<double>{90.0, 180.0}));
    EXPECT_TRUE(second->HotspotDegrees()->Values().empty());
}

TEST_F(StudyFormPresetsTest, EveryPresetsMenuListsItsOwnKindOfPreset)
{
    recording.Dialogs->EnterName("Here");
    Await(first->EphemerisPresets()->NewPresetCmd()->ExecuteAsync(QVariant()));
    first->SetFilterScript(QStringLiteral("IsRetrograde(Body1)"));
    recording.Dialogs->EnterName("Retro");
    Await(first->FilterScriptPresets()->NewPresetCmd()->ExecuteAsync(QVariant()));
    Tick(*first->BodyList(BodyListRole::Inner), 1);
    recording.Dialogs->EnterName("Moon");
    Await(first->BodiesPresets(BodyListRole::Inner)->NewPresetCmd()->ExecuteAsync(QVariant()));

    EXPECT_EQ(Names(secondForm->EphemerisPresetsMenu()->ItemsSource()), QStringList{"Here"});
    EXPECT_EQ(Names(secondForm->FilterScriptPresetsMenu()->ItemsSource()), QStringList{"Retro"});
    auto* inner = secondForm->findChild<SelectableBodiesListBox*>(QStringLiteral("InnerSelectableBodiesListBox"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(Names(inner->PresetItemsSource()), QStringList{"Moon"});
    // The outer list keeps presets of its own category.
    auto* outer = secondForm->findChild<SelectableBodiesListBox*>(QStringLiteral("OuterSelectableBodiesListBox"));
    ASSERT_NE(outer, nullptr);
    EXPECT_TRUE(Names(outer->PresetItemsSource()).isEmpty());

    // Applied from the second form's menus.
    const QVariant here = secondForm->EphemerisPresetsMenu()->ItemsSource()->index(0, 0).data(ObservableListModel::ItemRole);
    // The second study starts in New York, the very place stored in the preset, so it is moved
    // away first to make the effect of applying visible.
    second->SetLocation(Greenwich());
    ASSERT_TRUE(secondForm->EphemerisPresetsMenu()->Commands().ApplyPresetCmd.TryExecute(here));
    EXPECT_EQ(second->Location().Name(), NewYork().Name());
    const QVariant retro = secondForm->FilterScriptPresetsMenu()->ItemsSource()->index(0, 0).data(ObservableListModel::ItemRole);
    ASSERT_TRUE(secondForm->FilterScriptPresetsMenu()->Commands().ApplyPresetCmd.TryExecute(retro));
    EXPECT_EQ(second->FilterScript(), QStringLiteral("IsRetrograde(Body1)"));
}

// Set Default, chosen from a preset's own menu inside a body list's open context menu, marks
// the preset in that menu at once (the menu stays open); Clear Default takes the mark away.
TEST_F(StudyFormPresetsTest, ABodyListsDefaultPresetIsMarkedInItsOpenMenuAtOnce)
{
    Tick(*first->BodyList(BodyListRole::Inner), 1);
    recording.Dialogs->EnterName("Moon");
    Await(first->BodiesPresets(BodyListRole::Inner)->NewPresetCmd()->ExecuteAsync(QVariant()));
    auto* inner = firstForm->findChild<SelectableBodiesListBox*>(QStringLiteral("InnerSelectableBodiesListBox"));
    ASSERT_NE(inner, nullptr);
    // The menu is built once and kept to the end of the test, so the icon checks below look at the
    // same entry changing in place, not at a rebuilt menu.
    const std::unique_ptr<QMenu> menu(inner->CreateContextMenu());
    QMenu* presetsMenu = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QString::fromLatin1(PresetMenuBuilder::PresetsText))
            presetsMenu = action->menu();
    ASSERT_NE(presetsMenu, nullptr);
    ASSERT_EQ(presetsMenu->actions().size(), 1);
    QAction* moonEntry = presetsMenu->actions().front();
    ASSERT_TRUE(moonEntry->icon().isNull());

    const QVariant moon = inner->PresetItemsSource()->index(0, 0).data(ObservableListModel::ItemRole);
    // Runs the command on the study's presets and not through the menu, so the mark has to reach
    // the open entry from there.
    Await(first->BodiesPresets(BodyListRole::Inner)->SetDefaultPresetCmd()->ExecuteAsync(moon));
    EXPECT_FALSE(moonEntry->icon().isNull());

    Await(first->BodiesPresets(BodyListRole::Inner)->ClearDefaultPresetCmd()->ExecuteAsync(QVariant()));
    EXPECT_TRUE(moonEntry->icon().isNull());
}

TEST_F(StudyFormPresetsTest, ALockedStudysPlacePresetsAndListsTakeNoInput)
{
    // Nothing asks the form to update after the run, so the checks show that it follows the
    // study's lock by itself.
    RunToCompletion(*first);
    EXPECT_TRUE(firstForm->LocationDropdown()->IsLocked());
    EXPECT_TRUE(firstForm->EphemerisPresetsMenu()->IsLocked());
    EXPECT_TRUE(firstForm->FilterScriptPresetsMenu()->IsLocked());
    NumericDataGrid* hotspotList = AngleList(*firstForm, "HotspotsNumericDataGrid");
    ASSERT_NE(hotspotList, nullptr);
    EXPECT_TRUE(hotspotList->IsLocked());
    EXPECT_TRUE(hotspotList->PresetsMenu()->IsLocked());
    EXPECT_FALSE(hotspotList->EntryBox()->isEnabled());

    // A pick that reaches the study anyway changes nothing.
    emit firstForm->LocationDropdown()->activated(1);
    EXPECT_EQ(first->Location().Name(), NewYork().Name());
    // The other study's form is not locked by it.
    EXPECT_FALSE(secondForm->EphemerisPresetsMenu()->IsLocked());
}

}  // namespace
}  // namespace orbalt::test
