#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QSignalSpy>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "Views/DialogAnswerer.h"
#include "controls/Dialogs/ShowMessageDialogService.h"
#include "controls/InputError.h"
#include "controls/ItemsEditorDataGrid.h"
#include "controls/LocaleScope.h"
#include "controls/Logic/DateFieldFormats.h"
#include "controls/Logic/NumericText.h"
#include "controls/WidgetTestWindow.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/LocationsEditorViewModel.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "natal_locations/NatalRecordsExchangeService.h"
#include "natal_locations/ObservableLocation.h"
#include "natal_locations/ObservableNatalRecord.h"
#include "Views/NatalLocations/EditorColumnSizer.h"
#include "Views/NatalLocations/EditorTableModel.h"
#include "Views/NatalLocations/ListEditorsFixture.h"
#include "Views/NatalLocations/LocationsEditorView.h"
#include "Views/NatalLocations/NatalRecordsEditorView.h"
#include "natal_locations/NatalLocationsTestSupport.h"
#include "services/ShownText.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

// A shown main window that owns the editor, and the real dialogs over it.
class EditorWindows : public test::ListEditorsFixture {
protected:
    void SetUp() override { ASSERT_TRUE(mainWindow_.Show()); }

    template <typename View>
    bool Open(View* view)
    {
        view->open();
        return QTest::qWaitForWindowExposed(view);
    }

    // A natal records editor over the test's list, with an exchange and pickers of its own.
    QPointer<NatalRecordsEditorView> NewNatalRecordsEditor()
    {
        return new NatalRecordsEditorView(natalRecords_, dialogs_,
                                          std::make_shared<NatalRecordsExchangeService>(test::Lookup()),
                                          std::make_shared<test::ScriptedDialogService>(), test::Lookup(), &mainWindow_);
    }

    // Types a value into a cell as the grid would commit it.
    static bool Edit(ListEditorWindow& editor, int row, int column, const QString& text)
    {
        return editor.Model()->setData(editor.Model()->index(row, column), text, Qt::EditRole);
    }

    std::vector<std::string> StoredLocationNames() const
    {
        std::vector<std::string> names;
        for (const auto& location : locations_->Locations())
            names.push_back(location.Name());
        return names;
    }
};

TEST_F(EditorWindows, TheCloseBoxOfAnUnchangedEditorClosesItAtOnce)
{
    QPointer<LocationsEditorView> editor = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
    ASSERT_TRUE(Open(editor.data()));
    EXPECT_EQ(editor->windowTitle().toStdString(), "Locations Editor");
    EXPECT_TRUE(editor->isModal());
    editor->close();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
    EXPECT_TRUE(answers_.Asked().empty());
}

TEST_F(EditorWindows, TheCloseBoxAsksTheCloseQuestionAndNoDropsTheEdits)
{
    QPointer<LocationsEditorView> editor = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
    ASSERT_TRUE(Open(editor.data()));
    editor->AddButton()->click();
    ASSERT_TRUE(Edit(*editor, 0, 0, "Paris"));

    answers_.Click("No");
    editor->close();
    ASSERT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
    ASSERT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(answers_.Asked()[0].Title.toStdString(), "Unsaved Changes");
    EXPECT_EQ(answers_.Asked()[0].Message.toStdString(), "Would you like to save your changes?");
    EXPECT_TRUE(StoredLocationNames().empty());
}

TEST_F(EditorWindows, EscapeAsksTooAndYesSavesBeforeTheWindowCloses)
{
    QPointer<LocationsEditorView> editor = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
    ASSERT_TRUE(Open(editor.data()));
    editor->AddButton()->click();
    ASSERT_TRUE(Edit(*editor, 0, 0, "Paris"));
    ASSERT_TRUE(Edit(*editor, 0, 1, "48.8566"));
    EXPECT_FALSE(Edit(*editor, 0, 2, "2.352,2")) << "group separators are never read";
    ASSERT_TRUE(Edit(*editor, 0, 2, "2,3522")) << "a comma is a decimal point";

    answers_.Click("Yes");
    QTest::keyClick(editor->Grid(), Qt::Key_Escape);
    ASSERT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
    ASSERT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(StoredLocationNames(), std::vector<std::string>{"Paris"});
    EXPECT_DOUBLE_EQ(locations_->Locations().at(0).Latitude(), 48.8566);
    EXPECT_EQ(locations_->Locations().at(0).TimeZoneId(), "Europe/Paris");
}

