/*
 * Renders styled controls to images and compares chosen pixels with the theme's colour table, so a
 * broken style rule shows up as a wrong colour. The parameterised tests run once in light and once
 * in dark, with the fixture applying the variant to the shared ThemeManager before the body builds
 * its widgets. A check maps a point of a control into the grabbed image, reads the pixel there and
 * compares it through Near, with Over working out colours that are drawn partly transparent. The
 * last test changes the theme under an open window instead.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "StyleSample.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {
namespace {

using enum ThemeColor;

// Pixels are compared with a little room for the rounding of blended colours.
::testing::AssertionResult Near(QRgb actual, QColor expected)
{
    const QColor a = QColor::fromRgb(actual);
    // The room is two steps per channel: an expected 200 accepts 198 to 202 and refuses 203. Alpha
    // takes no part, since fromRgb drops it from the pixel and the expected colour's alpha is not
    // read.
    if (std::abs(a.red() - expected.red()) <= 2 && std::abs(a.green() - expected.green()) <= 2
        && std::abs(a.blue() - expected.blue()) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.name().toStdString() << " is not " << expected.name().toStdString();
}

QColor Over(const QColor& top, double opacity, const QColor& bottom)
{
    // A linear mix per channel: 200 at 0.9 over 100 gives 190. The top colour's own alpha is
    // ignored, so the opacity argument must carry the whole transparency.
    return QColor::fromRgbF(static_cast<float>(top.redF() * opacity + bottom.redF() * (1 - opacity)),
        static_cast<float>(top.greenF() * opacity + bottom.greenF() * (1 - opacity)),
        static_cast<float>(top.blueF() * opacity + bottom.blueF() * (1 - opacity)));
}

// Saves the samples where the caller asks for them (ORBALT_STYLE_SAMPLES=<folder>).
void Save(const QImage& image, const QString& name)
{
    const QByteArray folder = qgetenv("ORBALT_STYLE_SAMPLES");
    // Unset and empty count alike, so an ordinary run writes no images.
    if (folder.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    image.save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
}

class StyleScreenshotTest : public testing::TestWithParam<ThemeVariant> {
protected:
    void SetUp() override { ThemeManager::Instance().Apply(GetParam()); }
    // The manager outlives the test, so without this reset the dark run would leave its theme to
    // whichever test comes next.
    void TearDown() override { ThemeManager::Instance().Apply(ThemeVariant::Light); }

    // Reads the table by the test's parameter and not through the manager, so a theme that failed
    // to apply shows up as a mismatch.
    QColor Theme(ThemeColor color) const { return ThemeColorValue(color, GetParam()); }
    // Goes into the file names, so the dark run does not overwrite the light run's images.
    QString Suffix() const { return GetParam() == ThemeVariant::Light ? QStringLiteral("light") : QStringLiteral("dark"); }
};

TEST_P(StyleScreenshotTest, SampleControlsShowTheirThemeColours)
{
    test::StyleSample sample;
    sample.ShowUnfocused();
    const QImage image = sample.grab().toImage();
    Save(image, QStringLiteral("controls-%1.png").arg(Suffix()));
    // Widget coordinates are used directly as image pixels, which holds at a device pixel ratio of
    // 1; at 2 the grabbed image would be twice as large and the points would miss.
    const auto at = [&](QWidget* widget, QPoint point) { return image.pixel(widget->mapTo(&sample, point)); };

    EXPECT_TRUE(Near(at(sample.Background, {20, 20}), Theme(SolidBackgroundFillColorBase)));

    // Buttons: the fill above the caption.
    QAbstractButton* regular = sample.RegularButton;
    EXPECT_EQ(regular->size(), QSize(ControlSizes::RegularButtonWidth, ControlSizes::RegularButtonHeight));
    EXPECT_TRUE(Near(at(regular, {regular->width() / 2, 3}), Theme(ControlFillColorDefault)));
    EXPECT_TRUE(Near(at(sample.RunButton, {sample.RunButton->width() / 2, 3}), Theme(SystemAccentBackgroundColor)));
    // A disabled button shows the disabled fill, drawn at 0.9 over the window.
    EXPECT_TRUE(Near(at(sample.DisabledButton, {sample.DisabledButton->width() / 2, 3}),
        Over(Theme(ControlFillColorDisabled), 0.9, Theme(SolidBackgroundFillColorBase))));
    EXPECT_EQ(sample.ToolbarButton->size(), QSize(28, 28));
    EXPECT_TRUE(Near(at(sample.ToolbarButton, {4, 4}), Theme(ControlFillColorDefault)));

    // The text box: 24 high, framed in the default stroke.
    EXPECT_EQ(sample.TextBox->height(), ControlSizes::DataEntryControlHeight);
    // Column 0 is the frame itself, while the point near the right end in the next check is
    // already inside it, on the fill.
    EXPECT_TRUE(Near(at(sample.TextBox, {0, 12}), Theme(ControlStrokeColorDefault)));
    EXPECT_TRUE(Near(at(sample.TextBox, {sample.TextBox->width() - 4, 12}), Theme(ControlFillColorDefault)));

    // The selected tab is marked by the accent under it, the others by nothing.
    QTabBar* tabs = sample.Tabs->tabBar();
    const QRect selected = tabs->tabRect(0);
    const QRect other = tabs->tabRect(1);
    EXPECT_EQ(selected.height(), ControlSizes::TabItemHeight);
    // QRect::bottom() is the last row inside the rectangle, so a tab 30 high from row 0 has bottom
    // 29 and is read at row 28. The accent line has to cover that row.
    EXPECT_TRUE(Near(at(tabs, {selected.center().x(), selected.bottom() - 1}), Theme(SystemAccentColor)));
    EXPECT_TRUE(Near(at(tabs, {other.center().x(), other.bottom() - 1}), Theme(SolidBackgroundFillColorBase)));

    // A checked box is filled with the light accent.
    QCheckBox* box = sample.CheckedBox;
    QStyleOptionButton option;
    option.initFrom(box);
    // The style is asked where it draws the indicator, so the check follows a change of margins or
    // box size; three pixels in from the corner gets past the border.
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    EXPECT_TRUE(Near(at(box, indicator.topLeft() + QPoint(3, 3)), Theme(SystemAccentColorLight2)));

    // The selected grid row: the accent at 60 % over the grid.
    QTableWidget* grid = sample.Grid;
    // visualRect answers in viewport coordinates, so the points below are mapped from the
    // viewport; mapped from the grid they would be off by the header's height.
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    EXPECT_EQ(grid->rowHeight(1), ControlSizes::DataGridRowHeight);
    EXPECT_EQ(grid->horizontalHeader()->height(), ControlSizes::DataGridHeaderHeight);
    EXPECT_TRUE(Near(at(grid->viewport(), {cell.right() - 3, cell.center().y()}),
        Over(Theme(SystemAccentColorLight2), 0.6, Theme(ControlFillColorSecondary))));
    const QRect plain = grid->visualRect(grid->model()->index(2, 0));
    EXPECT_TRUE(Near(at(grid->viewport(), {plain.right() - 3, plain.center().y()}), Theme(ControlFillColorSecondary)));
}

TEST_P(StyleScreenshotTest, MenusAndIconsFollowTheTheme)
{
    QWidget host;
    QMenu* menu = test::StyleSample::BuildMenu(&host);
    // The menu is grabbed without being shown, so the polishing and sizing that a show would bring
    // are asked for here. The point read below depends on the final width and height.
    menu->ensurePolished();
    menu->adjustSize();
    const QImage menuImage = menu->grab().toImage();
    Save(menuImage, QStringLiteral("menu-%1.png").arg(Suffix()));
    EXPECT_TRUE(Near(menuImage.pixel(menuImage.width() - 3, menuImage.height() / 2), Theme(MenuFlyoutPresenterBackground)));

    // The sheet gets no parent to delete it, so the test owns it. It is drawn and saved for the
    // eye, with no pixel checked.
    std::unique_ptr<QWidget> icons(test::StyleSample::BuildIconSheet());
    icons->show();
    QApplication::processEvents();
    Save(icons->grab().toImage(), QStringLiteral("icons-%1.png").arg(Suffix()));
}

// Hover, press and keyboard focus, each shown by its own look.
TEST_P(StyleScreenshotTest, StatesShowTheirLooks)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    const auto button = [&](const char* classes, const char* text) {
        auto* widget = new QPushButton(QString::fromLatin1(text));
        StyleClass::Set(widget, QString::fromLatin1(classes));
        // The layout belongs to the window, so adding the button also makes the window its parent
        // and owner.
        layout->addWidget(widget);
        return widget;
    };
    QPushButton* hovered = button("regularButton", "Hovered");
    QPushButton* pressed = button("regularButton", "Pressed");
    QPushButton* hoveredRun = button("runButton", "Run");
    auto* field = new QLineEdit(QStringLiteral("Focused"));
    StyleClass::Set(field, QStringLiteral("regularTextBox"));
    layout->addWidget(field);
    auto* combo = new QComboBox;
    combo->addItem(QStringLiteral("Hovered"));
    StyleClass::Set(combo, QStringLiteral("regularComboBox"));
    layout->addWidget(combo);
    window.show();
    window.activateWindow();
    // Focus depends on the window being active, so the test stops here rather than report wrong
    // colours further down.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Gives the pressed look without the mouse, which stays free to hover another control in the
    // same image.
    pressed->setDown(true);
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    // Brings the mouse over the given widget and grabs the whole window. There is one pointer, so
    // each hover look needs a grab of its own. After 30 seconds without success the failure is
    // recorded, but the image is still taken and the pixel checks go on.
    const auto grabbed = [&](QWidget* under) {
        // A busy machine can lose the enter that follows a synthetic move, so the
        // move is made again, a pixel apart each time, until the widget has the mouse.
        int nudge = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            if (under->underMouse())
                return true;
            // The offset alternates between 0 and 1, so a repeated move has a new position and is
            // not dropped as no movement.
            QTest::mouseMove(under, under->rect().center() + QPoint(nudge++ % 2, 0));
            return under->underMouse();
        }, 30000));
        // Lets repaints that the enter event has queued run before the grab.
        QApplication::processEvents();
        return window.grab().toImage();
    };
    const auto at = [&](const QImage& image, QWidget* widget, QPoint point) {
        return image.pixel(widget->mapTo(&window, point));
    };

    // One image serves three looks: the first button is hovered, the second held down and the
    // field focused.
    const QImage image = grabbed(hovered);
    Save(image, QStringLiteral("states-%1.png").arg(Suffix()));
    EXPECT_TRUE(Near(at(image, hovered, {hovered->width() / 2, 3}), Theme(ControlFillColorSecondary)));
    EXPECT_TRUE(Near(at(image, pressed, {pressed->width() / 2, 4}), Theme(ControlFillColorTertiary)));
    // Column 1 is read, so the accent must reach the second pixel column of the focused field.
    EXPECT_TRUE(Near(at(image, field, {1, 12}), Theme(SystemAccentColor)));
    EXPECT_TRUE(Near(at(image, field, {field->width() - 5, 12}), Theme(ControlFillColorSecondary)));
    const QImage run = grabbed(hoveredRun);
    EXPECT_TRUE(Near(at(run, hoveredRun, {hoveredRun->width() / 2, 3}), Theme(SystemAccentBackgroundColorLight1)));
    const QImage box = grabbed(combo);
    EXPECT_TRUE(Near(at(box, combo, {combo->width() / 2, 2}), Theme(ControlFillColorSecondary)));
}

// The generator ends the test names in Light or Dark instead of an index; GoogleTest needs these
// names to be unique.
INSTANTIATE_TEST_SUITE_P(Themes, StyleScreenshotTest, testing::Values(ThemeVariant::Light, ThemeVariant::Dark),
    [](const testing::TestParamInfo<ThemeVariant>& info) {
        return std::string(info.param == ThemeVariant::Light ? "Light" : "Dark");
    });

// Switching the theme at run time repaints the open window in the other theme's colours.
TEST(ThemeSwitchTest, AnOpenWindowTakesTheOtherThemesColours)
{
    ThemeManager& themes = ThemeManager::Instance();
    // Applied before the spy exists, so a signal from this call cannot upset the count of one
    // below.
    themes.Apply(ThemeVariant::Light);
    test::StyleSample sample;
    sample.ShowUnfocused();
    QSignalSpy changed(&themes, &ThemeManager::ThemeChanged);
    // Grabs the window afresh on each call, so the same point can be compared before and after the
    // switch.
    const auto fill = [&] {
        return sample.grab().toImage().pixel(sample.RegularButton->mapTo(&sample, QPoint(sample.RegularButton->width() / 2, 3)));
    };
    EXPECT_TRUE(Near(fill(), ThemeColorValue(ControlFillColorDefault, ThemeVariant::Light)));
    themes.Apply(ThemeVariant::Dark);
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<ThemeVariant>(), ThemeVariant::Dark);
    EXPECT_EQ(ThemeManager::CurrentVariant(), ThemeVariant::Dark);
    EXPECT_TRUE(Near(fill(), ThemeColorValue(ControlFillColorDefault, ThemeVariant::Dark)));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), ThemeColorValue(SolidBackgroundFillColorBase, ThemeVariant::Dark));
    // The checks above are all EXPECT, so a failed one still lets the test get here and put light
    // back.
    themes.Apply(ThemeVariant::Light);
}

}  // namespace
}  // namespace orbalt
