#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>
#include <QTest>

#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/GeneratorStudyViewBase.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/MainWindow/StudyContentArea.h"
#include "Views/StudyDataTemplateSelector.h"
#include "ViewModels/KindStudyViewModel.h"
#include "app/AppTestSupport.h"
#include "controls/Styles/ThemeManager.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt::test {
namespace {

struct ShotCase {
    const char* Stem;
    // Bodies ticked by number: the single or inner list, then the outer one.
    std::vector<int> Inner;
    std::vector<int> Outer;
};

const ShotCase Shots[] = {
    {"MundaneStations", {2, 3, 4}, {}},   {"NodalTransits", {1, 2}, {}},      {"LatitudeExtrema", {1, 2}, {}},
    {"SpeedExtrema", {1, 2}, {}},         {"SolarLimitTransits", {1}, {}},    {"HeliacalPhenomenon", {2, 3}, {}},
    {"MaximumElongations", {2, 3}, {}},   {"MundaneAspects", {1}, {0, 2}},    {"AspectHotspots", {1}, {0}},
    {"LunarPhases", {}, {}},
};

std::string ShotName(const testing::TestParamInfo<ShotCase>& info) { return info.param.Stem; }
void PrintTo(const ShotCase& shot, std::ostream* out) { *out << shot.Stem; }

void Tick(BodySelectionList* list, const std::vector<int>& numbers)
{
    if (list == nullptr)
        return;
    for (int number : numbers)
        for (int row = 0; row < list->Count(); ++row)
            if (list->BodyAt(row).Nbr() == number)
                list->SetSelected(row, true);
}

// For looking at, not for comparing: each form with a run's events in the real main window
// at its minimum size, in both themes, when ORBALT_SCREENSHOT_DIR names a folder.
class StudyFormScreenshotsTest : public testing::TestWithParam<ShotCase> {};

TEST_P(StudyFormScreenshotsTest, TheFormInTheMainWindowAtItsMinimumSize)
{
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ORBALT_SCREENSHOT_DIR is not set";
    EnsurePool();
    AppSandbox sandbox;
    AppWindows windows = sandbox.Windows();
    windows.CreateMainWindow = [](MainViewModel& viewModel) {
        auto window = std::make_unique<MainWindow>(viewModel);
        auto selector = std::make_shared<StudyDataTemplateSelector>();
        StudyForms::Register(*selector);
        window->ContentArea()->SetFormFactory([selector](StudyViewModel& study, QWidget* parent) -> QWidget* {
            auto* kind = dynamic_cast<KindStudyViewModel*>(&study);
            GeneratorStudyViewBase* form = kind != nullptr ? selector->Build(kind->TypeName(), parent) : nullptr;
            if (form != nullptr)
                form->SetDataContext(&study);
            return form;
        });
        return window;
    };
    App app(sandbox.Options(), std::move(windows));
    ASSERT_FALSE(app.Start().has_value());
    AppSandbox::WaitForInitialization(app);
    auto* window = qobject_cast<MainWindow*>(app.MainWindow());
    ASSERT_NE(window, nullptr);
    window->resize(MainWindow::MinimumWidth, MainWindow::MinimumHeight);
    window->show();

    const ShotCase& shot = GetParam();
    auto* action = window->findChild<QAction*>(QString::fromLatin1(shot.Stem) + QStringLiteral("MenuItem"));
    ASSERT_NE(action, nullptr);
    action->trigger();
    auto* study = dynamic_cast<KindStudyViewModel*>(app.MainViewModel()->WorkspaceViewModel()->SelectedStudyViewModel());
    ASSERT_NE(study, nullptr);
    study->SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1));
    study->SetEndDateTime(LocalDateTime::FromFields(2024, 6, 30));
    std::vector<BodySelectionList*> lists = study->BodyLists();
    Tick(lists.empty() ? nullptr : lists[0], shot.Inner);
    Tick(lists.size() < 2 ? nullptr : lists[1], shot.Outer);
    if (DegreeListModel* aspects = study->Aspects())
        for (double angle : {0.0, 90.0, 180.0})
            aspects->Add(angle);
    if (DegreeListModel* hotspots = study->HotspotDegrees())
        hotspots->Add(290.0);
    if (TypeSelectionList* phases = study->TypeSelections())
        for (int row = 0; row < phases->Count(); ++row)
            phases->SetSelected(row, true);
    if (study->GenerateEventsCmd()->CanExecute({}))
        Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));

    // Every tab of the kind's block, for the lists behind the first one.
    auto* tabs = window->ContentArea()->findChild<QTabWidget*>();
    const int tabCount = tabs != nullptr ? tabs->count() : 1;
    for (const auto& [variant, name] : {std::pair{ThemeVariant::Dark, "dark"}, std::pair{ThemeVariant::Light, "light"}}) {
        ThemeManager::Instance().Apply(variant);
        for (int tab = 0; tab < tabCount; ++tab) {
            if (tabs != nullptr)
                tabs->setCurrentIndex(tab);
            QTest::qWait(300);
            const QString file = QStringLiteral("%1/window-%2-%3%4.png")
                                     .arg(folder, QString::fromLatin1(shot.Stem), QString::fromLatin1(name),
                                          tab == 0 ? QString() : QStringLiteral("-tab%1").arg(tab + 1));
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        }
    }
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

INSTANTIATE_TEST_SUITE_P(TenKinds, StudyFormScreenshotsTest, testing::ValuesIn(Shots), ShotName);

}  // namespace
}  // namespace orbalt::test