TEST_F(EditorWindows, TheDeleteButtonFollowsTheGridSelection)
{
    locations_->Assign({Location("Athens", "Europe/Athens", 37.98, 23.73, 0), Location("Rome", "Europe/Rome", 41.9, 12.5, 0)});
    QPointer<LocationsEditorView> editor = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
    ASSERT_TRUE(Open(editor.data()));
    editor->Grid()->clearSelection();
    EXPECT_FALSE(editor->DeleteButton()->isEnabled());
    editor->Grid()->selectRow(1);
    EXPECT_TRUE(editor->DeleteButton()->isEnabled());
    EXPECT_EQ(editor->ViewModel()->SelectedLocation()->Name().toStdString(), "Rome");

    answers_.Click("Yes");
    editor->DeleteButton()->click();
    ASSERT_TRUE(test::WaitUntil([&] { return editor->Model()->rowCount() == 1; }));
    EXPECT_EQ(answers_.Asked()[0].Message.toStdString(), "Delete the selected location?");
    EXPECT_TRUE(editor->SaveButton()->isEnabled());
    editor->Grid()->clearSelection();
    answers_.Click("No");
    editor->CloseButton()->click();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
    EXPECT_EQ(StoredLocationNames(), (std::vector<std::string>{"Athens", "Rome"}));
}

// With damaged boundary data, a place added with the button and coordinates typed into its
// cells, as the grid commits them from the event loop, leave the zone empty and tell the user
// each time; nothing is thrown, the row keeps what was typed and the editor stays open.
TEST_F(EditorWindows, WithDamagedZoneDataANewPlaceAndItsTypedCoordinatesEndNothing)
{
    test::ErrorSinkRecorder errors;
    QPointer<LocationsEditorView> editor = new LocationsEditorView(locations_, dialogs_, test::DamagedLookup(), &mainWindow_);
    ASSERT_TRUE(Open(editor.data()));
    editor->AddButton()->click();
    ASSERT_TRUE(test::WaitUntil([&] { return editor->Model()->rowCount() == 1; }));
    bool latitudeTaken = false;
    bool longitudeTaken = false;
    EXPECT_NO_THROW(latitudeTaken = Edit(*editor, 0, 1, "31.7619"));
    EXPECT_NO_THROW(longitudeTaken = Edit(*editor, 0, 2, "-106.485"));
    EXPECT_TRUE(latitudeTaken);
    EXPECT_TRUE(longitudeTaken);
    ObservableLocation* row = editor->ViewModel()->Locations().at(0).get();
    EXPECT_EQ(row->Latitude(), 31.7619);
    EXPECT_EQ(row->Longitude(), -106.485);
    EXPECT_TRUE(row->TimeZoneId().isEmpty());
    ASSERT_EQ(errors.Errors().size(), 3u);
    EXPECT_TRUE(errors.Errors()[2].Message.contains("timezones.geojson.geo.dat"));
    EXPECT_TRUE(editor->isVisible());
    answers_.Click("No");
    editor->CloseButton()->click();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
    EXPECT_TRUE(StoredLocationNames().empty());
}

