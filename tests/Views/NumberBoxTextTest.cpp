#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "Views/Forms/MainWindowFormFixture.h"
#include "Views/NatalLocations/EditorTableModel.h"
#include "Views/NatalLocations/LocationsEditorView.h"
#include "Views/NatalLocations/NatalRecordsEditorView.h"
#include "Views/Controls/DateDisplayCopyBox.h"
#include "Views/NumericDataGrid.h"
#include "Views/Tools/DateAddView.h"
#include "Views/Tools/DateCalculatorWindow.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "Views/Tools/ShowWindowService.h"
#include "Views/Tools/TimeFactorsView.h"
#include "TestSupport.h"
#include "base/LocalDateTime.h"
#include "controls/WidgetTestWindow.h"
#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/ItemsEditorDataGrid.h"
#include "viewmodels/DegreeListModel.h"
#include "viewmodels/Tools/DateAddViewModel.h"
#include "viewmodels/Tools/TimeFactorsViewModel.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"

namespace orbalt {
namespace {

// A number box or cell of some window, ready for the user's paste: the box, what its owner
// holds (as text, to compare before and after), and the window whose reason line speaks.
struct NumberInput {
    QPointer<QLineEdit> Box;
    std::function<QString()> Held;
    QPointer<QWidget> Window;
    // Whether a result computed from the box's number shows beside it; none where the box
    // has no result of its own.
    std::function<bool()> ShowsResult;
};

class NumberWindows;

struct NumberBoxCase {
    const char* Name;
    NumberInput (NumberWindows::*Open)();
    // The nines pasted with a minus: an arc refuses no length but one of 0 or less.
    bool Negative = false;
};

void PrintTo(const NumberBoxCase& box, std::ostream* out) { *out << box.Name; }

// The application with every study form and its real tool windows, offscreen.
class NumberWindows : public test::MainWindowFormFixture {
protected:
    void SetUp()
    {
        test::EnsurePool();
        AppOptions options = sandbox_.Options();
        options.MessageDialogs = nullptr;
        AppWindows windows;
        windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
            return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
        };
        windows.CreateMainWindow = MainWindowWithForms;
        app_ = std::make_unique<App>(options, std::move(windows));
        ASSERT_FALSE(app_->Start().has_value());
        test::AppSandbox::WaitForInitialization(*app_);
        window_ = qobject_cast<MainWindow*>(app_->MainWindow());
        ASSERT_NE(window_, nullptr);
        window_->resize(1400, 860);
        window_->show();
        ASSERT_TRUE(ActivateWindow());
    }

    void TearDown()
    {
        // Hiding one window may delete another (a popup that closes with its owner's editor).
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != window_ && widget->isVisible())
                shown.emplace_back(widget);
        for (const QPointer<QWidget>& widget : shown)
            if (!widget.isNull())
                widget->hide();
        app_.reset();
    }

    template <class Window>
    static Window* Opened()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
                return window;
        return nullptr;
    }

    static QString Number(double value) { return QString::number(value, 'g', 17); }

