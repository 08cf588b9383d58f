#include <gtest/gtest.h>

#include <QDir>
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

#include <QStandardItemModel>

namespace orbalt {
namespace {

// Draws every control and dialog as a user sees them. With ORBALT_SCREENSHOT_DIR set the
// pictures are written there as PNG files to be looked at.
void Keep(QWidget& widget, const char* name)
{
    const QPixmap picture = widget.grab();
    EXPECT_FALSE(picture.isNull()) << name;
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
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
    for (std::optional<bool> status : {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
        auto* lamp = new StatusIndicator;
        lamp->SetSize(15);
        lamp->SetStatus(status);
        lamp->SetText(QStringLiteral("Filter script is compiled"));
        layout->addRow(QString(), lamp);
    }
    auto* theme = new ThemeSwitch;
    theme->setChecked(true);
    layout->addRow(QStringLiteral("Theme"), theme);
    QStandardItemModel rows;
    auto table = EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric);
    for (const Body& body : EphemerisBodies::FilterBodies(*table, true, false, false, false, false)) {
        auto* row = new QStandardItem(QString::fromStdString(body.Name()));
        row->setCheckable(true);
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
    QTest::qWait(400);
    Keep(window, "controls");
    if (!qEnvironmentVariableIsEmpty("ORBALT_SCREENSHOT_DIR")) {
        ThemeManager::Instance().Apply(ThemeVariant::Dark);
        QTest::qWait(400);
        Keep(window, "controls-dark");
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        QTest::qWait(400);
        Keep(window, "controls-light");
    }

    MessageDialog question(QStringLiteral("Unsaved Changes"),
                           QStringLiteral("The workspace has unsaved changes. Do you want to save them before closing?"),
                           MessageDialogType::YesNoCancel);
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    Keep(question, "message-question");
    question.close();
    MessageDialog error(QStringLiteral("Error Message"),
                        QStringLiteral("The following error occurred while generating the events:\r\nThe end date is before the start date."),
                        MessageDialogType::Error);
    error.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&error));
    Keep(error, "message-error");
    error.close();
    NameDataEntryDialog name;
    name.SetText(QStringLiteral("Classic Planets"));
    name.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&name));
    Keep(name, "name-entry");
    name.close();
}

}  // namespace
}  // namespace orbalt
