#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "controls/Dropdown.h"
#include "controls/InkStart.h"
#include "controls/SearchableDropdown.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/WidgetTestWindow.h"
#include "services/ShownText.h"

namespace orbalt {
namespace {

class SearchableDropdownTest : public testing::Test {
protected:
    void SetUp() override
    {
        dropdown = window.Add(new SearchableDropdown);
        dropdown->SetItemsSource(&items);
        ASSERT_TRUE(window.Show());
    }

    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (int row : dropdown->FilteredRows())
            names.push_back(items.stringList().at(row).toStdString());
        return names;
    }

    test::WidgetTestWindow window;
    QStringListModel items{QStringList{"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Mean Node",
                                       "Uranus", "Neptune", "Pluto", QString()}};
    SearchableDropdown* dropdown = nullptr;
};

TEST_F(SearchableDropdownTest, TypingFiltersAfterThePauseBestFirst)
{
    dropdown->SetSelectedIndex(0);
    EXPECT_EQ(dropdown->TextBox()->text().toStdString(), "Sun");
    dropdown->OpenList();
    ASSERT_TRUE(dropdown->IsEditing());
    EXPECT_EQ(dropdown->TextBox()->text().toStdString(), "");
    EXPECT_EQ(dropdown->FilteredRows().size(), 12u);
    QTest::keyClicks(dropdown->TextBox(), QStringLiteral("ma"));
    // Nothing is filtered before the pause.
    EXPECT_EQ(dropdown->FilteredRows().size(), 12u);
    dropdown->PerformSearch();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Mars", "Mean Node"}));
}

TEST_F(SearchableDropdownTest, OneSearchRunsAfterThePauseForTheFinalText)
{
    dropdown->OpenList();
    QTest::keyClicks(dropdown->TextBox(), QStringLiteral("plu"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return dropdown->FilteredRows().size() == 1; }, 5000));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Pluto"}));
}

TEST_F(SearchableDropdownTest, DownPicksTheBestMatch)
{
    QSignalSpy picked(dropdown, &SearchableDropdown::SelectedIndexChanged);
    dropdown->OpenList();
    QTest::keyClicks(dropdown->TextBox(), QStringLiteral("node"));
    dropdown->PerformSearch();
    QTest::keyClick(dropdown->List(), Qt::Key_Down);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(dropdown->SelectedIndex(), 7);
    EXPECT_FALSE(dropdown->IsEditing());
    EXPECT_EQ(dropdown->TextBox()->text().toStdString(), "Mean Node");
    EXPECT_EQ(dropdown->FilteredRows().size(), 12u);
}

// A name of megabytes, set or listed, held the window while the box laid it out: the box
// shows it cut.
TEST_F(SearchableDropdownTest, AHugeNameShowsCut)
{
    const QString huge(20 << 20, u'n');
    dropdown->SetText(huge);
    // Compared, not printed: a failure would print megabytes.
    EXPECT_TRUE(dropdown->TextBox()->text() == ShownText::Bounded(huge));
    items.setStringList({QStringLiteral("Sun"), huge});
    dropdown->SetSelectedIndex(1);
    EXPECT_TRUE(dropdown->TextBox()->text() == ShownText::Bounded(huge));
    EXPECT_FALSE(window.grab().isNull());
}

TEST_F(SearchableDropdownTest, EscapeRestoresTheTextShownBefore)
{
    dropdown->SetText(QStringLiteral("Venus"));
    dropdown->OpenList();
    QTest::keyClicks(dropdown->TextBox(), QStringLiteral("xx"));
    dropdown->PerformSearch();
    EXPECT_TRUE(dropdown->FilteredRows().empty());
    // Down with nothing listed picks nothing.
    QTest::keyClick(dropdown->List(), Qt::Key_Down);
    EXPECT_TRUE(dropdown->IsEditing());
    QTest::keyClick(dropdown->List(), Qt::Key_Escape);
    EXPECT_FALSE(dropdown->IsEditing());
    EXPECT_EQ(dropdown->TextBox()->text().toStdString(), "Venus");
}

