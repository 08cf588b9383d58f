#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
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
    EXPECT_LE(dropdown->TextBox()->text().size(), ShownText::Bounded(huge).size());
    EXPECT_TRUE(dropdown->TextBox()->toolTip() == ShownText::Bounded(huge));
    EXPECT_TRUE(dropdown->Text() == huge);
    items.setStringList({QStringLiteral("Sun"), huge});
    dropdown->SetSelectedIndex(1);
    EXPECT_LE(dropdown->TextBox()->text().size(), ShownText::Bounded(huge).size());
    EXPECT_TRUE(dropdown->TextBox()->toolTip() == ShownText::Bounded(huge));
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

// What the user does straight after typing, before the search's pause is over, acts on what
// was typed, never on the list as it stood before the search.
enum class WithinThePause { Down, Return, KeypadEnter, Up, ClickOnTheFirstRow, Tab, Backtab, Escape, ClickElsewhere, OwnArrow };
enum class AfterThePause { PicksTheMatch, ShowsTheMatch, GivesUp };

struct PendingSearchCase {
    const char* Name;
    WithinThePause Action;
    AfterThePause Outcome;
};

void PrintTo(const PendingSearchCase& pending, std::ostream* out)
{
    *out << pending.Name;
}

class SearchableDropdownWithinThePause : public testing::TestWithParam<PendingSearchCase> {};

