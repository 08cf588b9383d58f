#include <ostream>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QApplication>
#include <QScrollArea>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "Views/Forms/MainWindowFormFixture.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "controls/Dropdown.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt::test {
namespace {

// Every form's drop-downs in the main window at its minimum size: each item of a fixed list
// (zodiac, origin, plane, event type, house system) shows whole when chosen, beside the
// arrow, in both themes. The locations are the user's own names and may be cut.
struct RoomCase {
    QString Stem;
    ThemeVariant Theme;
};

std::string RoomName(const RoomCase& room)
{
    return room.Stem.toStdString() + (room.Theme == ThemeVariant::Dark ? "_Dark" : "_Light");
}

void PrintTo(const RoomCase& room, std::ostream* out) { *out << RoomName(room); }

class DropdownRoomTest : public MainWindowFormFixture, public testing::TestWithParam<RoomCase> {
protected:
    void SetUp() override { StartApp(); }
    void TearDown() override
    {
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        StopApp();
    }

    // A change of a widget's size reaches the layout around it in the next turn of the event
    // loop, and that layout's change the one around it in the turn after: enough turns for
    // every level of the form's nested layouts.
    static void SettleLayouts()
    {
        for (int level = 0; level < 12; ++level)
            QApplication::processEvents();
    }

    // The drop-downs the form shows now, the locations' left out.
    static std::vector<Dropdown*> ShownLists(StudyForm& form)
    {
        std::vector<Dropdown*> lists;
        for (Dropdown* list : form.findChildren<Dropdown*>())
            if (list->isVisible() && list->objectName() != QStringLiteral("LocationDropdown"))
                lists.push_back(list);
        return lists;
    }

    // Fails for each item whose name is wider than the room the list draws it in, and for a
    // list its panel cuts off.
    static void ExpectRoomForEveryItem(const Dropdown& list)
    {
        const QAbstractItemModel* items = list.ItemsSource();
        ASSERT_NE(items, nullptr);
        ASSERT_GT(items->rowCount(), 0) << list.objectName().toStdString();
        for (int row = 0; row < items->rowCount(); ++row) {
            const QString name = items->index(row, 0).data(Qt::DisplayRole).toString();
            EXPECT_GE(list.TextRoom(), list.fontMetrics().horizontalAdvance(name))
                << list.objectName().toStdString() << ": \"" << name.toStdString() << "\" is cut";
        }
        EXPECT_EQ(list.visibleRegion().boundingRect().width(), list.width())
            << list.objectName().toStdString() << " is cut by its panel";
    }
};

TEST_P(DropdownRoomTest, EveryItemShowsWholeAtTheMinimumWindowSize)
{
    const RoomCase& room = GetParam();
    ThemeManager::Instance().Apply(room.Theme);
    window_->resize(MainWindow::MinimumWidth, MainWindow::MinimumHeight);
    StudyForm* form = Create(room.Stem + QStringLiteral("MenuItem"));
    ASSERT_NE(form, nullptr);
    // Each settings tab in turn: a tab's lists are laid out while it shows.
    QTabWidget* tabs = form->SettingsTabs();
    const int tabCount = tabs != nullptr ? tabs->count() : 1;
    int lists = 0;
    for (int tab = 0; tab < tabCount; ++tab) {
        if (tabs != nullptr)
            tabs->setCurrentIndex(tab);
        SettleLayouts();
        // The column shows its content whole, beside the scrollbar of the low window.
        const QScrollArea* column = form->SettingsColumn();
        EXPECT_LE(column->widget()->width(), column->viewport()->width()) << "the settings column cuts its content";
        for (Dropdown* list : ShownLists(*form)) {
            ExpectRoomForEveryItem(*list);
            ++lists;
        }
    }
    EXPECT_GT(lists, 0) << "every form has a zodiac list";
}

std::vector<RoomCase> RoomCases()
{
    std::vector<RoomCase> cases;
    for (const StudyFormDescription& form : StudyFormDescriptions::All())
        for (ThemeVariant theme : {ThemeVariant::Light, ThemeVariant::Dark})
            cases.push_back({form.Stem, theme});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, DropdownRoomTest, testing::ValuesIn(RoomCases()),
                         [](const testing::TestParamInfo<RoomCase>& info) { return RoomName(info.param); });

}  // namespace
}  // namespace orbalt::test