TEST_F(SearchableDropdownTest, SpacesShowTheWholeListAndLockedDoesNotOpen)
{
    dropdown->OpenList();
    QTest::keyClicks(dropdown->TextBox(), QStringLiteral("   "));
    dropdown->PerformSearch();
    EXPECT_EQ(dropdown->FilteredRows().size(), 12u);
    dropdown->CloseList();
    dropdown->SetIsLocked(true);
    dropdown->OpenList();
    EXPECT_FALSE(dropdown->IsEditing());
    EXPECT_FALSE(dropdown->isEnabled());
}

TEST_F(SearchableDropdownTest, SelectionFromOutsideShowsItsNameAndNoneClears)
{
    dropdown->SetSelectedIndex(4);
    EXPECT_EQ(dropdown->Text().toStdString(), "Mars");
    dropdown->SetSelectedIndex(-1);
    EXPECT_EQ(dropdown->Text().toStdString(), "");
}


// A click the way the user makes it: through the window, so that an open popup sees it first.
void ClickThroughWindow(QWidget* window, QWidget* target)
{
    const QPoint at = target->mapTo(window, target->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    test::RunPosted();
}

struct OutsideClickCase {
    const char* Name;
    bool OnOwnArrow;
};

void PrintTo(const OutsideClickCase& click, std::ostream* out)
{
    *out << click.Name;
}

class SearchableDropdownOutsideClick : public testing::TestWithParam<OutsideClickCase> {};

// A search under way is given up by a click anywhere outside its list: on another widget of
// the window, or on the drop-down's own arrow, which closes the list rather than keeping it.
TEST_P(SearchableDropdownOutsideClick, ClosesTheListAndShowsTheSelectedNameAgain)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    QStringListModel items({"Albert Einstein", "Marie Curie", "Sun Yat-sen", "U.S. Independence Day"});
    test::WidgetTestWindow window;
    // Above the drop-down: its list drops over what lies below it.
    auto* other = window.Add(new QLineEdit);
    auto* dropdown = window.Add(new SearchableDropdown);
    dropdown->SetItemsSource(&items);
    dropdown->SetSelectedIndex(3);
    ASSERT_TRUE(window.Show());
    dropdown->OpenList();
    QTest::keyClicks(dropdown->TextBox(), QStringLiteral("su"));
    dropdown->PerformSearch();
    ASSERT_TRUE(dropdown->List()->isVisible());
    ASSERT_EQ(dropdown->TextBox()->text().toStdString(), "su");

    auto* arrow = dropdown->findChild<QToolButton*>(QStringLiteral("SearchableDropButton"));
    ASSERT_NE(arrow, nullptr);
    ClickThroughWindow(&window, GetParam().OnOwnArrow ? static_cast<QWidget*>(arrow) : other);

    EXPECT_FALSE(dropdown->List()->isVisible());
    EXPECT_FALSE(dropdown->IsEditing());
    EXPECT_EQ(dropdown->TextBox()->text().toStdString(), "U.S. Independence Day");
    EXPECT_EQ(dropdown->SelectedIndex(), 3);
    // The arrow opens the list again at the next click.
    ClickThroughWindow(&window, arrow);
    EXPECT_TRUE(dropdown->IsEditing());
    dropdown->CloseList();
}

INSTANTIATE_TEST_SUITE_P(Controls, SearchableDropdownOutsideClick,
                         testing::Values(OutsideClickCase{"AnotherWidget", false}, OutsideClickCase{"OwnArrow", true}),
                         [](const testing::TestParamInfo<OutsideClickCase>& info) { return info.param.Name; });