TEST_P(SearchableDropdownWithinThePause, ActsOnWhatWasTyped)
{
    const PendingSearchCase& pending = GetParam();
    // The first name is the one the whole list shows first: the one a key acting on the list
    // as it stood would take.
    QStringListModel records({"Aiko Tokyo", "Albert Einstein", "Bernd Schneider", "Carl Jung", "Marie Curie"});
    constexpr int Bernd = 2;
    constexpr int Carl = 3;
    test::WidgetTestWindow window;
    auto* before = window.Add(new QLineEdit);
    auto* dropdown = window.Add(new SearchableDropdown);
    auto* after = window.Add(new QLineEdit);
    dropdown->SetItemsSource(&records);
    dropdown->SetSelectedIndex(Carl);
    ASSERT_TRUE(window.Show());
    QSignalSpy picked(dropdown, &SearchableDropdown::SelectedIndexChanged);

    // Typed as the user types: the first letter opens the list, the rest reach the open list.
    dropdown->TextBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dropdown->TextBox(), 'B');
    ASSERT_TRUE(dropdown->IsEditing());
    QListView* list = dropdown->List();
    QTest::keyClicks(list, QStringLiteral("ernd"));
    ASSERT_EQ(dropdown->TextBox()->text().toStdString(), "Bernd");
    ASSERT_TRUE(dropdown->IsSearchPending());
    ASSERT_EQ(dropdown->FilteredRows().size(), 5u) << "searched before the pause";

    auto* arrow = dropdown->findChild<QToolButton*>(QStringLiteral("SearchableDropButton"));
    ASSERT_NE(arrow, nullptr);
    switch (pending.Action) {
    case WithinThePause::Down: QTest::keyClick(list, Qt::Key_Down); break;
    case WithinThePause::Return: QTest::keyClick(list, Qt::Key_Return); break;
    case WithinThePause::KeypadEnter: QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier); break;
    case WithinThePause::Up: QTest::keyClick(list, Qt::Key_Up); break;
    case WithinThePause::ClickOnTheFirstRow: {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        const QPoint firstRow = list->visualRect(list->model()->index(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, firstRow);
        break;
    }
    case WithinThePause::Tab: QTest::keyClick(list, Qt::Key_Tab); break;
    case WithinThePause::Backtab: QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case WithinThePause::Escape: QTest::keyClick(list, Qt::Key_Escape); break;
    // Above the box: the list drops over what lies below it.
    case WithinThePause::ClickElsewhere: ClickThroughWindow(&window, before); break;
    case WithinThePause::OwnArrow: ClickThroughWindow(&window, arrow); break;
    }
    test::RunPosted();

    // Nothing waits for the pause any more: what the user saw is what stays.
    EXPECT_FALSE(dropdown->IsSearchPending());
    switch (pending.Outcome) {
    case AfterThePause::PicksTheMatch:
        ASSERT_EQ(picked.count(), 1);
        EXPECT_EQ(dropdown->SelectedIndex(), Bernd);
        EXPECT_EQ(dropdown->Text().toStdString(), "Bernd Schneider");
        EXPECT_FALSE(dropdown->IsEditing());
        break;
    case AfterThePause::ShowsTheMatch:
        EXPECT_EQ(picked.count(), 0);
        EXPECT_TRUE(dropdown->IsEditing());
        EXPECT_EQ(dropdown->FilteredRows(), std::vector<int>{Bernd});
        EXPECT_EQ(dropdown->TextBox()->text().toStdString(), "Bernd");
        // Down then picks it.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(dropdown->SelectedIndex(), Bernd);
        break;
    case AfterThePause::GivesUp:
        EXPECT_EQ(picked.count(), 0);
        EXPECT_FALSE(dropdown->IsEditing());
        EXPECT_EQ(dropdown->SelectedIndex(), Carl);
        EXPECT_EQ(dropdown->TextBox()->text().toStdString(), "Carl Jung");
        break;
    }
    // Tab moves on from the box, as it does from any field; the rest leave the focus in it
    // (or where the click put it).
    if (pending.Action == WithinThePause::Tab) {
        EXPECT_TRUE(after->hasFocus());
    } else if (pending.Action == WithinThePause::Backtab) {
        EXPECT_TRUE(before->hasFocus());
    } else if (pending.Action != WithinThePause::ClickElsewhere) {
        EXPECT_TRUE(dropdown->TextBox()->hasFocus());
    }
    dropdown->CloseList();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SearchableDropdownWithinThePause,
    testing::Values(PendingSearchCase{"Down", WithinThePause::Down, AfterThePause::PicksTheMatch},
                    PendingSearchCase{"Return", WithinThePause::Return, AfterThePause::PicksTheMatch},
                    PendingSearchCase{"KeypadEnter", WithinThePause::KeypadEnter, AfterThePause::PicksTheMatch},
                    PendingSearchCase{"ClickOnTheFirstRow", WithinThePause::ClickOnTheFirstRow, AfterThePause::PicksTheMatch},
                    PendingSearchCase{"Up", WithinThePause::Up, AfterThePause::ShowsTheMatch},
                    PendingSearchCase{"Tab", WithinThePause::Tab, AfterThePause::GivesUp},
                    PendingSearchCase{"Backtab", WithinThePause::Backtab, AfterThePause::GivesUp},
                    PendingSearchCase{"Escape", WithinThePause::Escape, AfterThePause::GivesUp},
                    PendingSearchCase{"ClickElsewhere", WithinThePause::ClickElsewhere, AfterThePause::GivesUp},
                    PendingSearchCase{"OwnArrow", WithinThePause::OwnArrow, AfterThePause::GivesUp}),
    [](const testing::TestParamInfo<PendingSearchCase>& info) { return info.param.Name; });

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
    EXPECT_EQ(actualText.top(), expectedText.top()) << "the text sits higher or lower";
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

// A record's name longer than the open list is wide, among names enough for the list to
// scroll, in the plain and in the searchable drop-down.
const QString LongName = QStringLiteral("Maximilian Alexander Bartholomew von Hohenzollern-Sigmaringen the Third");

enum class ListKind { Plain, Searchable };

struct ListCase {
    const char* Name;
    ListKind Kind;
};

void PrintTo(const ListCase& listCase, std::ostream* out)
{
    *out << listCase.Name;
}

class LongNameInTheList : public testing::TestWithParam<ListCase> {
protected:
    void SetUp() override
    {
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        if (GetParam().Kind == ListKind::Plain) {
            plain = window.Add(new Dropdown);
            plain->SetItemsSource(&items);
        } else {
            searchable = window.Add(new SearchableDropdown);
            searchable->SetItemsSource(&items);
        }
        ASSERT_TRUE(window.Show());
    }

    void TearDown() override
    {
        if (plain != nullptr)
            plain->hidePopup();
        if (searchable != nullptr)
            searchable->CloseList();
        QToolTip::hideText();
    }

