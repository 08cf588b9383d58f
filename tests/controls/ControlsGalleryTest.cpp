/*
 * Shows a set of controls in one window and then three dialogs one after another, and judges from
 * their pixels whether they drew what they should. Each control is cut out of a picture of the
 * whole window, and small helpers then count its colours, count the pixels near one colour or look
 * for a lamp's hue. The window is pictured once the progress indicator has faded in. The theme is
 * switched when pictures are being kept, and it ends on light, so the dialogs that follow are
 * drawn light as well.
 */
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QSet>
#include <QFormLayout>
#include <QLabel>
#include <QStringListModel>

#include "controls/DateBoxPicker.h"
#include "controls/Dialogs/MessageDialog.h"
#include "controls/Dialogs/NameDataEntryDialog.h"
#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/ProgressIndicator.h"
#include "controls/SearchableDropdown.h"
#include "controls/SelectableBodiesListBox.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/StatusIndicator.h"
#include "controls/ThemeSwitch.h"
#include "controls/TimeBoxPicker.h"
#include "controls/WidgetTestWindow.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "support/HangGuard.h"

#include <QStandardItemModel>

namespace orbalt {
namespace {

// Draws every control and dialog as a user sees them. With ORBALT_SCREENSHOT_DIR set the
// pictures are written there as PNG files to be looked at.
void Keep(QWidget& widget, const char* name)
{
    // The grab and its null check run whether or not a folder is set; an unset variable reads as
    // an empty string and writes no file. The name becomes the file's base name, so "controls" is
    // kept as controls.png.
    const QPixmap picture = widget.grab();
    EXPECT_FALSE(picture.isNull()) << name;
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// What the window shows where the part is, with the effects it is drawn through (a grab of
// the part's rectangle alone leaves out a child drawn through a graphics effect).
QImage Drawn(QWidget& window, const QWidget* part)
{
    // mapTo needs the part to be a descendant of the window; it turns the part's own origin into
    // the window's coordinates, where the picture is cut.
    return window.grab().toImage().copy(QRect(part->mapTo(&window, QPoint(0, 0)), part->size()));
}

// The colours of an image, counted up to a few: a part that drew nothing has one.
int Colours(const QImage& image)
{
    QSet<QRgb> colours;
    // Both loops stop at eight colours, which saves scanning the rest of a large picture. Callers
    // compare the result with 1 or 2, so a higher count would tell them nothing more.
    for (int y = 0; y < image.height() && colours.size() < 8; ++y)
        for (int x = 0; x < image.width() && colours.size() < 8; ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Pixels of the image within a small distance of the colour in each channel.
int PixelsNear(const QImage& image, const QColor& colour)
{
    // All three channels must be within 48. Against black, a pixel of 40, 40, 40 counts and one of
    // 40, 40, 60 does not.
    constexpr int Tolerance = 48;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= Tolerance && std::abs(pixel.green() - colour.green()) <= Tolerance &&
                std::abs(pixel.blue() - colour.blue()) <= Tolerance)
                ++count;
        }
    return count;
}

// Whether a pixel of the image is strongly of one hue: green, red or amber.
enum class Hue { Green, Red, Amber };

bool HasHue(const QImage& image, Hue hue)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int r = pixel.red(), g = pixel.green(), b = pixel.blue();
            // The ranges do not overlap, so one pixel never answers for two hues. An amber of 255,
            // 160, 0 is not red, since 255 is not above 160 + 150, and a red of 255, 0, 0 is not
            // amber, since its green is not above 120.
            if ((hue == Hue::Green && g > r + 80 && g > b + 80) || (hue == Hue::Red && r > g + 150 && r > b + 150) ||
                (hue == Hue::Amber && r > 200 && g > 120 && g < 200 && b < 80))
                return true;
        }
    return false;
}

TEST(ControlsGallery, EveryControlDraws)
{
    test::WidgetTestWindow window;
    window.resize(420, 520);
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    auto* date = new DateBoxPicker;
    date->SetDateTime(QDate(1980, 3, 15));
    layout->addRow(QStringLiteral("Start Date"), date);
    // This box is given no date, so the empty state is drawn beside the filled one.
    auto* empty = new DateBoxPicker;
    layout->addRow(QStringLiteral("End Date"), empty);
    auto* time = new TimeBoxPicker;
    layout->addRow(QStringLiteral("Natal Time"), time);
    auto* number = new NumericTextBox;
    number->SetNumber(2.5);
    layout->addRow(QStringLiteral("Orb"), number);
    QStringListModel zodiacs({"Tropical", "Sidereal"});
    auto* dropdown = new Dropdown;
    dropdown->SetItemsSource(&zodiacs);
    dropdown->SetText(QStringLiteral("Tropical"));
    layout->addRow(QStringLiteral("Zodiac System"), dropdown);
    QStringListModel records({"Albert Einstein", "Marie Curie"});
    auto* search = new SearchableDropdown;
    search->SetItemsSource(&records);
    search->SetSelectedIndex(1);
    layout->addRow(QStringLiteral("Natal Record"), search);
    auto* presets = new PresetsFlyoutMenu;
    layout->addRow(QStringLiteral("Presets"), presets);
    auto* progress = new ProgressIndicator;
    progress->SetPercentComplete(42);
    progress->SetIsRunning(true);
    layout->addRow(QStringLiteral("Progress"), progress);
    std::vector<StatusIndicator*> lamps;
    // The order true, false, unset matters: the lamps are checked further down by their index
    // against a list of hues in the same order.
    for (std::optional<bool> status : {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
        auto* lamp = new StatusIndicator;
        lamp->SetSize(15);
        lamp->SetStatus(status);
        lamp->SetText(QStringLiteral("Filter script is compiled"));
        layout->addRow(QString(), lamp);
        lamps.push_back(lamp);
    }
    auto* theme = new ThemeSwitch;
    theme->setChecked(true);
    layout->addRow(QStringLiteral("Theme"), theme);
    QStandardItemModel rows;
    auto table = EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric);
    for (const Body& body : EphemerisBodies::FilterBodies(*table, true, false, false, false, false)) {
        auto* row = new QStandardItem(QString::fromStdString(body.Name()));
        row->setCheckable(true);
        // Rows numbered 0 or 4 start checked and the others unchecked, so the list can show both
        // states.
        row->setCheckState(body.Nbr() == 0 || body.Nbr() == 4 ? Qt::Checked : Qt::Unchecked);
        rows.appendRow(row);
    }
    auto* bodies = new SelectableBodiesListBox;
    bodies->SetItemsSource(&rows);
    bodies->SetHeader(QStringLiteral("Bodies"));
    bodies->setMinimumHeight(200);
    window.Add(form);
    window.Add(bodies);
    ASSERT_TRUE(window.Show());
    test::RunPosted();
    // The progress indicator fades in while it runs: drawn once it has.
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(progress->graphicsEffect());
    // The cast gives null when there is no effect or one of another kind. The wait below reads
    // through this pointer, so the test has to stop here first.
    ASSERT_NE(fade, nullptr);
    test::WaitOrAbort([fade] { return fade->opacity() == 1.0; }, "the progress indicator's fade-in");
    Keep(window, "controls");

    // The status lamps are left out of this list because their hues are checked further down.
    for (QWidget* part : std::initializer_list<QWidget*>{date, empty, time, number, dropdown, search, presets, progress,
                                                         theme, bodies})
        EXPECT_GT(Colours(Drawn(window, part)), 1) << part->metaObject()->className() << " drew nothing";
    // The drop-down draws the name it is given itself (the style hides the combo box's own).
    const QColor text = ThemeManager::CurrentColor(ThemeColor::TextFillColorPrimary);
    // Both counts cover the same area, so whatever else is drawn in the text colour counts in
    // both, and the difference comes from the name. It has to be more than 20 pixels.
    const int withName = PixelsNear(Drawn(window, dropdown), text);
    dropdown->SetText(QString());
    const int withoutName = PixelsNear(Drawn(window, dropdown), text);
    // The name goes back so that the themed pictures further down show it too.
    dropdown->SetText(QStringLiteral("Tropical"));
    EXPECT_GT(withName, withoutName + 20) << "the drop-down's name is not drawn";
    // 42 %: the bar is filled on its left, not on its right.
    const QImage bar = Drawn(window, progress);
    // The samples lie at a tenth and nine tenths of the width, on either side of 42 %. In a bar
    // 200 pixels wide they are at x 20 and 180, while 42 % ends at 84.
    EXPECT_NE(bar.pixel(bar.width() / 10, bar.height() / 2), bar.pixel(bar.width() * 9 / 10, bar.height() / 2))
        << "the bar shows no progress";
    // Green for true, red for false, amber while unknown.
    const Hue hues[] = {Hue::Green, Hue::Red, Hue::Amber};
    for (std::size_t lamp = 0; lamp < lamps.size(); ++lamp) {
        const QImage drawn = Drawn(window, lamps[lamp]->Lamp());
        // Each lamp is tested for all three hues: it must show its own and neither of the others.
        for (Hue hue : hues)
            EXPECT_EQ(HasHue(drawn, hue), hue == hues[lamp]) << "lamp " << lamp << ", hue " << static_cast<int>(hue);
    }

    // The posted events run after each switch, before the picture is taken. Light comes last,
    // which leaves the dialogs below in the theme they have when no pictures are kept.
    if (!qEnvironmentVariableIsEmpty("ORBALT_SCREENSHOT_DIR")) {
        ThemeManager::Instance().Apply(ThemeVariant::Dark);
        test::RunPosted();
        Keep(window, "controls-dark");
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        test::RunPosted();
        Keep(window, "controls-light");
    }

    MessageDialog question(QStringLiteral("Unsaved Changes"),
                           QStringLiteral("The workspace has unsaved changes. Do you want to save them before closing?"),
                           MessageDialogType::YesNoCancel);
    // show() returns at once, where exec() would hold the test until somebody answered the
    // question.
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    Keep(question, "message-question");
    // A background and one more colour are not enough here; the dialog must draw at least three.
    EXPECT_GT(Colours(question.grab().toImage()), 2) << "the question shows no text";
    question.close();
    MessageDialog error(QStringLiteral("Error Message"),
                        QStringLiteral("The following error occurred while generating the events:\r\nThe end date is before the start date."),
                        MessageDialogType::Error);
    error.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&error));
    Keep(error, "message-error");
    EXPECT_GT(Colours(error.grab().toImage()), 2) << "the error shows no text";
    error.close();
    NameDataEntryDialog name;
    // The field is filled before the dialog shows, so its picture holds an entered name.
    name.SetText(QStringLiteral("Classic Planets"));
    name.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&name));
    Keep(name, "name-entry");
    EXPECT_GT(Colours(name.grab().toImage()), 2) << "the name entry shows no text";
    name.close();
}

}  // namespace
}  // namespace orbalt
