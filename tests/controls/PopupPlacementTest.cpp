/*
 * Checks where a popup lands next to its anchor, first as plain arithmetic, then with real
 * controls on a real screen. The geometry tests hand rectangles to PopupPlacement and compare the
 * corner or room it returns, so they show no window. The widget tests show a window, push one
 * control against a screen edge, open its popup and compare the rectangles both really took. That
 * order matters: the anchor has no settled place until the window is shown, and a popup opened
 * before the move would be measured against an old spot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <QToolButton>

#include "controls/DateBoxPicker.h"
#include "controls/PopupPlacement.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/SearchableDropdown.h"
#include "controls/TimeBoxPicker.h"
#include "controls/TimePickerPresenter.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

using Side = PopupPlacement::Side;

// Covers x 0 to 1023 and y 0 to 767: QRect's right() and bottom() name the last pixel inside, so a
// popup whose top plus height is 768 still fits.
const QRect Screen1024(0, 0, 1024, 768);
const QRect SmallScreen(0, 0, 320, 240);
// A second screen right of a first one, with a panel along its top.
const QRect SecondScreen(1920, 30, 1280, 994);

// One row of input and the top-left corner it must give, in screen coordinates throughout. Name
// also becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct GeometryCase {
    const char* Name;
    QRect Available;
    QRect Anchor;
    QSize Popup;
    // The side tried first. The popup may still end up on the opposite one, as BottomEdge does.
    Side Opens;
    QPoint Expected;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const GeometryCase& geometry, std::ostream* out)
{
    *out << geometry.Name;
}

class PopupPlacementGeometry : public testing::TestWithParam<GeometryCase> {};

// Compares the corner with the row's own figure and then checks the screen bounds separately, so a
// row with a wrongly worked out Expected value cannot quietly approve a popup that hangs off the
// screen.
TEST_P(PopupPlacementGeometry, ThePopupOpensByTheOneRule)
{
    const GeometryCase& geometry = GetParam();
    const QPoint at = PopupPlacement::TopLeft(geometry.Anchor, geometry.Popup, geometry.Available, geometry.Opens);
    EXPECT_EQ(at, geometry.Expected) << "at " << at.x() << ", " << at.y();
    const QRect placed(at, geometry.Popup);
    // A popup can lie wholly inside only if it is no larger than the screen in both directions.
    // LargerThanTheScreen, 1200 x 900 on 1024 x 768, takes the other branch, where just the corner
    // has to be inside.
    if (geometry.Popup.width() <= geometry.Available.width() && geometry.Popup.height() <= geometry.Available.height())
        EXPECT_TRUE(geometry.Available.contains(placed)) << "off the screen";
    else
        EXPECT_TRUE(geometry.Available.contains(at)) << "its top-left corner is off the screen";
}

// The vertical limit, worked through: an anchor at y 544, 24 high, puts the popup at 568, and 568
// + 200 = 768 just fits; one pixel lower it would need 769, so it goes above, at 545 - 200 = 345.
// Where neither side has room the position is clamped: with the anchor at y 200 there are 200
// pixels above and 544 below, so a popup 600 high starts from 224 and is pulled up to 768 - 600 =
// 168.
INSTANTIATE_TEST_SUITE_P(
    Controls, PopupPlacementGeometry,
    testing::Values(
        // Below the anchor, lined up with its left.
        GeometryCase{"Middle", Screen1024, {100, 100, 200, 24}, {300, 200}, Side::Below, {100, 124}},
        GeometryCase{"TopLeftCorner", Screen1024, {0, 0, 100, 24}, {300, 200}, Side::Below, {0, 24}},
        GeometryCase{"JustFitsBelow", Screen1024, {100, 544, 200, 24}, {300, 200}, Side::Below, {100, 568}},
        // Above where the screen ends below.
        GeometryCase{"OnePixelShortBelow", Screen1024, {100, 545, 200, 24}, {300, 200}, Side::Below, {100, 345}},
        GeometryCase{"BottomEdge", Screen1024, {100, 744, 200, 24}, {300, 200}, Side::Below, {100, 544}},
        GeometryCase{"BottomLeftCorner", Screen1024, {0, 744, 100, 24}, {300, 200}, Side::Below, {0, 544}},
        // Lined up with the anchor's right where the screen ends on the right.
        GeometryCase{"RightEdge", Screen1024, {924, 100, 100, 24}, {300, 200}, Side::Below, {724, 124}},
        GeometryCase{"TopRightCorner", Screen1024, {924, 0, 100, 24}, {300, 200}, Side::Below, {724, 24}},
        GeometryCase{"BottomRightCorner", Screen1024, {924, 744, 100, 24}, {300, 200}, Side::Below, {724, 544}},
        // An anchor partly off the screen: the popup is pushed back onto it.
        GeometryCase{"AnchorPastTheRightEdge", Screen1024, {950, 100, 200, 24}, {300, 200}, Side::Below, {724, 124}},
        GeometryCase{"AnchorPastTheLeftEdge", Screen1024, {-50, 100, 100, 24}, {300, 200}, Side::Below, {0, 124}},
        GeometryCase{"AnchorPastTheBottomEdge", Screen1024, {100, 760, 200, 24}, {300, 200}, Side::Below, {100, 560}},
        // Larger than the room on both sides: the side with more room, within the screen.
        GeometryCase{"TallerThanBothRoomsMoreAbove", Screen1024, {100, 500, 200, 24}, {300, 600}, Side::Below, {100, 0}},
        GeometryCase{"TallerThanBothRoomsMoreBelow", Screen1024, {100, 200, 200, 24}, {300, 600}, Side::Below, {100, 168}},
        GeometryCase{"WiderThanBothSides", Screen1024, {400, 100, 200, 24}, {1000, 200}, Side::Below, {0, 124}},
        // Larger than the screen: its top-left corner stays on it.
        GeometryCase{"LargerThanTheScreen", Screen1024, {400, 300, 200, 24}, {1200, 900}, Side::Below, {0, 0}},
        GeometryCase{"SmallScreen", SmallScreen, {200, 200, 100, 24}, {180, 150}, Side::Below, {120, 50}},
        GeometryCase{"SmallScreenTallPopup", SmallScreen, {20, 100, 100, 24}, {180, 230}, Side::Below, {20, 10}},
        GeometryCase{"SecondScreenBottomRight", SecondScreen, {3100, 990, 100, 24}, {300, 200}, Side::Below, {2900, 790}},
        GeometryCase{"SecondScreenTopLeft", SecondScreen, {1920, 30, 100, 24}, {300, 200}, Side::Below, {1920, 54}},
        // Sideways: on the anchor's right, tops level; on its left where the screen ends on
        // the right; bottoms level where it ends below.
        GeometryCase{"SidewaysMiddle", Screen1024, {100, 100, 18, 24}, {200, 300}, Side::Right, {118, 100}},
        GeometryCase{"SidewaysRightEdge", Screen1024, {1000, 100, 18, 24}, {200, 300}, Side::Right, {800, 100}},
        GeometryCase{"SidewaysBottomEdge", Screen1024, {100, 740, 18, 24}, {200, 300}, Side::Right, {118, 464}},
        GeometryCase{"SidewaysBottomRightCorner", Screen1024, {1000, 740, 18, 24}, {200, 300}, Side::Right, {800, 464}},
        GeometryCase{"SidewaysTopRightCorner", Screen1024, {1006, 0, 18, 24}, {200, 300}, Side::Right, {806, 0}},
        GeometryCase{"SidewaysWiderThanBothSides", SmallScreen, {150, 50, 18, 24}, {200, 100}, Side::Right, {120, 50}}),
    [](const testing::TestParamInfo<GeometryCase>& info) { return info.param.Name; });

// The room a list may take: the larger of the two sides.
TEST(PopupPlacementRoom, TheLargerSideOfTheAnchor)
{
    // 700 pixels lie above the anchor and 768 - 724 = 44 below it.
    EXPECT_EQ(PopupPlacement::LargerRoom({100, 700, 200, 24}, Screen1024), 700);
    // Here the lower side wins: 768 - (10 + 24) = 734 against 10 above.
    EXPECT_EQ(PopupPlacement::LargerRoom({100, 10, 200, 24}, Screen1024), 734);
    // With Side::Right the widths count instead: 1000 on the left against 1024 - 1018 = 6 on the
    // right.
    EXPECT_EQ(PopupPlacement::LargerRoom({1000, 10, 18, 24}, Screen1024, Side::Right), 1000);
}

// Each popup of the controls, its anchor at an edge of the screen: it opens whole on the
// screen, beside its anchor and not over it.
enum class PopupKind { Clock, Calendar, SearchList, PresetsMenu };
// Bottom and Right pin one direction to the edge and keep the other 100 pixels in from the left or
// top, so that just one side runs out of room. BottomRight pins both.
enum class ScreenEdge { Bottom, Right, BottomRight };

struct EdgeCase {
    const char* Name;
    PopupKind Kind;
    ScreenEdge Edge;
};

void PrintTo(const EdgeCase& edge, std::ostream* out)
{
    *out << edge.Name;
}

// The window is a fixture member, so it outlives the test body, and TearDown still finds it and
// its controls alive when it closes the popup.
class PopupAtTheScreensEdge : public testing::TestWithParam<EdgeCase> {
protected:
    // Runs even when an ASSERT has left the body early, so a popup left open by a failing case
    // does not grab the input of the next one.
    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        test::RunPosted();
    }

    // Moves the window so that `anchor` touches the screen's edge (or corner), until it does
    // (the window system may take its time, and the layout settle meanwhile).
    bool MoveAnchorToTheEdge(QWidget& anchor)
    {
        // The available geometry leaves out panels and docks, which is the area the popup is later
        // checked against.
        const QRect screen = window.screen()->availableGeometry();
        const ScreenEdge edge = GetParam().Edge;
        // Each poll measures the anchor anew and moves the window by what is still missing. A move
        // is never taken as done: only a later poll that finds both differences at zero ends the
        // wait, and a timeout gives false.
        return QTest::qWaitFor([&] {
            const QRect at = PopupPlacement::GlobalRect(anchor);
            // On a screen ending at x 1023, an anchor whose last column is 300 gives dx = 723. For
            // Bottom the anchor's left goes to 100 pixels from the screen's left instead.
            const int dx = edge == ScreenEdge::Bottom ? screen.left() + 100 - at.left() : screen.right() - at.right();
            const int dy = edge == ScreenEdge::Right ? screen.top() + 100 - at.top() : screen.bottom() - at.bottom();
            if (dx == 0 && dy == 0)
                return true;
            window.move(window.pos() + QPoint(dx, dy));
            return false;
        });
    }

    test::WidgetTestWindow window;
};

// The switch only builds the control and notes how to open it. Showing, moving, opening and
// measuring are then the same code for all four kinds.
TEST_P(PopupAtTheScreensEdge, OpensWholeOnTheScreenBesideItsAnchor)
{
    QStringListModel names({"Aiko Tokyo", "Albert Einstein", "Bernd Schneider", "Carl Jung", "Frida Kahlo",
                            "Isaac Newton", "Johannes Kepler", "Marie Curie", "Nikola Tesla", "Pablo Picasso",
                            "Queen Victoria", "Sun Yat-sen"});
    // The model takes ownership of the items appended to it, so they need no deleting here.
    QStandardItemModel presets;
    for (const char* name : {"Classic", "Modern", "Hellenistic"})
        presets.appendRow(new QStandardItem(QString::fromLatin1(name)));

    // Every case of the switch must set both of these: the anchor is dereferenced before the move,
    // and an empty function would throw when called.
    QWidget* anchor = nullptr;
    std::function<QWidget*()> open;
    switch (GetParam().Kind) {
    case PopupKind::Clock: {
        auto* picker = window.Add(new TimeBoxPicker);
        // The clock belongs to the button inside the picker, so the button is what gets pushed to
        // the edge and must stay uncovered.
        anchor = picker->FlyoutButton();
        open = [picker]() -> QWidget* {
            picker->OpenFlyout();
            // The presenter sits inside the popup, so window() climbs to the top-level widget
            // whose geometry is in screen coordinates. It is asked for after opening, and null
            // falls to the assertion below.
            return picker->Presenter() != nullptr ? picker->Presenter()->window() : nullptr;
        };
        break;
    }
    case PopupKind::Calendar: {
        auto* picker = window.Add(new DateBoxPicker);
        // Unlike the clock, the calendar is measured against the whole box.
        anchor = picker;
        open = [picker]() -> QWidget* {
            picker->OpenCalendar();
            return picker->Calendar() != nullptr ? picker->Calendar()->window() : nullptr;
        };
        break;
    }
    case PopupKind::SearchList: {
        auto* dropdown = window.Add(new SearchableDropdown);
        dropdown->SetItemsSource(&names);
        anchor = dropdown;
        open = [dropdown]() -> QWidget* {
            dropdown->OpenList();
            // The list is taken as the popup itself, with no window() step. The last check of the
            // test holds it to that.
            return dropdown->List();
        };
        break;
    }
    case PopupKind::PresetsMenu: {
        auto* flyout = window.Add(new PresetsFlyoutMenu);
        flyout->SetItemsSource(&presets);
        anchor = flyout->Button();
        open = [flyout]() -> QWidget* {
            flyout->OpenMenu();
            return flyout->Menu();
        };
        break;
    }
    }
    window.Add(new QLineEdit);
    // The rest of the window's height goes to nothing: each control as high as in a form.
    window.Add(new QWidget)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Both steps are assertions because the checks below mean nothing if the window is not up or
    // the anchor is not at the edge.
    ASSERT_TRUE(window.Show());
    ASSERT_TRUE(MoveAnchorToTheEdge(*anchor));

    QWidget* popup = open();
    ASSERT_NE(popup, nullptr);
    // A popup's geometry can still change until the window system has shown it, so the rectangles
    // are read only after this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    test::RunPosted();
    const QRect screen = window.screen()->availableGeometry();
    const QRect opened = popup->geometry();
    // Read again after opening, so the comparison uses the anchor's place at that time and not the
    // one it was moved to.
    const QRect at = PopupPlacement::GlobalRect(*anchor);
    EXPECT_TRUE(screen.contains(opened)) << "opened at " << opened.x() << ", " << opened.y() << ", " << opened.width()
                                         << " x " << opened.height() << " on a screen of " << screen.width() << " x "
                                         << screen.height();
    // Rectangles that merely touch do not intersect: an anchor ending at row 123 and a popup
    // starting at 124 pass.
    EXPECT_FALSE(opened.intersects(at)) << "over its anchor";
    // The popup has the keyboard only where it shows.
    EXPECT_EQ(QApplication::activePopupWidget(), popup);
}

// Four kinds by three edges, written out as twelve rows. A new kind needs its own case in the
// switch as well as three rows here.
INSTANTIATE_TEST_SUITE_P(
    Controls, PopupAtTheScreensEdge,
    testing::Values(EdgeCase{"Clock_Bottom", PopupKind::Clock, ScreenEdge::Bottom},
                    EdgeCase{"Clock_Right", PopupKind::Clock, ScreenEdge::Right},
                    EdgeCase{"Clock_BottomRight", PopupKind::Clock, ScreenEdge::BottomRight},
                    EdgeCase{"Calendar_Bottom", PopupKind::Calendar, ScreenEdge::Bottom},
                    EdgeCase{"Calendar_Right", PopupKind::Calendar, ScreenEdge::Right},
                    EdgeCase{"Calendar_BottomRight", PopupKind::Calendar, ScreenEdge::BottomRight},
                    EdgeCase{"SearchList_Bottom", PopupKind::SearchList, ScreenEdge::Bottom},
                    EdgeCase{"SearchList_Right", PopupKind::SearchList, ScreenEdge::Right},
                    EdgeCase{"SearchList_BottomRight", PopupKind::SearchList, ScreenEdge::BottomRight},
                    EdgeCase{"PresetsMenu_Bottom", PopupKind::PresetsMenu, ScreenEdge::Bottom},
                    EdgeCase{"PresetsMenu_Right", PopupKind::PresetsMenu, ScreenEdge::Right},
                    EdgeCase{"PresetsMenu_BottomRight", PopupKind::PresetsMenu, ScreenEdge::BottomRight}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