TEST_F(EditorWindows, NatalRecordsCloseButtonYesSavesTheDateAndTimeTypedInTheCells)
{
    QPointer<NatalRecordsEditorView> editor = NewNatalRecordsEditor();
    ASSERT_TRUE(Open(editor.data()));
    EXPECT_EQ(editor->windowTitle().toStdString(), "Natal Records Editor");
    editor->AddButton()->click();
    ASSERT_EQ(editor->Model()->rowCount(), 1);
    const QString date = editor->Model()->data(editor->Model()->index(0, 1), Qt::EditRole).toString();
    ASSERT_TRUE(Edit(*editor, 0, 0, "Ada"));
    ASSERT_TRUE(Edit(*editor, 0, 2, "04:05:06"));
    EXPECT_FALSE(Edit(*editor, 0, 2, "25:00:00"));
    EXPECT_FALSE(Edit(*editor, 0, 1, "not a date"));
    ASSERT_TRUE(Edit(*editor, 0, 1, date));

    answers_.Click("Yes");
    editor->CloseButton()->click();
    ASSERT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
    ASSERT_EQ(natalRecords_->NatalRecords().size(), 1);
    const NatalRecord& stored = natalRecords_->NatalRecords().at(0);
    EXPECT_EQ(stored.Name(), "Ada");
    EXPECT_EQ(stored.NatalDateTime().Hour(), 4);
    EXPECT_EQ(stored.NatalDateTime().Minute(), 5);
    EXPECT_EQ(stored.NatalDateTime().Second(), 6);
}

TEST_F(EditorWindows, NatalRecordsCtrlSSavesAndTheCloseBoxThenClosesAtOnce)
{
    QPointer<NatalRecordsEditorView> editor = NewNatalRecordsEditor();
    ASSERT_TRUE(Open(editor.data()));
    editor->AddButton()->click();
    ASSERT_TRUE(Edit(*editor, 0, 0, "Grace"));
    editor->activateWindow();
    QTest::keyClick(editor.data(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->ViewModel()->IsDirty(); }));
    EXPECT_EQ(natalRecords_->NatalRecords().size(), 1);
    editor->close();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
    EXPECT_TRUE(answers_.Asked().empty());
}

// A save that takes in another program's records shows them in fresh rows: a cell edited while
// the save ran went with the old rows, unseen, and the editor then called itself saved. While
// the save runs the grid is greyed and takes no edit, Add waits, and afterwards the grid takes
// edits again.
TEST_F(EditorWindows, WhileASaveRunsTheGridIsGreyedAndTakesNoEdit)
{
    const auto person = [](const std::string& name) {
        return NatalRecord(name, test::Local(1990, 5, 6, 7, 8), "Europe/London", "London", 51.5, 0, 0);
    };
    natalRecords_->Assign({person("Ada")});
    test::Await(natalRecords_->SaveAsync());
    NatalRecordsDataService other(folder_.filePath("VexoData"), test::Lookup());
    test::Await(other.LoadAsync());
    other.Assign({person("Ada"), person("Grace")});
    test::Await(other.SaveAsync());
    QPointer<NatalRecordsEditorView> editor = NewNatalRecordsEditor();
    ASSERT_TRUE(Open(editor.data()));
    ASSERT_TRUE(Edit(*editor, 0, 0, "Ada L"));

    answers_.Click("Ok");
    editor->SaveButton()->click();
    ASSERT_TRUE(editor->ViewModel()->SaveItemsCmd()->IsRunning());
    EXPECT_TRUE(editor->ViewModel()->IsSaving());
    EXPECT_FALSE(editor->Grid()->isEnabled());
    EXPECT_FALSE(editor->AddButton()->isEnabled());
    EXPECT_FALSE(editor->Model()->flags(editor->Model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(Edit(*editor, 0, 0, "Ada Lovelace"));
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->ViewModel()->SaveItemsCmd()->IsRunning(); }));

    ASSERT_EQ(editor->Model()->rowCount(), 2);
    EXPECT_EQ(editor->Model()->index(0, 0).data().toString(), "Ada L");
    EXPECT_EQ(editor->Model()->index(1, 0).data().toString(), "Grace");
    EXPECT_FALSE(editor->ViewModel()->IsDirty());
    ASSERT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(answers_.Asked()[0].Title.toStdString(), "Changes From Another Program");
    EXPECT_TRUE(editor->Grid()->isEnabled());
    EXPECT_TRUE(editor->AddButton()->isEnabled());
    EXPECT_TRUE(Edit(*editor, 0, 0, "Ada Lovelace"));
    EXPECT_TRUE(editor->ViewModel()->IsDirty());
    answers_.Click("No");
    editor->close();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
}

