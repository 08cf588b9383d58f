#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <QAbstractItemView>
#include <QImage>
#include <QStyleOptionComboBox>

#include "controls/Dropdown.h"
#include "controls/InkStart.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

TEST(Dropdown, ShowsItsTextWhateverIsSelected)
{
    QStringListModel items({"Tropical", "Sidereal"});
    Dropdown dropdown;
    dropdown.SetItemsSource(&items);
    QSignalSpy picked(&dropdown, &Dropdown::SelectedIndexChanged);
    dropdown.SetSelectedIndex(1);
    EXPECT_EQ(dropdown.SelectedIndex(), 1);
    EXPECT_EQ(dropdown.Text().toStdString(), "");
    EXPECT_EQ(picked.count(), 0);
    dropdown.SetText(QStringLiteral("Not In The List"));
    EXPECT_EQ(dropdown.Text().toStdString(), "Not In The List");
    // A pick by the user reports the row.
    emit dropdown.activated(0);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 0);
    dropdown.SetIsLocked(true);
    EXPECT_FALSE(dropdown.isEnabled());
}

// Under the application's style sheet a styled drop-down shows no arrow of its own unless
// the sheet gives it one: the chevron must be drawn, in the theme in force.
TEST(Dropdown, DrawsItsArrowUnderTheThemesStyleSheet)
{
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        ThemeManager::Instance().Apply(variant);
        QStringListModel items({"Tropical", "Sidereal"});
        test::WidgetTestWindow window;
        auto* dropdown = window.Add(new Dropdown);
        dropdown->SetItemsSource(&items);
        dropdown->SetText(QStringLiteral("Tropical"));
        ASSERT_TRUE(window.Show());
        QStyleOptionComboBox option;
        option.initFrom(dropdown);
        option.subControls = QStyle::SC_All;
        const QRect arrow = dropdown->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, dropdown);
        ASSERT_FALSE(arrow.isEmpty());
        const QImage picture = dropdown->grab().toImage();
        const double scale = double(picture.width()) / dropdown->width();
        const QColor field = picture.pixelColor(int(arrow.left() * scale), int(arrow.top() * scale + 3));
        const QColor text = ThemeManager::CurrentColor(ThemeColor::TextFillColorPrimary);
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        // Pixels pulled from the field's colour towards the text colour: the chevron's ink.
        int inked = 0;
        for (int y = int(arrow.top() * scale); y < int((arrow.bottom() + 1) * scale); ++y)
            for (int x = int(arrow.left() * scale); x < int((arrow.right() + 1) * scale); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                inked += distance(pixel, text) < distance(field, text) / 2;
            }
        EXPECT_GT(inked, 4) << "no chevron drawn in the arrow area";
    }
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

// The open list sets every item's text at one inset from its left edge, the selected one too.
TEST(Dropdown, EveryItemOfTheOpenListHasOneInset)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    QStringListModel items({"Minutes", "Hours", "Days"});
    test::WidgetTestWindow window;
    auto* dropdown = window.Add(new Dropdown);
    dropdown->SetItemsSource(&items);
    dropdown->SetSelectedIndex(1);
    ASSERT_TRUE(window.Show());
    dropdown->showPopup();
    QAbstractItemView* list = dropdown->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QImage picture = list->viewport()->grab().toImage();
    const double scale = double(picture.width()) / list->viewport()->width();
    std::vector<int> starts;
    for (int row = 0; row < items.rowCount(); ++row) {
        const QRect item = list->visualRect(items.index(row));
        starts.push_back(test::InkStart(picture, QRect(item.topLeft() * scale, item.size() * scale)));
    }
    dropdown->hidePopup();
    EXPECT_GE(starts[0], 10 * scale);
    EXPECT_EQ(starts[1], starts[0]) << "the selected item";
    EXPECT_EQ(starts[2], starts[0]);
}

// A list of the user's own names (the locations) asks for the smallest width of an empty list
// whatever its names, in both themes and after every theme switch: a switch re-polishes the
// list with its names in place, and a width asked from them would widen the form around it.
TEST(Dropdown, ALongNameNeverWidensTheSmallestWidthOfAListOfNames)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    QStringListModel items({QStringLiteral("Sigmaringen an der Donau im Landkreis Sigmaringen, Baden-Wuerttemberg, Germany")});
    test::WidgetTestWindow window;
    auto* named = window.Add(new Dropdown);
    auto* empty = window.Add(new Dropdown);
    ASSERT_TRUE(window.Show());
    named->SetItemsSource(&items);
    for (const ThemeVariant variant : {ThemeVariant::Dark, ThemeVariant::Light, ThemeVariant::Dark}) {
        ThemeManager::Instance().Apply(variant);
        // The smallest size of an empty list is the combo box's own.
        EXPECT_EQ(empty->minimumSizeHint(), empty->QComboBox::minimumSizeHint());
        EXPECT_EQ(named->minimumSizeHint(), empty->minimumSizeHint());
    }
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

}  // namespace
}  // namespace orbalt