// The open list is as high as the entries it shows: the whole list scrolls past ten rows,
// a search's few matches show without empty rows below them.
TEST_F(SearchableDropdownTest, TheOpenListFitsTheEntriesItShows)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    dropdown->OpenList();
    QListView* list = dropdown->List();
    const int rowHeight = list->visualRect(list->model()->index(0, 0)).height();
    EXPECT_EQ(list->viewport()->height(), SearchableDropdown::MaxListRows * rowHeight);
    QTest::keyClicks(dropdown->TextBox(), QStringLiteral("ma"));
    dropdown->PerformSearch();
    ASSERT_EQ(dropdown->FilteredRows().size(), 2u);
    test::RunPosted();
    EXPECT_EQ(list->viewport()->height(), 2 * rowHeight);
    dropdown->CloseList();
}

// A click into the search text while the list is open keeps the list and the text.
TEST_F(SearchableDropdownTest, AClickIntoTheSearchTextKeepsTheListOpen)
{
    dropdown->OpenList();
    QTest::keyClicks(dropdown->TextBox(), QStringLiteral("ma"));
    ClickThroughWindow(&window, dropdown->TextBox());
    EXPECT_TRUE(dropdown->List()->isVisible());
    EXPECT_TRUE(dropdown->IsEditing());
    EXPECT_EQ(dropdown->TextBox()->text().toStdString(), "ma");
    dropdown->CloseList();
}

// The box a closed searchable drop-down shows, drawn beside a plain drop-down of the same
// width: frame, fill, arrow and text sit and look alike in every state.
enum class LookState { Rest, Hover, Focus, Locked };

struct LookCase {
    const char* Name;
    ThemeVariant Theme;
    LookState State;
};

void PrintTo(const LookCase& look, std::ostream* out)
{
    *out << look.Name;
}

class SearchableDropdownLook : public testing::TestWithParam<LookCase> {};

// A theme for one test; the light one again after it.
class ThemeScope {
public:
    explicit ThemeScope(ThemeVariant variant) { ThemeManager::Instance().Apply(variant); }
    ~ThemeScope() { ThemeManager::Instance().Apply(ThemeVariant::Light); }
    ThemeScope(const ThemeScope&) = delete;
    ThemeScope& operator=(const ThemeScope&) = delete;
};

int Distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The bounds of the pixels in `area` drawn in (or near) `ink`.
QRect InkBounds(const QImage& picture, const QRect& area, const QColor& ink, const QColor& ground)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Distance(picture.pixelColor(x, y), ink) < Distance(ground, ink) / 2)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage Picture(QWidget* box, LookState state, QWidget* window)
{
    switch (state) {
    case LookState::Rest:
    case LookState::Locked:
        break;
    case LookState::Hover:
        QTest::mouseMove(window->windowHandle(), QPoint(1, 1));
        QTest::mouseMove(window->windowHandle(), box->mapTo(window, QPoint(box->width() / 3, box->height() / 2)));
        break;
    case LookState::Focus:
        box->setFocus(Qt::TabFocusReason);
        break;
    }
    test::RunPosted();
    return box->grab().toImage();
}