public:
    NumberInput StudyOrb(const char* menuItem, const char* boxName, double (KindStudyViewModel::*orb)() const)
    {
        StudyForm* form = Create(QString::fromLatin1(menuItem));
        auto* box = form != nullptr ? form->findChild<NumericTextBox*>(QString::fromLatin1(boxName)) : nullptr;
        KindStudyViewModel* study = study_;
        return {box, [study, orb] { return Number((study->*orb)()); }, window_, {}};
    }

    NumberInput GrandTrinesAspectOrb()
    {
        return StudyOrb("GrandTrinesMenuItem", "PatternOrbNumericTextBox", &KindStudyViewModel::AspectOrb);
    }
    NumberInput TransitingAspectsTransitOrb()
    {
        return StudyOrb("TransitingAspectsMenuItem", "TransitOrbNumericTextBox", &KindStudyViewModel::TransitOrb);
    }
    NumberInput BalancedParallelsOrb()
    {
        return StudyOrb("BalancedParallelsMenuItem", "OrbNumericTextBox", &KindStudyViewModel::Orb);
    }

    // A degree list's entry box, or the editor of its first cell.
    NumberInput DegreeList(const char* menuItem, bool cell)
    {
        StudyForm* form = Create(QString::fromLatin1(menuItem));
        auto* grid = form != nullptr ? form->findChild<NumericDataGrid*>() : nullptr;
        if (grid == nullptr || grid->ItemsSource() == nullptr)
            return {};
        DegreeListModel* list = grid->ItemsSource();
        const auto held = [list] {
            QStringList values;
            for (double value : list->Values())
                values << Number(value);
            return values.join(QLatin1Char(' '));
        };
        if (!cell)
            return {grid->EntryBox(), held, window_, {}};
        list->Replace({120.0});
        // The new form's own steps first (its name box takes the keyboard).
        test::RunPosted();
        QTableView* table = grid->Grid();
        const QModelIndex first = table->model()->index(0, 0);
        table->setFocus();
        table->setCurrentIndex(first);
        table->edit(first);
        test::RunPosted();
        return {table->viewport()->findChild<QLineEdit*>(), held, window_, {}};
    }
    NumberInput MundaneAspectsEntry() { return DegreeList("MundaneAspectsMenuItem", false); }
    NumberInput MundaneArcsCell() { return DegreeList("MundaneArcsMenuItem", true); }

    NumberInput DefaultSettingsOrb(const char* boxName, bool application, double (DefaultSettingsViewModel::*orb)() const)
    {
        app_->MainViewModel()->OpenDefaultSettingsEditorCmd()->Execute({});
        auto* editor = Opened<DefaultSettingsEditorWindow>();
        if (editor == nullptr)
            return {};
        DefaultSettingsViewModel* settings =
            application ? editor->ViewModel()->ApplicationSettings() : editor->ViewModel()->WorkspaceSettings();
        return {editor->findChild<NumericTextBox*>(QString::fromLatin1(boxName)),
                [settings, orb] { return Number((settings->*orb)()); }, editor, {}};
    }
    NumberInput DefaultSettingsAspectOrb()
    {
        return DefaultSettingsOrb("AppAspectOrbNumericTextBox", true, &DefaultSettingsViewModel::AspectOrb);
    }
    NumberInput DefaultSettingsWorkspaceTransitOrb()
    {
        return DefaultSettingsOrb("WsTransitOrbNumericTextBox", false, &DefaultSettingsViewModel::TransitOrb);
    }

    DateCalculatorWindow* Calculator(int tab)
    {
        app_->MainViewModel()->OpenDateCalculatorCmd()->Execute({});
        auto* calculator = Opened<DateCalculatorWindow>();
        if (calculator != nullptr)
            calculator->Tabs()->setCurrentIndex(tab);
        return calculator;
    }
    NumberInput DateAddPeriod()
    {
        DateCalculatorWindow* calculator = Calculator(1);
        if (calculator == nullptr)
            return {};
        DateAddViewModel* tab = calculator->DateAdd()->ViewModel();
        DateDisplayCopyBox* reached = calculator->DateAdd()->EndDateBox(1);
        return {calculator->DateAdd()->PeriodBox(1), [tab] { return Number(tab->Number(1)); }, calculator,
                [reached] { return reached->DateTime().has_value(); }};
    }
    NumberInput TimeFactorsFactor()
    {
        DateCalculatorWindow* calculator = Calculator(2);
        if (calculator == nullptr)
            return {};
        TimeFactorsViewModel* tab = calculator->TimeFactors()->ViewModel();
        // Between two dates that are one, every factor reaches the start date.
        tab->SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1, 12));
        tab->SetEndDateTime(LocalDateTime::FromFields(2025, 1, 1, 12));
        DateDisplayCopyBox* reached = calculator->TimeFactors()->DateBox(3);
        return {calculator->TimeFactors()->FactorBox(3), [tab] { return Number(tab->Number(3)); }, calculator,
                [reached] { return reached->DateTime().has_value(); }};
    }

    // A coordinate cell of a new row of a list editor, open for editing.
    template <class Editor>
    NumberInput ListEditorCell(RelayCommand* open, int column, const char* property)
    {
        open->Execute({});
        auto* editor = Opened<Editor>();
        if (editor == nullptr)
            return {};
        QTest::mouseClick(editor->AddButton(), Qt::LeftButton);
        test::RunPosted();
        EditorTableModel* model = editor->Model();
        const QModelIndex cell = model->index(model->rowCount() - 1, column);
        QObject* row = model->RowObject(cell.row());
        editor->Grid()->setFocus();
        editor->Grid()->setCurrentIndex(cell);
        editor->Grid()->edit(cell);
        test::RunPosted();
        return {qobject_cast<QLineEdit*>(editor->Grid()->indexWidget(cell)),
                [row, property] { return Number(row->property(property).toDouble()); }, editor, {}};
    }
    NumberInput LocationsLatitudeCell()
    {
        return ListEditorCell<LocationsEditorView>(app_->MainViewModel()->OpenLocationsEditorCmd(), 1, "Latitude");
    }
    NumberInput NatalRecordsLongitudeCell()
    {
        return ListEditorCell<NatalRecordsEditorView>(app_->MainViewModel()->OpenNatalRecordsEditorCmd(), 5,
                                                      "Longitude");
    }