// The grid greyed for a save gives up the keyboard: not to Close, where the Return the user goes
// on typing would close the editor, and the grid has it back once the save is done.
TEST_F(EditorWindows, ASaveFromTheKeyboardKeepsItOffCloseAndGivesItBackToTheGrid)
{
    QPointer<NatalRecordsEditorView> editor = NewNatalRecordsEditor();
    ASSERT_TRUE(Open(editor.data()));
    editor->AddButton()->click();
    ASSERT_TRUE(Edit(*editor, 0, 0, "Grace"));
    editor->activateWindow();
    editor->Grid()->setFocus();
    ASSERT_TRUE(test::WaitUntil([&] { return editor->Grid()->hasFocus(); }));

    QTest::keyClick(editor.data(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(editor->ViewModel()->IsSaving());
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_NE(keyboard, editor->CloseButton());
    QTest::keyClick(keyboard, Qt::Key_Return);
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->ViewModel()->SaveItemsCmd()->IsRunning(); }));

    ASSERT_FALSE(editor.isNull()) << "the Return typed during the save closed the editor";
    EXPECT_TRUE(editor->Grid()->hasFocus());
    EXPECT_EQ(natalRecords_->NatalRecords().size(), 1);
    editor->close();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
}

// A stored name of 50 MiB held the editor unpainted for a minute: the cell and the cell's
// editor show it cut, and the record keeps it whole unless the cell is changed.
TEST_F(EditorWindows, AHugeStoredNameIsShownCutAndKeptWholeUntilChanged)
{
    const std::string huge(50 << 20, 'n');
    natalRecords_->Assign({NatalRecord(huge, test::Local(1990, 5, 6, 7, 8), "Europe/London", "London", 51.5, 0, 0)});
    QPointer<NatalRecordsEditorView> editor = NewNatalRecordsEditor();
    ASSERT_TRUE(Open(editor.data()));
    ASSERT_EQ(editor->Model()->rowCount(), 1);
    const QString shown = ShownText::Bounded(QString::fromStdString(huge));
    const QModelIndex name = editor->Model()->index(0, 0);
    // Compared, not printed: a failure would print megabytes.
    EXPECT_TRUE(name.data(Qt::DisplayRole).toString() == shown);
    EXPECT_FALSE(editor->grab().isNull());

    ItemsEditorDataGrid* grid = editor->Grid();
    grid->setCurrentIndex(name);
    grid->edit(name);
    auto* box = grid->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text() == shown);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(editor->ViewModel()->IsDirty());
    const auto* row = qobject_cast<ObservableNatalRecord*>(editor->Model()->RowObject(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name().size(), static_cast<qsizetype>(huge.size()));

    ASSERT_TRUE(Edit(*editor, 0, 0, shown + QStringLiteral("!")));
    EXPECT_TRUE(row->Name() == shown + QStringLiteral("!"));
    answers_.Click("No");
    editor->close();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
    EXPECT_EQ(natalRecords_->NatalRecords().at(0).Name().size(), huge.size());
}

// A name longer than a cell shows was edited cut: 199 "x", a moon and "y", edited with F2,
// End and "Q", was saved as 199 "x" and "...Q". The cell shows the name cut, between
// characters; its editor holds the whole name, and an editor left unchanged writes nothing.
TEST_F(EditorWindows, ALongNameIsEditedWholeInItsCell)
{
    const QString name = QString(199, u'x') + QStringLiteral("\U0001F319y");
    locations_->Assign({Location(name.toStdString(), "Europe/Athens", 37.98, 23.73, 0)});
    QPointer<LocationsEditorView> editor = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
    ASSERT_TRUE(Open(editor.data()));
    const QModelIndex cell = editor->Model()->index(0, 0);
    EXPECT_EQ(cell.data(Qt::DisplayRole).toString().toStdString(), (QString(199, u'x') + QStringLiteral("...")).toStdString())
        << "the cell cuts before the moon, not through it";

    ItemsEditorDataGrid* grid = editor->Grid();
    grid->setFocus();
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), name.toStdString());
    QTest::keyClick(box, Qt::Key_Return);
    test::RunPosted();
    EXPECT_FALSE(editor->ViewModel()->IsDirty()) << "an unchanged name is no edit";

    grid->setFocus();
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("Q"));
    QTest::keyClick(box, Qt::Key_Return);
    test::RunPosted();
    answers_.Click("Yes");
    editor->close();
    ASSERT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
    EXPECT_EQ(StoredLocationNames(), std::vector<std::string>{(name + QStringLiteral("Q")).toStdString()});
}