TEST_P(SearchableDropdownLook, ClosedItLooksLikeThePlainDropdown)
{
    const LookCase& look = GetParam();
    const ThemeScope theme(look.Theme);
    QStringListModel items({"Sun", "Moon"});
    test::WidgetTestWindow window;
    auto* plain = window.Add(new Dropdown);
    auto* searchable = window.Add(new SearchableDropdown);
    // A form names the box after its field.
    searchable->setObjectName(QStringLiteral("NatalRecordSearchableDropdown"));
    auto* elsewhere = window.Add(new QLineEdit);
    plain->SetItemsSource(&items);
    plain->SetText(QStringLiteral("Sun"));
    searchable->SetItemsSource(&items);
    searchable->SetSelectedIndex(0);
    plain->SetIsLocked(look.State == LookState::Locked);
    searchable->SetIsLocked(look.State == LookState::Locked);
    ASSERT_TRUE(window.Show());
    elsewhere->setFocus();
    const QImage expected = Picture(plain, look.State, &window);
    elsewhere->setFocus();
    const QImage actual = Picture(searchable, look.State, &window);
    ASSERT_EQ(actual.size(), expected.size());

    const int w = actual.width();
    const int h = actual.height();
    const struct {
        const char* What;
        QPoint At;
    } samples[] = {{"left frame", {0, h / 2}},        {"left frame, inner pixel", {1, h / 2}},
                   {"top frame", {w / 2, 0}},         {"top frame, inner pixel", {w / 2, 1}},
                   {"bottom frame", {w / 2, h - 1}},  {"right frame", {w - 1, h / 2}},
                   {"fill", {w / 2, h / 2}},          {"fill beside the arrow", {w - 40, 4}}};
    for (const auto& sample : samples)
        EXPECT_LE(Distance(actual.pixelColor(sample.At), expected.pixelColor(sample.At)), 6)
            << sample.What << ": " << actual.pixelColor(sample.At).name().toStdString() << " instead of "
            << expected.pixelColor(sample.At).name().toStdString();

    const QColor ground = expected.pixelColor(w / 2, h / 2);
    const QColor text = ThemeManager::CurrentColor(look.State == LookState::Locked ? ThemeColor::TextFillColorDisabled
                                                                                  : ThemeColor::TextFillColorPrimary);
    const QRect arrowArea(w - 34, 2, 32, h - 4);
    const QRect textArea(2, 2, w / 2, h - 4);
    const QRect expectedArrow = InkBounds(expected, arrowArea, text, ground);
    const QRect actualArrow = InkBounds(actual, arrowArea, text, ground);
    ASSERT_FALSE(expectedArrow.isEmpty());
    ASSERT_FALSE(actualArrow.isEmpty()) << "no arrow drawn";
    EXPECT_LE(std::abs(actualArrow.center().x() - expectedArrow.center().x()), 1);
    EXPECT_LE(std::abs(actualArrow.center().y() - expectedArrow.center().y()), 1);
    EXPECT_LE(std::abs(actualArrow.width() - expectedArrow.width()), 1);
    const QRect expectedText = InkBounds(expected, textArea, text, ground);
    const QRect actualText = InkBounds(actual, textArea, text, ground);
    ASSERT_FALSE(actualText.isEmpty()) << "no text drawn";
    EXPECT_LE(std::abs(actualText.left() - expectedText.left()), 1) << "the text starts elsewhere";
    EXPECT_LE(std::abs(actualText.top() - expectedText.top()), 1) << "the text sits higher or lower";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SearchableDropdownLook,
    testing::Values(LookCase{"Light_Rest", ThemeVariant::Light, LookState::Rest},
                    LookCase{"Light_Hover", ThemeVariant::Light, LookState::Hover},
                    LookCase{"Light_Focus", ThemeVariant::Light, LookState::Focus},
                    LookCase{"Light_Locked", ThemeVariant::Light, LookState::Locked},
                    LookCase{"Dark_Rest", ThemeVariant::Dark, LookState::Rest},
                    LookCase{"Dark_Hover", ThemeVariant::Dark, LookState::Hover},
                    LookCase{"Dark_Focus", ThemeVariant::Dark, LookState::Focus},
                    LookCase{"Dark_Locked", ThemeVariant::Dark, LookState::Locked}),
    [](const testing::TestParamInfo<LookCase>& info) { return info.param.Name; });

// The rows of the open list are as high as a plain drop-down's, their text set in as far.
TEST_F(SearchableDropdownTest, ListRowsAreAsHighAndSetInAsThePlainDropdowns)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    dropdown->SetSelectedIndex(2);
    dropdown->OpenList();
    QListView* list = dropdown->List();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QImage picture = list->viewport()->grab().toImage();
    const double scale = double(picture.width()) / list->viewport()->width();
    for (int row : {0, 1, 2}) {
        const QRect item = list->visualRect(list->model()->index(row, 0));
        EXPECT_EQ(item.height(), 26) << "row " << row;
        const int start = test::InkStart(picture, QRect(item.topLeft() * scale, item.size() * scale));
        EXPECT_GE(start, 10 * scale) << "row " << row;
        EXPECT_LE(start, 13 * scale) << "row " << row;
    }
    dropdown->CloseList();
}

}  // namespace
}  // namespace orbalt