    QAbstractItemView* Open()
    {
        QAbstractItemView* list = nullptr;
        if (plain != nullptr) {
            plain->showPopup();
            list = plain->view();
        } else {
            searchable->OpenList();
            list = searchable->List();
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        test::RunPosted();
        return list;
    }

    test::WidgetTestWindow window;
    QStringListModel items{QStringList{"Albert Einstein", LongName, "Carl Jung", "Frida Kahlo", "Isaac Newton",
                                       "Johannes Kepler", "Marie Curie", "Nikola Tesla", "Pablo Picasso",
                                       "Queen Victoria", "Sun Yat-sen", "Susan Miller"}};
    Dropdown* plain = nullptr;
    SearchableDropdown* searchable = nullptr;
};

// The rightmost column of `area` where a pixel stands out from the area's background
// (sampled just inside its left edge), or -1.
int InkEnd(const QImage& picture, const QRect& area)
{
    const auto lightness = [&picture](int x, int y) { return picture.pixelColor(x, y).lightness(); };
    const QRect inside = area & picture.rect();
    for (int x = inside.right(); x > inside.left() + 3; --x)
        for (int y = inside.top() + 2; y < inside.bottom() - 1; ++y)
            if (std::abs(lightness(x, y) - lightness(inside.left() + 3, y)) > 60)
                return x;
    return -1;
}

// The list never scrolls sideways: every row is as wide as the list, the long name ends its
// ink inside the row's inset (cut short with an ellipsis, not by the list's edge) and reads
// whole in its tooltip, and the last row scrolled to shows whole.
TEST_P(LongNameInTheList, EveryRowShowsWithinTheListsWidth)
{
    QAbstractItemView* list = Open();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const int width = list->viewport()->width();
    for (int row = 0; row < list->model()->rowCount(); ++row)
        EXPECT_LE(list->visualRect(list->model()->index(row, 0)).right(), width - 1) << "row " << row;

    const QModelIndex longRow = list->model()->index(1, 0);
    ASSERT_EQ(longRow.data().toString(), LongName);
    const QImage picture = list->viewport()->grab().toImage();
    const double scale = double(picture.width()) / width;
    const QRect row = list->visualRect(longRow);
    const int inkEnd = InkEnd(picture, QRect(row.topLeft() * scale, row.size() * scale));
    ASSERT_GT(inkEnd, 0);
    EXPECT_LE(inkEnd, (width - 10) * scale) << "the name runs to the list's edge";

    const QPoint at = row.center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), LongName.toStdString());

    const QModelIndex last = list->model()->index(list->model()->rowCount() - 1, 0);
    list->scrollTo(last);
    test::RunPosted();
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(last)))
        << "\"" << last.data().toString().toStdString() << "\" is cut off";
}

INSTANTIATE_TEST_SUITE_P(Controls, LongNameInTheList,
                         testing::Values(ListCase{"Plain", ListKind::Plain},
                                         ListCase{"Searchable", ListKind::Searchable}),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.Name; });

// A search whose only match is the long name shows that row whole, and a click on it picks it.
TEST_F(SearchableDropdownTest, TheOnlyMatchOfALongNameShowsWholeAndAClickPicksIt)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    items.setStringList({"Albert Einstein", LongName, "Susan Miller"});
    QSignalSpy picked(dropdown, &SearchableDropdown::SelectedIndexChanged);
    dropdown->OpenList();
    QTest::keyClicks(dropdown->TextBox(), QStringLiteral("maxim"));
    dropdown->PerformSearch();
    ASSERT_EQ(dropdown->FilteredRows(), std::vector<int>{1});
    QListView* list = dropdown->List();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    test::RunPosted();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QRect row = list->visualRect(list->model()->index(0, 0));
    EXPECT_TRUE(list->viewport()->rect().contains(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(dropdown->SelectedIndex(), 1);
}

// Closed, a name longer than the box is wide ends in "…" as the plain drop-down's does, with
// the whole in the tooltip; the name the box holds stays whole, and a box wide enough shows it.
TEST_F(SearchableDropdownTest, AtRestALongNameEndsInAnEllipsisWithTheWholeInItsTooltip)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    items.setStringList({"Albert Einstein", LongName});
    dropdown->SetSelectedIndex(1);
    test::RunPosted();
    const QString shown = dropdown->TextBox()->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Maximilian"))) << shown.toStdString();
    EXPECT_EQ(dropdown->TextBox()->toolTip(), LongName);
    EXPECT_EQ(dropdown->Text(), LongName);

    dropdown->OpenList();
    EXPECT_EQ(dropdown->TextBox()->text(), QString());
    QTest::keyClick(dropdown->List(), Qt::Key_Escape);
    EXPECT_EQ(dropdown->TextBox()->text(), shown);
    EXPECT_EQ(dropdown->Text(), LongName);

    window.resize(1400, window.height());
    test::RunPosted();
    EXPECT_EQ(dropdown->TextBox()->text(), LongName);
    EXPECT_EQ(dropdown->TextBox()->toolTip(), QString());
}