// The menu bar is 24 high; entries taller than that went behind the overflow button and the
// bar showed only its chevron.
TEST_F(EditorWindows, NatalRecordsMenuBarShowsItsMenusAndNoOverflowButton)
{
    QPointer<NatalRecordsEditorView> editor = NewNatalRecordsEditor();
    ASSERT_TRUE(Open(editor.data()));
    QMenuBar* bar = editor->MenuBar();
    ASSERT_EQ(bar->actions().size(), 2);
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(place)) << menu->text().toStdString();
    }
    const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(overflow == nullptr || !overflow->isVisible());
    editor->close();
}

// Typing into the editors' cells as a user does, in each culture: the cell's own editor gets
// the keys and Enter commits them.
class EditorCellTyping : public EditorWindows, public testing::WithParamInterface<const char*> {
public:
    static QLineEdit* CellEditor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    // Adds a row and leaves the cell the Add put in edit, so that each case edits its own cell.
    static void AddARowOutOfEdit(ListEditorWindow& editor)
    {
        editor.AddButton()->click();
        test::RunPosted();
        if (editor.Grid()->IsEditing())
            QTest::keyClick(CellEditor(), Qt::Key_Escape);
    }

    // Puts a cell in edit, types over its text and presses Enter.
    static void TypeIntoCell(ListEditorWindow& editor, int row, int column, const QString& text)
    {
        const QModelIndex cell = editor.Model()->index(row, column);
        editor.Grid()->setCurrentIndex(cell);
        editor.Grid()->edit(cell);
        test::RunPosted();
        ASSERT_NE(CellEditor(), nullptr) << column;
        QTest::keyClicks(CellEditor(), text);
        QTest::keyClick(CellEditor(), Qt::Key_Return);
        test::RunPosted();
    }

    // A number cell: its column, the row's property and the column's header.
    struct NumberCell {
        int Column;
        const char* Property;
        const char* Header;
    };

    // Types "40,5" into each cell of the first row, then "1.000,5", which must be refused with
    // the cell kept in edit, its text kept and the row's value unchanged.
    static void TypeCommaNumbers(ListEditorWindow& editor, std::initializer_list<NumberCell> cells)
    {
        QSignalSpy refused(editor.Grid(), &ItemsEditorDataGrid::CommitRefused);
        for (const auto& cell : cells) {
            TypeIntoCell(editor, 0, cell.Column, QStringLiteral("40,5"));
            ASSERT_FALSE(editor.Grid()->IsEditing()) << cell.Property;
            QObject* row = editor.Model()->RowObject(0);
            EXPECT_EQ(row->property(cell.Property).toDouble(), 40.5) << cell.Property;
            EXPECT_EQ(editor.Model()->data(editor.Model()->index(0, cell.Column), Qt::DisplayRole).toString(),
                      NumericText::Format(40.5))
                << cell.Property;

            TypeIntoCell(editor, 0, cell.Column, QStringLiteral("1.000,5"));
            ASSERT_EQ(refused.count(), 1) << cell.Property;
            // The reason a number box of the value gives: the value's rule, how to type the
            // number, and the text last.
            const QString message = refused.takeFirst().at(0).toString();
            EXPECT_TRUE(message.startsWith(QStringLiteral("A ") + QString::fromLatin1(cell.Property).toLower() +
                                           QStringLiteral(" lies between")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("separators are not read"))) << message.toStdString();
            EXPECT_TRUE(message.endsWith(QStringLiteral("not \"1.000,5\"."))) << message.toStdString();
            EXPECT_TRUE(editor.Grid()->IsEditing()) << cell.Property;
            ASSERT_NE(CellEditor(), nullptr);
            EXPECT_EQ(CellEditor()->text(), "1.000,5") << "the text stays for correction";
            EXPECT_EQ(row->property(cell.Property).toDouble(), 40.5) << cell.Property;
            // The reason reads between the buttons too, until the edit is given up.
            auto* reason = editor.findChild<QLabel*>(QStringLiteral("RefusalText"));
            ASSERT_NE(reason, nullptr);
            EXPECT_TRUE(reason->isVisibleTo(&editor)) << cell.Property;
            EXPECT_EQ(reason->text(), InputError::Reason(CellEditor())) << cell.Property;
            QTest::keyClick(CellEditor(), Qt::Key_Escape);
            test::RunPosted();
            EXPECT_FALSE(reason->isVisibleTo(&editor)) << cell.Property;
        }
    }
};