protected:
    // The reason lines of the window that show, joined.
    static QString ReasonsShown(QWidget* window)
    {
        QStringList reasons;
        for (QLabel* line : window->findChildren<QLabel*>(QStringLiteral("RefusalText")))
            if (line->isVisibleTo(window) && !line->text().isEmpty())
                reasons << line->text();
        return reasons.join(QLatin1Char('\n'));
    }
};

class NumberBoxText : public NumberWindows, public testing::TestWithParam<NumberBoxCase> {
protected:
    void SetUp() override { NumberWindows::SetUp(); }
    void TearDown() override { NumberWindows::TearDown(); }
};

// 200 nines pasted into any number box or cell are no value its owner takes (no orb, period,
// factor, zodiac degree or coordinate reaches that far; an arc refuses them with a minus): the
// box keeps them as pasted, never as the "1E+200" of the number, shows its error frame, and its
// reason quotes them. Escape gives the paste up: the owner holds what it held
// before, and nothing is refused any more.
TEST_P(NumberBoxText, APastedNumberIsKeptAsPastedUntilItIsTaken)
{
    const NumberInput input = (this->*GetParam().Open)();
    ASSERT_FALSE(input.Box.isNull());
    ASSERT_FALSE(input.Window.isNull());
    const QString before = input.Held();
    const QString nines(200, QLatin1Char('9'));
    const QString pasted = GetParam().Negative ? QStringLiteral("-") + nines : nines;

    input.Box->setFocus();
    input.Box->selectAll();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(input.Box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(input.Box, Qt::Key_Return);
    test::RunPosted();

    ASSERT_FALSE(input.Box.isNull()) << "the refused edit stays open";
    EXPECT_EQ(input.Box->text(), pasted);
    EXPECT_TRUE(InputError::Has(input.Box));
    // A quote as long as a message shows one (the sign and the 200 nines are cut at 200).
    const QString quoted = nines.left(190);
    EXPECT_TRUE(InputError::Reason(input.Box).contains(quoted)) << InputError::Reason(input.Box).toStdString();
    // The window's line gives a reason (a form's first refusal may be another box's).
    EXPECT_FALSE(ReasonsShown(input.Window).isEmpty());

    QTest::keyClick(input.Box, Qt::Key_Escape);
    test::RunPosted();
    // A cell's editor goes when its edit is given up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(input.Window.isNull()) << "Escape closed the window";
    EXPECT_EQ(input.Held(), before);
    if (!input.Box.isNull() && input.Box->isVisible()) {
        EXPECT_FALSE(InputError::Has(input.Box)) << InputError::Reason(input.Box).toStdString();
        EXPECT_NE(input.Box->text(), pasted);
    }
    EXPECT_FALSE(ReasonsShown(input.Window).contains(quoted)) << ReasonsShown(input.Window).toStdString();
}

const NumberBoxCase NumberBoxes[] = {
    {"GrandTrinesAspectOrb", &NumberWindows::GrandTrinesAspectOrb},
    {"TransitingAspectsTransitOrb", &NumberWindows::TransitingAspectsTransitOrb},
    {"BalancedParallelsOrb", &NumberWindows::BalancedParallelsOrb},
    {"MundaneAspectsEntry", &NumberWindows::MundaneAspectsEntry},
    {"MundaneArcsCell", &NumberWindows::MundaneArcsCell, true},
    {"DefaultSettingsAspectOrb", &NumberWindows::DefaultSettingsAspectOrb},
    {"DefaultSettingsWorkspaceTransitOrb", &NumberWindows::DefaultSettingsWorkspaceTransitOrb},
    {"DateAddPeriod", &NumberWindows::DateAddPeriod},
    {"TimeFactorsFactor", &NumberWindows::TimeFactorsFactor},
    {"LocationsLatitudeCell", &NumberWindows::LocationsLatitudeCell},
    {"NatalRecordsLongitudeCell", &NumberWindows::NatalRecordsLongitudeCell},
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, NumberBoxText, testing::ValuesIn(NumberBoxes),
                         [](const testing::TestParamInfo<NumberBoxCase>& info) { return std::string(info.param.Name); });

// The ways an edit of a box ends: each must leave a refused text refused alike.
enum class Ending { Enter, Tab, ClickAway, Command };

struct EndingCase {
    const char* Name;
    Ending How;
};

void PrintTo(const EndingCase& ending, std::ostream* out) { *out << ending.Name; }

const EndingCase Endings[] = {
    {"Enter", Ending::Enter},
    {"Tab", Ending::Tab},
    {"ClickAway", Ending::ClickAway},
    // A menu command or a shortcut moves no focus: the box keeps it while it hands over.
    {"Command", Ending::Command},
};

class EditEnding : public NumberWindows, public testing::TestWithParam<std::tuple<NumberBoxCase, EndingCase>> {
protected:
    void SetUp() override { NumberWindows::SetUp(); }
    void TearDown() override { NumberWindows::TearDown(); }
};

// Another box of the window to click into, outside the edited box and its list.
QWidget* Elsewhere(QWidget* window, const QWidget* box)
{
    for (auto* other : window->findChildren<QLineEdit*>()) {
        const bool apart = other != box && !other->isAncestorOf(box) && !box->isAncestorOf(other) &&
                           other->parentWidget() != box->parentWidget();
        if (apart && other->isVisible() && other->isEnabled() && !other->isReadOnly() &&
            (other->focusPolicy() & Qt::ClickFocus) != 0 && qobject_cast<QTableView*>(other->parentWidget()) == nullptr)
            return other;
    }
    return nullptr;
}

// A text that is no number the box can hold ("1e999" lies beyond every double) is refused the
// same way however the edit ends: the text stays as typed, the box is framed and says why,
// quoting it, the window's line gives a reason, the owner keeps what it held, and no result
// beside the box is left from the number before.
TEST_P(EditEnding, ARefusedTextIsRefusedAlikeHoweverTheEditEnds)
{
    const NumberBoxCase& boxCase = std::get<0>(GetParam());
    const NumberInput input = (this->*boxCase.Open)();
    ASSERT_FALSE(input.Box.isNull());
    ASSERT_FALSE(input.Window.isNull());
    const QString before = input.Held();
    const QString typed = boxCase.Negative ? QStringLiteral("-1e999") : QStringLiteral("1e999");

    // The keyboard is in the box's window, as where the user types.
    QWidget* window = input.Box->window();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    input.Box->setFocus();
    input.Box->selectAll();
    QTest::keyClicks(input.Box, typed);
    switch (std::get<1>(GetParam()).How) {
    case Ending::Enter:
        QTest::keyClick(input.Box, Qt::Key_Return);
        break;
    case Ending::Tab:
        QTest::keyClick(input.Box, Qt::Key_Tab);
        break;
    case Ending::ClickAway: {
        if (QWidget* other = Elsewhere(input.Window, input.Box)) {
            QTest::mouseClick(other, Qt::LeftButton);
            other->setFocus(Qt::MouseFocusReason);
            break;
        }
        // A window of one grid: a click into another cell of it.
        auto* table = qobject_cast<QTableView*>(input.Box->parentWidget()->parentWidget());
        ASSERT_NE(table, nullptr) << "nowhere to click";
        const QModelIndex edited = table->currentIndex();
        const QModelIndex next = table->model()->index(edited.row(), edited.column() == 0 ? 1 : 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(next).center());
        break;
    }
    case Ending::Command:
        EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::Refused);
        break;
    }
    test::RunPosted();

    ASSERT_FALSE(input.Box.isNull()) << "the refused edit stays open";
    EXPECT_EQ(input.Box->text(), typed);
    EXPECT_TRUE(InputError::Has(input.Box));
    EXPECT_TRUE(InputError::Reason(input.Box).contains(typed)) << InputError::Reason(input.Box).toStdString();
    EXPECT_TRUE(ReasonsShown(input.Window).contains(typed)) << ReasonsShown(input.Window).toStdString();
    EXPECT_EQ(input.Held(), before);
    if (input.ShowsResult) {
        EXPECT_FALSE(input.ShowsResult()) << "a result of the number before shows beside the refused text";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowAndEnding, EditEnding,
                         testing::Combine(testing::ValuesIn(NumberBoxes), testing::ValuesIn(Endings)),
                         [](const testing::TestParamInfo<EditEnding::ParamType>& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
                         });

}  // namespace
}  // namespace orbalt
