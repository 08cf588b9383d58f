/*
 * Drives the application through its main window and view models, with file dialogs answered in
 * advance, and checks a study's events against outside values. RunFor2024 fills a study's event
 * table and blocks until it is done; HasPhaseAt then searches that table for known instants, and
 * CsvFields takes the exported lines apart so they can be compared with the grid's cells. The
 * steps of the test depend on their order: the file it saves is the one it reopens, and the second
 * run supplies the rows it exports.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "Views/MainWindow/MainWindow.h"
#include "app/AppTestSupport.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/HangGuard.h"
#include "workspace/MainViewModel.h"
#include "viewmodels/GeneratorStudyViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {
namespace {

// Holds no year: HasPhaseAt puts 2024 in, so the tables and RunFor2024 must stay on the same year.
struct Instant {
    int Month, Day, Hour, Minute;
};

// The new and full moons of 2024 as the U.S. Naval Observatory publishes them, in UTC.
constexpr Instant kNewMoons[] = {{1, 11, 11, 57}, {2, 9, 22, 59}, {3, 10, 9, 0},  {4, 8, 18, 21}, {5, 8, 3, 22},
                                 {6, 6, 12, 38},  {7, 5, 22, 57}, {8, 4, 11, 13}, {9, 3, 1, 55},  {10, 2, 18, 49},
                                 {11, 1, 12, 47}, {12, 1, 6, 21}, {12, 30, 22, 27}};
// Twelve entries against thirteen new moons, since new moons fall on both 11 January and 30
// December.
constexpr Instant kFullMoons[] = {{1, 25, 17, 54}, {2, 24, 12, 30}, {3, 25, 7, 0},   {4, 23, 23, 49},
                                  {5, 23, 13, 53}, {6, 22, 1, 8},   {7, 21, 10, 17}, {8, 19, 18, 26},
                                  {9, 18, 2, 34},  {10, 17, 11, 26}, {11, 15, 21, 28}, {12, 15, 9, 2}};

// The study's event of that phase within two minutes of the published instant.
bool HasPhaseAt(const EventsTableModel& events, const std::string& phase, const Instant& at)
{
    // Julian days count in days, so the difference times 1440 is in minutes: 0.001 day is 1.44
    // minutes and passes, 0.0015 day is 2.16 and does not.
    const double published = DateTimeUTC::UtcToJulianDayNbr(2024, at.Month, at.Day, at.Hour, at.Minute, 0.0);
    for (const auto& event : events.Events())
        if (event->EventDescription().find(phase) != std::string::npos &&
            std::abs(event->DateTimeUtc().JulianDayNbr() - published) * 1440.0 <= 2.0)
            return true;
    return false;
}

// The fields of one CSV line: commas split them, except inside quotes, where "" is a quote.
QStringList CsvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line[at];
        // Must come before the plain quote test, which would otherwise close the field at the
        // first of two quotes. The length check keeps a quote that ends the line from reading past
        // it. So "a ""b"", c" in quotes yields the single field a "b", c.
        if (quoted && c == QLatin1Char('"') && at + 1 < line.size() && line[at + 1] == QLatin1Char('"')) {
            field += c;
            ++at;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // No comma follows the last field, so it is added here; an empty line gives one empty field,
    // and "a," gives two.
    fields << field;
    return fields;
}

// Ends on 1 January 2025 so that the new moon of 30 December lies inside the range. Returns only
// once the run is over, so callers can read the events at once.
GeneratorStudyViewModel* RunFor2024(GeneratorStudyViewModel* study)
{
    study->SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1));
    study->SetEndDateTime(LocalDateTime::FromFields(2025, 1, 1));
    study->GenerateEventsCmd()->Execute({});
    test::WaitOrAbort([study] { return study->IsRunComplete() && !study->IsRunning(); }, "the run's end");
    return study;
}

// A new user's first session: start with an empty data folder, make a Lunar Phases study, run
// it for 2024, save, reopen, and export the events.
TEST(NewUserTest, RunsSavesReopensAndExportsALunarPhasesStudy)
{
    test::AppSandbox sandbox;
    AppOptions options = sandbox.Options();
    options.StartWorkerPool = nullptr;  // the real ephemeris workers
    options.ProcessorCount = 2;
    AppWindows windows = sandbox.Windows();
    windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
    App app(options, std::move(windows));
    ASSERT_FALSE(app.Start().has_value());
    test::AppSandbox::WaitForInitialization(app);
    auto* window = qobject_cast<MainWindow*>(app.MainWindow());
    ASSERT_NE(window, nullptr);
    MainViewModel& main = *app.MainViewModel();

    window->findChild<QAction*>(QStringLiteral("LunarPhasesMenuItem"))->trigger();
    auto* study = qobject_cast<GeneratorStudyViewModel*>(main.WorkspaceViewModel()->SelectedStudyViewModel());
    ASSERT_NE(study, nullptr);
    RunFor2024(study);
    for (const Instant& at : kNewMoons)
        EXPECT_TRUE(HasPhaseAt(*study->Events(), "New Moon", at)) << at.Month << "/" << at.Day;
    for (const Instant& at : kFullMoons)
        EXPECT_TRUE(HasPhaseAt(*study->Events(), "Full Moon", at)) << at.Month << "/" << at.Day;

    const QString path = QDir(sandbox.Root.path()).filePath(QStringLiteral("Moon.orbalt"));
    // The answer is set before the command runs, because waitFor returns only when the command has
    // finished.
    sandbox.Dialogs->ChooseSaveFile(path);
    QCoro::waitFor(main.ExecuteSaveWorkspaceAsCmd());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(window->windowTitle(), "Orbalt - Moon");
    EXPECT_FALSE(main.WorkspaceViewModel()->IsDirty());

    sandbox.Dialogs->ChooseOpenFile(path);
    // A new workspace comes between saving and opening, and from here on the test uses only the
    // reopened study, not the first pointer.
    QCoro::waitFor(main.ExecuteNewWorkspaceCmd());
    QCoro::waitFor(main.ExecuteOpenWorkspaceCmd());
    ASSERT_EQ(main.WorkspaceViewModel()->StudyViewModels().size(), 1);
    auto* reopened = qobject_cast<GeneratorStudyViewModel*>(main.WorkspaceViewModel()->StudyViewModels().at(0).get());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Name(), "Lunar Phases");
    EXPECT_EQ(reopened->StartDateTime(), LocalDateTime::FromFields(2024, 1, 1));
    main.WorkspaceViewModel()->SetSelectedStudyViewModel(reopened);
    RunFor2024(reopened);

    const QString csv = QDir(sandbox.Root.path()).filePath(QStringLiteral("Moon.csv"));
    sandbox.Dialogs->ChooseSaveFile(csv);
    reopened->ExportEventsToCsvCmd()->Execute({});
    // A file with bytes in it may still be half written, so the second wait holds until the
    // command itself has ended.
    test::WaitOrAbort([&csv] { return QFile::exists(csv) && QFile(csv).size() > 0; }, "the exported file");
    test::WaitOrAbort([reopened] { return !reopened->ExportEventsToCsvCmd()->IsRunning(); }, "the export's end");
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after a final line break. The split ignores quotes, so
    // a cell text with a line break in it would fail the count below.
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    // A header, then one line per event of the grid, in the grid's order, with the grid's texts.
    ASSERT_EQ(lines.size(), reopened->Events()->Count() + 1);
    const std::vector<EventsColumn>& columns = reopened->Events()->Columns();
    for (int row = 0; row < reopened->Events()->Count(); ++row) {
        const QStringList fields = CsvFields(lines[row + 1]);
        ASSERT_GE(fields.size(), static_cast<qsizetype>(columns.size())) << row;
        for (std::size_t column = 0; column < columns.size(); ++column)
            EXPECT_EQ(fields[static_cast<qsizetype>(column)],
                      EventsTableModel::CellText(*reopened->Events()->EventAt(row), columns[column].Identifier))
                << row << " " << columns[column].Identifier.toStdString();
    }
}

}  // namespace
}  // namespace orbalt