// The latitude, longitude and height cells read a comma as the decimal point in every culture
// and refuse a number with a group separator, keeping their value and saying why.
TEST_P(EditorCellTyping, NumberCellsTakeACommaAsTheDecimalPointAndRefuseGroupSeparators)
{
    const test::LocaleScope culture(GetParam());
    QPointer<LocationsEditorView> editor = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
    ASSERT_TRUE(Open(editor.data()));
    AddARowOutOfEdit(*editor);
    ASSERT_TRUE(Edit(*editor, 0, 0, "Ankara"));
    TypeCommaNumbers(*editor, {{1, "Latitude", "Latitude"}, {2, "Longitude", "Longitude"}, {3, "Height", "Height (feet)"}});
    if (HasFailure())
        return;

    editor->SaveButton()->click();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->ViewModel()->IsDirty(); }));
    ASSERT_EQ(locations_->Locations().size(), 1u);
    const Location& stored = locations_->Locations().at(0);
    EXPECT_EQ(stored.Latitude(), 40.5);
    EXPECT_EQ(stored.Longitude(), 40.5);
    EXPECT_EQ(stored.Height(), 40.5);
}

// What a Height cell does with a number in the form the culture writes a thousands group, and
// with one that no group of the culture looks like.
struct GroupedHeightCase {
    const char* Name;
    const char* Locale;
    const char* Text;
    std::optional<double> Stored;  // nothing: refused, the height unchanged
    const char* Typed = "";        // the way to type it that the reason gives
};

void PrintTo(const GroupedHeightCase& c, std::ostream* os) { *os << c.Name; }

class HeightCellGroups : public EditorWindows, public testing::WithParamInterface<GroupedHeightCase> {};

