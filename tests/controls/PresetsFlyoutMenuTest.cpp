/*
 * Checks the presets menu from two sides. The first fixture never puts the menu on screen: it
 * announces the opening by hand, looks entries up by text, triggers them and reads from a shared
 * log which command ran with which parameter. After a change of commands or presets the
 * announcement has to be repeated before entries are looked up again. The placement tests use a
 * real window and a real click, and compare the menu's rectangle with the button's.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "controls/PresetMenuBuilder.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

// Presets as a model: the name as display text and a role named "IsDefault".
class PresetModel : public QStandardItemModel {
public:
    // Counted from Qt::UserRole so that it cannot collide with Qt's own roles. The flyout is given
    // only the model, never this number.
    static constexpr int IsDefaultRole = Qt::UserRole + 7;

    PresetModel(std::initializer_list<std::pair<const char*, bool>> presets)
    {
        for (const auto& [name, isDefault] : presets) {
            auto* item = new QStandardItem(QString::fromUtf8(name));
            item->setData(isDefault, IsDefaultRole);
            appendRow(item);
        }
    }

    // Adds to the base names instead of replacing them, so the display text keeps its usual role
    // name.
    QHash<int, QByteArray> roleNames() const override
    {
        auto names = QStandardItemModel::roleNames();
        names[IsDefaultRole] = "IsDefault";
        return names;
    }
};

// Looks only at the menu's own entries, not into submenus, and gives null when nothing matches.
// The text must match exactly, including any & that marks a shortcut letter.
QAction* Find(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Records what was run, in order, as pairs of command name and parameter.
struct Calls {
    QList<std::pair<QString, QVariant>> Log;

    // The command keeps a pointer to this object and to the name, so the object must outlive it
    // and stay in place, and the name should be a literal. Running logs without asking `can`, so a
    // command run despite its refusal would show up in the log.
    ControlCommand Command(const char* name, bool can = true)
    {
        return {[can](const QVariant&) { return can; },
                [this, name](const QVariant& p) { Log.append({QString::fromLatin1(name), p}); }};
    }
};

class PresetsFlyoutMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        menu.SetItemsSource(&presets);
        // The seven commands are told apart by position alone. Swapping two here would log the
        // wrong name for an entry.
        menu.SetCommands({calls.Command("New"), calls.Command("Apply"), calls.Command("SetDefault"),
                          calls.Command("ClearDefault"), calls.Command("Rename"), calls.Command("Replace"),
                          calls.Command("Delete")});
        // Emitted by hand so that whatever prepares the menu on opening runs without a popup on
        // the screen.
        emit menu.Menu()->aboutToShow();
    }

    // Declared before the menu and therefore destroyed after it, so the model and the log outlive
    // the menu that refers to them. Two presets are marked as default, which shows that the mark
    // follows each item's own flag.
    PresetModel presets{{"Classic", false}, {"Modern", true}, {"Wide", true}};
    Calls calls;
    PresetsFlyoutMenu menu;
};

TEST_F(PresetsFlyoutMenuTest, ListsPresetsWithTheDefaultMarkAndAppliesOne)
{
    QAction* list = Find(menu.Menu(), QStringLiteral("Presets"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->menu(), nullptr);
    const auto entries = list->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0]->icon().isNull());
    EXPECT_FALSE(entries[1]->icon().isNull());
    EXPECT_FALSE(entries[2]->icon().isNull());
    // The second entry is chosen on purpose: its parameter is row 1, while a missing parameter
    // would read as 0 through toInt() and pass for the first row.
    entries[1]->trigger();
    ASSERT_EQ(calls.Log.size(), 1);
    EXPECT_EQ(calls.Log[0].first.toStdString(), "Apply");
    EXPECT_EQ(calls.Log[0].second.toInt(), 1);
}

TEST_F(PresetsFlyoutMenuTest, NewAndClearDefaultPassNoParameter)
{
    Find(menu.Menu(), QStringLiteral("New Preset"))->trigger();
    Find(menu.Menu(), QStringLiteral("Clear Default"))->trigger();
    ASSERT_EQ(calls.Log.size(), 2);
    // An invalid QVariant means that no parameter was given, which a row number of 0 would not.
    EXPECT_FALSE(calls.Log[0].second.isValid());
    EXPECT_EQ(calls.Log[1].first.toStdString(), "ClearDefault");
    EXPECT_FALSE(calls.Log[1].second.isValid());
}

TEST_F(PresetsFlyoutMenuTest, APresetsOwnMenuActsOnThatPreset)
{
    // Built without a parent, so the unique_ptr is its only owner. The 2 is the row of "Wide" and
    // has to come back unchanged in the log.
    std::unique_ptr<QMenu> context(PresetMenuBuilder::CreatePresetContextMenu(nullptr, menu.Commands(), QVariant(2)));
    const auto entries = context->actions();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0]->text().toStdString(), "&Set Default");
    EXPECT_EQ(entries[2]->text().toStdString(), "R&eplace");
    entries[3]->trigger();
    ASSERT_EQ(calls.Log.size(), 1);
    EXPECT_EQ(calls.Log[0].first.toStdString(), "Delete");
    EXPECT_EQ(calls.Log[0].second.toInt(), 2);
}

TEST_F(PresetsFlyoutMenuTest, ACommandThatCannotRunIsInertAndLockedDisablesTheButton)
{
    // Works on a copy that is handed back whole; changing the copy alone would not reach the menu.
    PresetCommands commands = menu.Commands();
    // Two ways of being unable to run: a command that answers no, and below it an empty one with
    // nothing to call. Both must leave the entry visible but disabled.
    commands.NewPresetCmd = calls.Command("New", false);
    commands.ClearDefaultPresetCmd = {};
    menu.SetCommands(commands);
    emit menu.Menu()->aboutToShow();
    EXPECT_FALSE(Find(menu.Menu(), QStringLiteral("New Preset"))->isEnabled());
    EXPECT_FALSE(Find(menu.Menu(), QStringLiteral("Clear Default"))->isEnabled());
    Find(menu.Menu(), QStringLiteral("Clear Default"))->trigger();
    EXPECT_TRUE(calls.Log.isEmpty());
    menu.SetIsLocked(true);
    EXPECT_FALSE(menu.Button()->isEnabled());
    // No height has been set so far, so this is the default.
    EXPECT_EQ(menu.ButtonHeight(), 24.0);
    menu.SetButtonHeight(26);
    EXPECT_EQ(menu.ButtonHeight(), 26.0);
}

// Without a source the Presets submenu is still there, only empty, and the entries that need no
// preset keep working.
TEST_F(PresetsFlyoutMenuTest, NoPresetsStillOffersNewAndClear)
{
    menu.SetItemsSource(nullptr);
    emit menu.Menu()->aboutToShow();
    EXPECT_TRUE(Find(menu.Menu(), QStringLiteral("Presets"))->menu()->actions().isEmpty());
    Find(menu.Menu(), QStringLiteral("New Preset"))->trigger();
    EXPECT_EQ(calls.Log.size(), 1);
}

struct PlacementCase {
    const char* Name;
    // How far the button's right edge is from the right end of the screen.
    int RoomOnTheRight;
};

void PrintTo(const PlacementCase& placement, std::ostream* out)
{
    *out << placement.Name;
}

class PresetsFlyoutMenuPlacement : public testing::TestWithParam<PlacementCase> {};

// A click on the button opens the menu beside it, their tops level: on its right, or on its
// left where the screen ends first, never over the button.
TEST_P(PresetsFlyoutMenuPlacement, TheMenuOpensBesideTheButtonTopsAligned)
{
    // Comes before the window so that it is destroyed after the flyout that reads it.
    PresetModel presets{{"Classic", false}, {"Modern", true}};
    test::WidgetTestWindow window;
    auto* flyout = window.Add(new PresetsFlyoutMenu);
    flyout->SetItemsSource(&presets);
    ASSERT_TRUE(window.Show());
    const QRect screen = window.screen()->availableGeometry();
    QToolButton* button = flyout->Button();
    // The last column inside the button, hence width() - 1, to match the inclusive right() of the
    // screen.
    const int buttonRight = button->mapToGlobal(QPoint(button->width() - 1, 0)).x();
    // Shifts the window by the distance the button still lacks. With the screen ending at 1023, a
    // room of 20 and the button ending at 300, that is 703, which puts the button's end at 1003.
    window.move(window.x() + screen.right() - GetParam().RoomOnTheRight - buttonRight, screen.top() + 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->mapToGlobal(QPoint(button->width() - 1, 0)).x() == screen.right() - GetParam().RoomOnTheRight; }));
    const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());

    // Where the menu shows, taken once it is open (and closed again, should it run a loop of its own).
    QMenu* menu = flyout->Menu();
    // Starts out invalid, which is how the wait below tells that nothing has been measured yet.
    QRect opened;
    // Set up before the click, because a menu with its own event loop would hold the click call
    // until it closes; the timer then fires inside that loop.
    QTimer::singleShot(0, menu, [menu, &opened] {
        if (menu->isVisible())
            opened = menu->geometry();
        menu->hide();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&opened] { return opened.isValid(); })) << "the menu did not open";

    EXPECT_EQ(opened.top(), at.top());
    // Decided by the width the menu really had, not by the case's name. The room counts the
    // columns after the button, so a menu exactly that wide still fits.
    const bool fitsOnTheRight = GetParam().RoomOnTheRight >= opened.width();
    if (fitsOnTheRight)
        EXPECT_EQ(opened.left(), at.right() + 1) << "not on the right of the button";
    else
        EXPECT_EQ(opened.right(), at.left() - 1) << "not on the left of the button";
    EXPECT_TRUE(screen.contains(opened)) << "off the screen";
}

INSTANTIATE_TEST_SUITE_P(Controls, PresetsFlyoutMenuPlacement,
                         testing::Values(PlacementCase{"RoomOnTheRight", 400}, PlacementCase{"ScreenEndsOnTheRight", 20}),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
