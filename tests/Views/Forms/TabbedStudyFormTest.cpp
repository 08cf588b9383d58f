/*
 * Checks a form whose settings and lists both sit on tabs, using a description written out here
 * instead of a registered one. The fixture builds and shows the form from that description alone,
 * so the layout tests need no study. Tests of locking and column headers make a study with
 * NewStudy and bind it with SetDataContext. The names, tab order, row counts and column positions
 * in the description are what the tests expect, so a change there must be carried into them.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "controls/Dropdown.h"
#include "controls/SearchableDropdown.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/ThemeManager.h"
#include "events/factories/SolarEclipseActivationEventFactory.h"
#include "models/StudyKinds.h"
#include "viewmodels/StudyKindTable.h"
#include "Views/EventsDataGrid.h"
#include "Views/Forms/SettingRowKinds.h"
#include "Views/Forms/StudyForm.h"
#include "Views/SelectableTypesListBox.h"
#include "Views/ViewsTestServices.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

using enum ColumnRole;
using Row = SettingKind;

// The solar eclipse activations form as its family will describe it: "Study Name" above the
// "Ephemeris" and "Natal Data" tabs, and its lists on a second tab control.
StudyFormDescription SolarEclipseActivations()
{
    // SettingRows stand outside any tab and SettingTabs each become a page, which is what puts the
    // study name above the tabs. The four rows of the second page are fewer than those of the
    // first, and the height test relies on that.
    StudyFormDescription form;
    form.Stem = QStringLiteral("SolarEclipseActivations");
    form.RootControlName = QStringLiteral("SolarActivationsStudyViewControl");
    form.SettingRows = {SettingRowKinds::Row(Row::StudyName)};
    form.SettingTabs = {
        {QStringLiteral("Ephemeris"), QStringLiteral("EphemerisSettingsTabItem"), SettingRowKinds::EphemerisRows()},
        {QStringLiteral("Natal Data"), QStringLiteral("NatalDataTabItem"),
         {SettingRowKinds::Row(Row::NatalRecord), SettingRowKinds::Row(Row::NatalDate), SettingRowKinds::Row(Row::NatalTime),
          SettingRowKinds::Row(Row::TransitOrb)}},
    };
    form.Block = KindBlock{
        5, true,
        {KindTab{QStringLiteral("Eclipse Types"), QStringLiteral("EclipseTypesTabItem"),
                 {KindPane{PaneKind::SolarEclipseTypes, QStringLiteral("Eclipse Types"),
                           QStringLiteral("EclipseTypesSelectableSolarEclipseTypesListBox")}},
                 1},
         KindTab{QStringLiteral("Aspects & Natal Bodies"), QStringLiteral("AspectsNatalBodiesTabItem"),
                 {KindPane{PaneKind::DegreeList, QStringLiteral("Transiting Aspects"),
                           QStringLiteral("TransitingAspectsNumericDataGrid"), BodyListRole::Single, DegreeListRole::Aspects},
                  KindPane{PaneKind::BodyList, QStringLiteral("Natal Bodies"),
                           QStringLiteral("NatalBodiesSelectableBodiesListBox"), BodyListRole::Natal}},
                 2}}};
    // The roles are matched by position, with Date Time as column 0 before them, so the first role
    // is column 1. Eight of them are shown, which with Date Time makes the nine visible headers
    // tested below. Hidden columns keep their position: the first hidden Measure is column 4 and
    // the sign after it is column 5.
    form.Grid = {MetricsOf<SolarEclipseActivationEventFactory>,
                 WithoutEventTypeColumn,
                 {{EclipseType, Shown}, {SarosSeries, Shown}, {SarosSeries, Shown}, {Measure, Hidden},
                  {SignNoDirection, Shown}, {Measure, Hidden}, {Measure, Hidden}, {Phase, Shown}, {Measure, Shown},
                  {BodyName, Shown}, {Measure, Hidden}, {Sign, Shown}, {Measure, Hidden}, {Measure, Hidden},
                  {Measure, Hidden}, {Measure, Hidden}}};
    return form;
}

// How much wider a tab's header is than its text, measured in the header font the sheet gives.
int HeaderPadding(const QTabWidget& tabs, int tab)
{
    const QTabBar* bar = tabs.tabBar();
    // The bar's own font does not have the size the style sheet gives the headers, so it is set
    // here. In a tab's text "&&" stands for one shown "&", and the width is measured with the
    // single one. The result still includes the style's own margins, so it is of use only when two
    // tabs are compared.
    QFont headerFont = bar->font();
    headerFont.setPixelSize(ControlSizes::TitleFontSize);
    return bar->tabRect(tab).width() - QFontMetrics(headerFont).horizontalAdvance(bar->tabText(tab).replace("&&", "&"));
}

// Each test gets a newly built form that is already shown, so sizes and positions can be read at
// once.
class TabbedStudyFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        EnsurePool();
        form = std::make_unique<StudyForm>(SolarEclipseActivations());
        form->resize(1200, 760);
        form->show();
    }

    // The caller owns the view model and hands the form a plain pointer. Asking for a locked study
    // puts one event into the model before the view model is made, so it counts as locked from the
    // start.
    std::unique_ptr<KindStudyViewModel> NewStudy(bool locked = false)
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy("SolarEclipseActivationsStudy", "Study", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2025, 1, 1));
        if (locked)
            model->Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
        return StudyKindTable::CreateViewModel(std::move(model), recording.Bundle());
    }

    ViewsTestServices views;
    RecordingServices recording;
    std::unique_ptr<StudyForm> form;
};

TEST_F(TabbedStudyFormTest, TheStudyNameStandsAboveTheSettingsTabsAndTheListsHaveTheirOwnTabs)
{
    EXPECT_EQ(form->objectName(), "SolarActivationsStudyViewControl");
    QTabWidget* settings = form->SettingsTabs();
    QTabWidget* lists = form->KindTabs();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(lists, nullptr);
    // The name box must lie outside the tab control, not merely on its first page, so that it
    // stays in view whichever tab is chosen.
    EXPECT_FALSE(settings->isAncestorOf(form->StudyNameTextBox()));
    // The widgets may have different parents, so each position is mapped to the form before the
    // heights are compared.
    EXPECT_LT(form->StudyNameTextBox()->mapTo(form.get(), QPoint()).y(), settings->mapTo(form.get(), QPoint()).y());
    EXPECT_LT(settings->mapTo(form.get(), QPoint()).y(), lists->mapTo(form.get(), QPoint()).y());
    ASSERT_EQ(settings->count(), 2);
    EXPECT_EQ(settings->tabText(0), "Ephemeris");
    EXPECT_EQ(settings->widget(0)->objectName(), "EphemerisSettingsTabItem");
    EXPECT_EQ(settings->tabText(1), "Natal Data");
    EXPECT_TRUE(settings->widget(0)->isAncestorOf(form->LocationDropdown()));
    EXPECT_TRUE(settings->widget(1)->isAncestorOf(form->Input(SettingKind::NatalRecord)));
    ASSERT_EQ(lists->count(), 2);
    EXPECT_EQ(lists->tabText(1).replace("&&", "&"), "Aspects & Natal Bodies");
    EXPECT_EQ(settings->currentIndex(), 0);
    EXPECT_EQ(lists->currentIndex(), 0);
}

// The settings tabs are as tall as the tab shown; the lists below take what they leave.
TEST_F(TabbedStudyFormTest, TheSettingsTabsAreAsTallAsTheTabShown)
{
    QTabWidget* settings = form->SettingsTabs();
    QTabWidget* lists = form->KindTabs();
    const int ephemeris = settings->height();
    const int listsBelowEphemeris = lists->height();
    settings->setCurrentIndex(1);
    // Changing the tab only asks for a new layout. Handling the pending events and activating the
    // layout brings the heights up to date; without that the old ones could be read.
    QApplication::processEvents();
    form->layout()->activate();
    EXPECT_LT(settings->height(), ephemeris) << "four rows against six";
    // What the settings lose the lists must gain, pixel for pixel: if the settings shrink by 60,
    // the lists grow by 60.
    EXPECT_EQ(lists->height() - listsBelowEphemeris, ephemeris - settings->height());
}

// The first header sits flush; every later one stands 15 px from the one before. Measured
// under the theme, as the program shows the form (without it, the headers keep Qt's font).
TEST_F(TabbedStudyFormTest, OnlyTheLaterTabHeadersArePadded)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    QApplication::processEvents();
    // Subtracting the first header's padding from the second's cancels the margins both share and
    // leaves only the extra space of the later tab.
    for (QTabWidget* tabs : {form->SettingsTabs(), form->KindTabs()}) {
        // Within a pixel: a tab's width is rounded to whole pixels.
        EXPECT_NEAR(HeaderPadding(*tabs, 1) - HeaderPadding(*tabs, 0), StudyForm::LaterTabHeaderPadding, 1);
        EXPECT_EQ(tabs->widget(1)->layout()->contentsMargins().left(), 0) << "the content is not indented";
    }
}

TEST_F(TabbedStudyFormTest, ALockedStudyKeepsItsTabsAndNameAndLocksItsSettings)
{
    auto study = NewStudy(true);
    ASSERT_TRUE(study->IsLocked());
    form->SetDataContext(study.get());
    // Disabling a tab control in Qt disables everything inside it, headers included. The lock
    // therefore has to act on each input, so that the other pages can still be opened and read.
    EXPECT_TRUE(form->SettingsTabs()->isEnabled());
    EXPECT_TRUE(form->KindTabs()->isEnabled());
    form->SettingsTabs()->setCurrentIndex(1);
    EXPECT_EQ(form->SettingsTabs()->currentIndex(), 1);
    EXPECT_TRUE(form->StudyNameTextBox()->isEnabled());
    // Inputs lock in two ways: the natal record and the type list report IsLocked, while the orb
    // and the time are simply disabled.
    EXPECT_TRUE(form->InputAs<SearchableDropdown>(SettingKind::NatalRecord)->IsLocked());
    EXPECT_FALSE(form->Input(SettingKind::TransitOrb)->isEnabled());
    EXPECT_FALSE(form->Input(SettingKind::NatalTime)->isEnabled());
    // The first pane is the only one on the first list tab, the eclipse types.
    auto* types = qobject_cast<SelectableTypesListBox*>(form->Panes().front().Control);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->objectName(), "EclipseTypesSelectableSolarEclipseTypesListBox");
    EXPECT_TRUE(types->IsLocked());
}

TEST_F(TabbedStudyFormTest, TheGridShowsTheEclipseColumnsAndRelabelsThePositionsOnTheEquator)
{
    auto study = NewStudy();
    form->SetDataContext(study.get());
    // These headers come from the form's description, so they follow its order and leave out the
    // hidden columns.
    EXPECT_EQ(form->Description().VisibleHeaders(),
              (QStringList{"Date Time", "Eclipse Type", "Saros Series", "Member Number", "Eclipse Sign", "Phase",
                           "Separation", "Natal Body", "Natal Body Sign"}));
    study->SetReferencePlane(ReferencePlane::Equatorial);
    // Column numbers count hidden columns too: 4 and 13 are hidden by default yet must be
    // relabelled, while 5, a sign, keeps its header on either plane.
    EXPECT_EQ(form->Grid()->ColumnHeader(4), "Eclipse Right Asc");
    EXPECT_EQ(form->Grid()->ColumnHeader(13), "Natal Body Declination");
    EXPECT_EQ(form->Grid()->ColumnHeader(5), "Eclipse Sign");
}

// For looking at, not for comparing: the form with each tab of each tab control shown, in both
// themes, when ORBALT_SCREENSHOT_DIR names a folder.
TEST_F(TabbedStudyFormTest, ScreenshotsInBothThemes)
{
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ORBALT_SCREENSHOT_DIR is not set";
    auto study = NewStudy();
    form->SetDataContext(study.get());
    form->resize(900, 600);
    for (const auto& [variant, name] : {std::pair{ThemeVariant::Dark, "dark"}, std::pair{ThemeVariant::Light, "light"}}) {
        ThemeManager::Instance().Apply(variant);
        for (int tab = 0; tab < 2; ++tab) {
            // Both tab controls have two tabs, so one index moves them together and two pictures
            // per theme show every page.
            form->SettingsTabs()->setCurrentIndex(tab);
            form->KindTabs()->setCurrentIndex(tab);
            QTest::qWait(100);
            // Tabs are counted from 1 in the file name, as in tabbed-form-dark-tab1.png.
            const QString file = QStringLiteral("%1/tabbed-form-%2-tab%3.png").arg(folder, QString::fromLatin1(name)).arg(tab + 1);
            EXPECT_TRUE(form->grab().save(file)) << file.toStdString();
        }
    }
    // Puts back the theme shared with the tests that run later.
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

}  // namespace
}  // namespace orbalt::test