// "5,280" in English is refused with a reason that shows how to type it, not stored as 5.28; the
// same text in German is 5.28, while "1.000" there is refused.
TEST_P(HeightCellGroups, AThousandsGroupIsRefusedWithHowToTypeIt)
{
    const GroupedHeightCase& c = GetParam();
    const test::LocaleScope culture(c.Locale);
    QPointer<LocationsEditorView> editor = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
    ASSERT_TRUE(Open(editor.data()));
    editor->AddButton()->click();
    test::RunPosted();
    if (editor->Grid()->IsEditing())
        QTest::keyClick(EditorCellTyping::CellEditor(), Qt::Key_Escape);
    QSignalSpy refused(editor->Grid(), &ItemsEditorDataGrid::CommitRefused);
    EditorCellTyping::TypeIntoCell(*editor, 0, 3, QStringLiteral("12"));
    QObject* row = editor->Model()->RowObject(0);
    ASSERT_EQ(row->property("Height").toDouble(), 12.0);

    EditorCellTyping::TypeIntoCell(*editor, 0, 3, QString::fromUtf8(c.Text));
    if (c.Stored) {
        EXPECT_EQ(refused.count(), 0);
        EXPECT_FALSE(editor->Grid()->IsEditing());
        EXPECT_EQ(row->property("Height").toDouble(), *c.Stored);
    } else {
        ASSERT_EQ(refused.count(), 1);
        const QString message = refused.takeFirst().at(0).toString();
        // The height's rule first, then how to type it, and what was typed last.
        EXPECT_TRUE(message.startsWith(QStringLiteral("A height lies between"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Typed))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("not \"") + QString::fromUtf8(c.Text) + QStringLiteral("\".")))
            << message.toStdString();
        EXPECT_TRUE(editor->Grid()->IsEditing());
        EXPECT_EQ(row->property("Height").toDouble(), 12.0);
        QTest::keyClick(EditorCellTyping::CellEditor(), Qt::Key_Escape);
        test::RunPosted();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cultures, HeightCellGroups,
    testing::Values(
        GroupedHeightCase{"English_FiveThousand", "en_US", "5,280", std::nullopt,
                          "type 5280 without it, or 5.280 with a decimal point, not"},
        GroupedHeightCase{"English_Million", "en_US", "1,234,567", std::nullopt, "type 1234567 without them, not"},
        GroupedHeightCase{"English_CommaDecimal", "en_US", "5,28", 5.28},
        GroupedHeightCase{"German_Thousand", "de_DE", "1.000", std::nullopt,
                          "type 1000 without it, or 1,000 with a decimal comma, not"},
        GroupedHeightCase{"German_CommaBeforeThreeDigits", "de_DE", "5,280", 5.28},
        GroupedHeightCase{"French_Space", "fr_FR", "5 280", std::nullopt,
                          "type 5280 without it, or 5,280 with a decimal comma, not"},
        GroupedHeightCase{"Japanese_FiveThousand", "ja_JP", "5,280", std::nullopt,
                          "type 5280 without it, or 5.280 with a decimal point, not"}),
    [](const testing::TestParamInfo<GroupedHeightCase>& info) { return std::string(info.param.Name); });

// The natal records' place cells read numbers the same way.
TEST_P(EditorCellTyping, NatalRecordNumberCellsTakeACommaAsTheDecimalPoint)
{
    const test::LocaleScope culture(GetParam());
    QPointer<NatalRecordsEditorView> editor = NewNatalRecordsEditor();
    ASSERT_TRUE(Open(editor.data()));
    AddARowOutOfEdit(*editor);
    TypeCommaNumbers(*editor, {{4, "Latitude", "Latitude"}, {5, "Longitude", "Longitude"}, {6, "Height", "Height (ft)"}});
}

