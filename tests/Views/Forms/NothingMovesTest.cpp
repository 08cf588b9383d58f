#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

#include "Views/EventGeneratorStatsView.h"
#include "Views/Forms/MainWindowFormFixture.h"
#include "Views/MainWindow/StudiesListView.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt::test {
namespace {

// The main window at its narrowest, its studies list widened by the user: the form has no
// width to spare, so a form that asked for more when a run ends would push the list narrower.
class NothingMovesTest : public MainWindowFormFixture, public testing::Test {
protected:
    void SetUp() override
    {
        StartApp();
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        window_->resize(MainWindow::MinimumWidth, 860);
        auto* work = window_->findChild<QSplitter*>(QStringLiteral("WorkArea"));
        ASSERT_NE(work, nullptr);
        work->setSizes({300, MainWindow::MinimumWidth});
        list_ = window_->findChild<StudiesListView*>();
        ASSERT_NE(list_, nullptr);
        ASSERT_TRUE(ActivateWindow());
    }
    void TearDown() override { StopApp(); }

    // A change of a widget's size reaches the layout around it in the next turn of the event
    // loop, and that layout's change the one around it in the turn after.
    static void SettleLayouts()
    {
        for (int level = 0; level < 12; ++level)
            QApplication::processEvents();
    }

    // Where a widget is in the main window, and how large.
    QRect Place(const QWidget* widget) const { return {widget->mapTo(window_, QPoint()), widget->size()}; }

    // Types over a box's text and leaves it with Tab, as a user does.
    static void TypeAndLeave(QLineEdit* box, const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    StudiesListView* list_ = nullptr;
};

// A transit orb that is no number says why over the run bar, and the grid above keeps its
// place and height while the reason shows and after it goes.
TEST_F(NothingMovesTest, AReasonOverTheRunBarLeavesTheGridWhereItIs)
{
    StudyForm* form = Create(QStringLiteral("StationHotspotsMenuItem"));
    ASSERT_NE(form, nullptr);
    auto* orb = form->InputAs<NumericTextBox>(SettingKind::TransitOrb);
    ASSERT_NE(orb, nullptr);
    // Bodies ticked and a hotspot degree added: a new study's empty lists keep Run off with
    // reasons of their own.
    Tick(BodyLists(*form).front(), {2, 3});
    TypeAngles(form->findChild<NumericDataGrid*>(), {10});
    SettleLayouts();
    ASSERT_FALSE(form->RefusalText()->isVisible()) << form->RefusalText()->text().toStdString();
    const QRect grid = Place(form->Grid());
    const QRect runButton = Place(form->RunButton());

    TypeAndLeave(orb, QStringLiteral("5q"));
    SettleLayouts();
    ASSERT_TRUE(form->RefusalText()->isVisible());
    EXPECT_TRUE(form->RefusalText()->text().contains(QStringLiteral("Type digits")));
    EXPECT_EQ(Place(form->Grid()), grid);
    EXPECT_EQ(Place(form->RunButton()), runButton);

    TypeAndLeave(orb, QStringLiteral("5"));
    SettleLayouts();
    ASSERT_FALSE(form->RefusalText()->isVisible());
    EXPECT_EQ(Place(form->Grid()), grid);
    EXPECT_EQ(Place(form->RunButton()), runButton);
}

// The end of a run shows the statistics and puts the find date where Run was: the studies
// list keeps its width, the form its place and the grid its size; a find date the box
// refuses then says why without moving the grid either.
TEST_F(NothingMovesTest, TheEndOfARunMovesNeitherTheListNorTheForm)
{
    StudyForm* form = Create(QStringLiteral("SignIngressesMenuItem"));
    ASSERT_NE(form, nullptr);
    TypeDate(form->StartDateBoxPicker(), QDate(2024, 1, 1));
    TypeDate(form->EndDateBoxPicker(), QDate(2024, 4, 1));
    Tick(BodyLists(*form).front(), {0, 1});
    SettleLayouts();
    const int listWidth = list_->width();
    const QRect formPlace = Place(form);
    const QRect grid = Place(form->Grid());
    const int formMinimum = form->minimumSizeHint().width();

    RunAndWait(*form);
    SettleLayouts();
    ASSERT_TRUE(form->FindButton()->isVisible());
    ASSERT_FALSE(form->StatsView()->EventCount().isEmpty());
    EXPECT_EQ(list_->width(), listWidth);
    EXPECT_EQ(Place(form), formPlace);
    EXPECT_EQ(Place(form->Grid()), grid);
    EXPECT_EQ(form->minimumSizeHint().width(), formMinimum);

    TypeAndLeave(form->FindDateBoxPicker()->TextBox(), QStringLiteral("2024x"));
    SettleLayouts();
    ASSERT_TRUE(form->RefusalText()->isVisible());
    EXPECT_TRUE(form->RefusalText()->text().contains(QStringLiteral("is not a date")));
    EXPECT_EQ(Place(form->Grid()), grid);
    EXPECT_EQ(list_->width(), listWidth);
}

// A window too low for the taller of two settings tabs: the tab switch brings the column's
// scrollbar and takes it away, and the boxes keep their width and place meanwhile.
TEST_F(NothingMovesTest, ATabSwitchMovesNoBoxOfTheSettings)
{
    window_->resize(1200, 600);
    StudyForm* form = Create(QStringLiteral("TransitingAspectsMenuItem"));
    ASSERT_NE(form, nullptr);
    QTabWidget* tabs = form->SettingsTabs();
    ASSERT_NE(tabs, nullptr);
    QScrollBar* bar = form->SettingsColumn()->verticalScrollBar();
    tabs->setCurrentIndex(1);
    SettleLayouts();
    const bool barOnSecond = bar->isVisible();
    const QRect name = Place(form->StudyNameTextBox());
    const QRect tabPlace = Place(tabs);
    tabs->setCurrentIndex(0);
    SettleLayouts();
    // The case the test is about: the bar comes or goes with the tab.
    ASSERT_NE(bar->isVisible(), barOnSecond);
    EXPECT_EQ(Place(form->StudyNameTextBox()), name);
    EXPECT_EQ(Place(tabs).width(), tabPlace.width());
    EXPECT_EQ(Place(tabs).topLeft(), tabPlace.topLeft());
    tabs->setCurrentIndex(1);
    SettleLayouts();
    EXPECT_EQ(Place(form->StudyNameTextBox()), name);
}

// A name longer than the studies list is wide ends in "…" in its row: no scrollbar comes to
// take a row's height from the list, and the row keeps the list's width.
TEST_F(NothingMovesTest, ALongNameLeavesTheListAsItIs)
{
    StudyForm* form = Create(QStringLiteral("SignIngressesMenuItem"));
    ASSERT_NE(form, nullptr);
    SettleLayouts();
    const QRect viewport = Place(list_->viewport());
    QLineEdit* name = form->StudyNameTextBox();
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Sign ingresses of the Sun and the Moon through the spring of 2024, "
                                          "for the almanac"));
    SettleLayouts();
    ASSERT_GT(list_->fontMetrics().horizontalAdvance(study_->Name()), viewport.width());
    EXPECT_FALSE(list_->horizontalScrollBar()->isVisible());
    EXPECT_EQ(Place(list_->viewport()), viewport);
    EXPECT_EQ(list_->visualRect(list_->model()->index(0, 0)).width(), viewport.width());
}

}  // namespace
}  // namespace orbalt::test