// Each opening of the list starts at its top, or where the selected name shows; never where
// the last opening was scrolled to.
TEST_F(SearchableDropdownTest, TheListOpensAtItsTopOrAtTheSelectedName)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    QListView* list = dropdown->List();
    dropdown->OpenList();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    dropdown->CloseList();
    dropdown->OpenList();
    test::RunPosted();
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    dropdown->CloseList();

    dropdown->SetSelectedIndex(10);
    dropdown->OpenList();
    test::RunPosted();
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->model()->index(10, 0))));
    list->verticalScrollBar()->setValue(0);
    dropdown->CloseList();
    dropdown->OpenList();
    test::RunPosted();
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->model()->index(10, 0))));
    dropdown->CloseList();
}

// A drop-down whose list a click elsewhere closed, the pointer gone from it, looks at rest:
// not hovered until the pointer comes back.
class ClosedByAClickElsewhere : public testing::TestWithParam<ListCase> {};

TEST_P(ClosedByAClickElsewhere, TheBoxLooksAtRest)
{
    const ThemeScope theme(ThemeVariant::Light);
    QStringListModel items({"Sun", "Moon"});
    test::WidgetTestWindow window;
    auto* elsewhere = window.Add(new QLineEdit);
    QWidget* box = nullptr;
    if (GetParam().Kind == ListKind::Plain) {
        auto* plain = window.Add(new Dropdown);
        plain->SetItemsSource(&items);
        plain->SetText(QStringLiteral("Sun"));
        box = plain;
    } else {
        auto* searchable = window.Add(new SearchableDropdown);
        searchable->SetItemsSource(&items);
        searchable->SetSelectedIndex(0);
        box = searchable;
    }
    ASSERT_TRUE(window.Show());
    elsewhere->setFocus();
    test::RunPosted();
    const QPoint fill(box->width() / 2, box->height() / 2);
    const QColor rest = box->grab().toImage().pixelColor(fill);
    QTest::mouseMove(window.windowHandle(), QPoint(1, 1));
    QTest::mouseMove(window.windowHandle(), box->mapTo(&window, QPoint(box->width() / 3, box->height() / 2)));
    test::RunPosted();
    ASSERT_TRUE(box->underMouse());
    ASSERT_GT(Distance(box->grab().toImage().pixelColor(fill), rest), 6) << "the hover look is the rest look";

    QAbstractItemView* list = nullptr;
    if (auto* plain = qobject_cast<Dropdown*>(box)) {
        plain->showPopup();
        list = plain->view();
    } else {
        static_cast<SearchableDropdown*>(box)->OpenList();
        list = static_cast<SearchableDropdown*>(box)->List();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The pointer goes over the list's rows, then leaves for the other box while the list
    // holds it, and clicks there.
    const QPoint row = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseMove(list->window()->windowHandle(), list->viewport()->mapTo(list->window(), row));
    // Under X the box keeps its hover while its list holds the pointer: the leave the list's
    // grab causes is not passed on. The offscreen platform passes it on; the box is put back
    // as X leaves it.
    box->setAttribute(Qt::WA_UnderMouse);
    QCursor::setPos(elsewhere->mapToGlobal(elsewhere->rect().center()));
    ClickThroughWindow(&window, elsewhere);
    ASSERT_FALSE(QApplication::activePopupWidget() != nullptr) << "the list is still open";

    EXPECT_FALSE(box->underMouse());
    EXPECT_LE(Distance(box->grab().toImage().pixelColor(fill), rest), 6) << "the box still looks hovered";
}

INSTANTIATE_TEST_SUITE_P(Controls, ClosedByAClickElsewhere,
                         testing::Values(ListCase{"Plain", ListKind::Plain},
                                         ListCase{"Searchable", ListKind::Searchable}),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