// The natal date cell reads a year of two digits in the culture's window (1930 to 2029), as
// every date box does, and a year of four digits as typed.
TEST_P(EditorCellTyping, TheDateCellReadsATwoDigitYearInTheCulturesWindow)
{
    const test::LocaleScope culture(GetParam());
    const QString format = DateFieldFormats::ShortDateFormat(DateFieldFormats::CurrentShortDatePattern());
    if (DateFieldFormats::FamilyOf(format) == DateFieldFormats::Family::YearFirst)
        GTEST_SKIP() << "a date cell that starts with the year has four slots for it";
    QPointer<NatalRecordsEditorView> editor = NewNatalRecordsEditor();
    ASSERT_TRUE(Open(editor.data()));
    AddARowOutOfEdit(*editor);
    // Day and month in the culture's order, as the cell shows them: "1503" or "0315".
    QString dayAndMonth = DateFieldFormats::FormatShortDate(QDate(2000, 3, 15), format);
    dayAndMonth.remove(DateFieldFormats::SeparatorOf(format));
    dayAndMonth.truncate(4);
    const struct {
        const char* Year;
        int Expected;
    } years[] = {{"24", 2024}, {"29", 2029}, {"30", 1930}, {"1824", 1824}};
    for (const auto& year : years) {
        TypeIntoCell(*editor, 0, 1, dayAndMonth + QString::fromLatin1(year.Year));
        EXPECT_FALSE(editor->Grid()->IsEditing()) << year.Year;
        if (editor->Grid()->IsEditing())
            QTest::keyClick(CellEditor(), Qt::Key_Escape);
        const auto* row = qobject_cast<const ObservableNatalRecord*>(editor->Model()->RowObject(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->NatalDate().Year(), year.Expected) << year.Year;
        EXPECT_EQ(row->NatalDate().Month(), 3) << year.Year;
        EXPECT_EQ(row->NatalDate().Day(), 15) << year.Year;
        const QString shown = editor->Model()->data(editor->Model()->index(0, 1), Qt::DisplayRole).toString();
        EXPECT_EQ(shown, DateFieldFormats::FormatShortDate(QDate(year.Expected, 3, 15), format)) << year.Year;
    }
}

// A day typed into the natal date cell that the calendar does not have is refused with the
// calendar's rule, the column named, as the date boxes name it; the cell stays in edit with the
// text and the row keeps its date.
TEST_P(EditorCellTyping, TheDateCellNamesADayTheCalendarDoesNotHave)
{
    const test::LocaleScope culture(GetParam());
    const QString format = DateFieldFormats::ShortDateFormat(DateFieldFormats::CurrentShortDatePattern());
    QPointer<NatalRecordsEditorView> editor = NewNatalRecordsEditor();
    ASSERT_TRUE(Open(editor.data()));
    AddARowOutOfEdit(*editor);
    const auto* row = qobject_cast<const ObservableNatalRecord*>(editor->Model()->RowObject(0));
    ASSERT_NE(row, nullptr);
    const LocalDateTime before = row->NatalDate();
    const struct {
        const char* Day;
        const char* Month;
        const char* Year;
        const char* Rule;
    } days[] = {{"31", "04", "2027", " has 30 days."}, {"29", "02", "2027", " 2027 has 28 days."}};
    for (const auto& day : days) {
        // The digits in the culture's order fill the cell's slots.
        const QString d = QString::fromLatin1(day.Day), m = QString::fromLatin1(day.Month), y = QString::fromLatin1(day.Year);
        QString digits = m + d + y;
        if (DateFieldFormats::FamilyOf(format) == DateFieldFormats::Family::YearFirst)
            digits = y + m + d;
        else if (DateFieldFormats::FamilyOf(format) == DateFieldFormats::Family::DayFirst)
            digits = d + m + y;
        QSignalSpy refused(editor->Grid(), &ItemsEditorDataGrid::CommitRefused);
        TypeIntoCell(*editor, 0, 1, digits);
        ASSERT_EQ(refused.count(), 1) << day.Day << "/" << day.Month;
        const QString message = refused.takeFirst().at(0).toString();
        const QString rule = QLocale().monthName(m.toInt(), QLocale::LongFormat) + QString::fromLatin1(day.Rule);
        EXPECT_TRUE(message.contains(QStringLiteral("Natal Date"))) << message.toStdString();
        EXPECT_TRUE(message.contains(rule)) << message.toStdString() << " | expected " << rule.toStdString();
        EXPECT_TRUE(editor->Grid()->IsEditing());
        EXPECT_EQ(row->NatalDate(), before);
        if (editor->Grid()->IsEditing())
            QTest::keyClick(CellEditor(), Qt::Key_Escape);
        test::RunPosted();
    }
    editor->close();
}

INSTANTIATE_TEST_SUITE_P(Cultures, EditorCellTyping, testing::ValuesIn(test::InputLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(EditorColumnSizerTest, StretchColumnsShareWhatTheFixedOnesLeaveWithinTheirLimits)
{
    EditorColumn name{"Name", 2.0, 0, 180, 0, {}, {}, {}, {}, {}};
    EditorColumn date{"Date", 1.0, 90, 90, 90, {}, {}, {}, {}, {}};
    EditorColumn latitude{"Latitude", 1.0, 0, 100, 120, {}, {}, {}, {}, {}};
    const std::vector<EditorColumn> columns{name, date, latitude};
    EXPECT_EQ(EditorColumnSizer::WidthsFor(columns, 690), (std::vector<int>{400, 90, 120}));
    EXPECT_EQ(EditorColumnSizer::WidthsFor(columns, 300), (std::vector<int>{180, 90, 100}));
}

}  // namespace
}  // namespace orbalt
