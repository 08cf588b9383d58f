/*
 * Holds the places and natal moments in the list editors to their rules, whether a value comes
 * from a file or is entered in the grid. StoredPlaceRefusals loads a file with one bad row and
 * expects a mark, a reason and an unchanged write-back. TypedPlaceRefusals types into a cell and
 * expects the edit to be refused and stay open. TypedMomentCells sets cells through the model,
 * which takes them but marks the moment they add up to. Marks are read through StoredRefusalRole
 * and the window's line through InputError on the grid, and both are compared word for word.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "controls/InputError.h"
#include "controls/ItemsEditorDataGrid.h"
#include "controls/ItemsEditorDelegate.h"
#include "controls/LocaleScope.h"
#include "natal_locations/LocationsEditorViewModel.h"
#include "natal_locations/NatalLocationsTestSupport.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "natal_locations/NatalRecordsExchangeService.h"
#include "support/Await.h"
#include "support/ScriptedDialogService.h"
#include "Views/NatalLocations/EditorTableModel.h"
#include "Views/NatalLocations/ListEditorsFixture.h"
#include "Views/NatalLocations/LocationsEditorView.h"
#include "Views/NatalLocations/NatalRecordsEditorView.h"

namespace orbalt {
namespace {

enum class List { Locations, NatalRecords };

// A shared list file written by another program with one value outside its rule, in the
// second of two rows: the column that shows it, the reason its cell gives, and how to find
// the value in the list as saved again.
struct StoredPlaceCase {
    const char* Name;
    List Editor;
    const char* Row;
    // Locations show latitude, longitude and height in columns 1 to 3; natal records show the date
    // in 1 and the same three in 4 to 6.
    int Column;
    const char* Reason;
    // Gets the saved row as a place, and its natal moment. For a location the second argument is a
    // default LocalDateTime, so only natal record cases can make use of it.
    std::function<bool(const ILocation& place, const LocalDateTime& natal)> Kept;
};

// The first row of the file, with values inside the rules so that it stays unmarked. Its name must
// not begin with "No", the prefix by which BrokenRow knows the other row; the same goes for
// GoodRecord.
constexpr const char* GoodPlace =
    R"({"Name":"Ankara","TimeZoneId":"Europe/Istanbul","Latitude":39.93,"Longitude":32.86,"Height":2800})";
constexpr const char* GoodRecord =
    R"({"Name":"Ada","NatalDateTime":"1990-05-06T07:08:00","TimeZoneId":"Europe/London","LocationName":"London",)"
    R"("Latitude":51.5,"Longitude":0,"Height":0})";

// Each row breaks one rule only, because the test expects a single marked cell in the whole table.
// A row added here needs a name that begins with "No" to be found.
const StoredPlaceCase StoredPlaceCases[] = {
    {"LocationLatitude400", List::Locations,
     R"({"Name":"Nowhere","TimeZoneId":"UTC","Latitude":400,"Longitude":0,"Height":0})", 1,
     "A latitude lies between -90 and 90 degrees, not 400.",
     [](const ILocation& place, const LocalDateTime&) { return place.Latitude() == 400; }},
    {"LocationLongitudeMinus999", List::Locations,
     R"({"Name":"Nowhere","TimeZoneId":"UTC","Latitude":0,"Longitude":-999,"Height":0})", 2,
     "A longitude lies between -180 and 180 degrees, not -999.",
     [](const ILocation& place, const LocalDateTime&) { return place.Longitude() == -999; }},
    {"LocationHeightMinus50000", List::Locations,
     R"({"Name":"Nowhere","TimeZoneId":"UTC","Latitude":0,"Longitude":0,"Height":-50000})", 3,
     "A height lies between -36000 and 100000 feet, not -50000.",
     [](const ILocation& place, const LocalDateTime&) { return place.Height() == -50000; }},
    {"NatalRecordLatitude400", List::NatalRecords,
     R"({"Name":"Nobody","NatalDateTime":"1980-01-02T03:04:00","TimeZoneId":"UTC","LocationName":"Nowhere",)"
     R"("Latitude":400,"Longitude":0,"Height":0})",
     4, "A latitude lies between -90 and 90 degrees, not 400.",
     [](const ILocation& place, const LocalDateTime&) { return place.Latitude() == 400; }},
    {"NatalRecordHeightMinus50000", List::NatalRecords,
     R"({"Name":"Nobody","NatalDateTime":"1980-01-02T03:04:00","TimeZoneId":"UTC","LocationName":"Nowhere",)"
     R"("Latitude":0,"Longitude":0,"Height":-50000})",
     6, "A height lies between -36000 and 100000 feet, not -50000.",
     [](const ILocation& place, const LocalDateTime&) { return place.Height() == -50000; }},
    {"NatalRecordDate4000", List::NatalRecords,
     R"({"Name":"Nobody","NatalDateTime":"4000-01-02T03:04:00","TimeZoneId":"UTC","LocationName":"Nowhere",)"
     R"("Latitude":0,"Longitude":0,"Height":0})",
     1, "The stored natal date 4000-01-02 lies outside the ephemeris, 0001-01-01 to 3499-12-31.",
     [](const ILocation&, const LocalDateTime& natal) { return natal.Year() == 4000; }},
};

void PrintTo(const StoredPlaceCase& place, std::ostream* out) { *out << place.Name; }

class StoredPlaceRefusals : public test::ListEditorsFixture, public testing::WithParamInterface<StoredPlaceCase> {
protected:
    // The order matters: the file is written where the service says it lives, then loaded, and
    // only then is the editor opened over the list.
    void SetUp() override
    {
        ASSERT_TRUE(mainWindow_.Show());
        const bool places = GetParam().Editor == List::Locations;
        const QString path = places ? locations_->FilePath() : natalRecords_->FilePath();
        // Gives a JSON array of two rows, the good one first. It is put together as text, so the
        // bad value does not pass through the service on its way into the file.
        test::Put(path, QByteArray("[") + (places ? GoodPlace : GoodRecord) + "," + GetParam().Row + "]");
        if (places)
            test::Await(locations_->LoadAsync());
        else
            test::Await(natalRecords_->LoadAsync());
        if (places) {
            editor_ = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
        } else {
            editor_ = new NatalRecordsEditorView(natalRecords_, dialogs_,
                                                 std::make_shared<NatalRecordsExchangeService>(test::Lookup()),
                                                 std::make_shared<test::ScriptedDialogService>(), test::Lookup(),
                                                 &mainWindow_);
        }
        editor_->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_.data()));
        // Shows that loading kept the bad row instead of dropping it.
        ASSERT_EQ(editor_->Model()->rowCount(), 2);
    }

    // The closing test has destroyed the window by now, so there is nothing to do. The other test
    // leaves it open, and "No" answers a question should one come.
    void TearDown() override
    {
        if (editor_ != nullptr) {
            answers_.Click("No");
            editor_->close();
            test::WaitUntil([&] { return editor_.isNull(); });
        }
    }

    // The list as saved, read afresh from its file: the broken row's values.
    bool KeptInTheFile()
    {
        if (GetParam().Editor == List::Locations) {
            // A new service over the same folder has only the file to go by, so the list in the
            // editor's memory cannot stand in for it. The row is looked up as "Nobody!", the name
            // the write-back test gives it; without such a row the result is false.
            LocationsDataService again(folder_.filePath("VexoData"), test::Lookup());
            test::Await(again.LoadAsync());
            for (const Location& place : again.Locations())
                if (place.Name() == "Nobody!")
                    return GetParam().Kept(place, {});
            return false;
        }
        NatalRecordsDataService again(folder_.filePath("VexoData"), test::Lookup());
        test::Await(again.LoadAsync());
        for (const NatalRecord& record : again.NatalRecords())
            if (record.Name() == "Nobody!")
                return GetParam().Kept(record, record.NatalDateTime());
        return false;
    }

    // Finds the row by its shown name, so the tests do not depend on the order in which the editor
    // lists the rows. Gives -1 when there is none, which the callers assert against before they
    // use it as an index.
    int BrokenRow() const
    {
        for (int row = 0; row < editor_->Model()->rowCount(); ++row)
            if (editor_->Model()->index(row, 0).data().toString().startsWith(QStringLiteral("No")))
                return row;
        return -1;
    }

    // A member, so it is in force before SetUp builds the editor and until after TearDown. The
    // reasons are compared letter by letter, and the way numbers and dates are written must not
    // vary with the machine.
    test::LocaleScope locale_{"en_US"};
    QPointer<ListEditorWindow> editor_;
};

// The cell of the value outside its rule is marked with its reason, the window's line names
// the row and says why, and nothing else is marked; it is no edit, so Close closes at once.
TEST_P(StoredPlaceRefusals, AreMarkedWhereTheyShowAndHoldNoClose)
{
    const int row = BrokenRow();
    ASSERT_GE(row, 0);
    for (int other = 0; other < editor_->Model()->rowCount(); ++other)
        for (int column = 0; column < editor_->Model()->columnCount(); ++column) {
            const QModelIndex cell = editor_->Model()->index(other, column);
            const bool broken = other == row && column == GetParam().Column;
            // A cell without a mark may return an invalid QVariant, whose toString() is empty, so
            // it compares equal to the "" expected here.
            EXPECT_EQ(cell.data(ItemsEditorDelegate::StoredRefusalRole).toString().toStdString(),
                      broken ? GetParam().Reason : "")
                << other << ", " << column;
            // Only the marked cell's tooltip is checked; what other cells show there is left open.
            if (broken) {
                EXPECT_EQ(cell.data(Qt::ToolTipRole).toString().toStdString(), GetParam().Reason);
            }
        }
    // The row's name comes first, as in "Nowhere: A latitude lies between -90 and 90 degrees, not
    // 400."
    const std::string line = editor_->Model()->index(row, 0).data().toString().toStdString() + ": " + GetParam().Reason;
    EXPECT_EQ(InputError::Reason(editor_->Grid()).toStdString(), line);
    auto* reason = editor_->findChild<QLabel*>(QStringLiteral("RefusalText"));
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->isVisibleTo(editor_));
    EXPECT_EQ(reason->text().toStdString(), line);
    // grab() renders the window into a pixmap, so the painting of a marked cell is run as well.
    // Only the fact that a picture comes out is checked.
    EXPECT_FALSE(editor_->grab().isNull());

    // No answer is set up here: the close has to go through without a question.
    editor_->CloseButton()->click();
    EXPECT_TRUE(test::WaitUntil([&] { return editor_.isNull(); })) << "the stored value held the editor open";
}

// An edit of another cell of the row is saved, and the value outside its rule is written back
// as it was read, still marked.
TEST_P(StoredPlaceRefusals, AreWrittenBackAsTheyWereUntilChanged)
{
    const int row = BrokenRow();
    ASSERT_GE(row, 0);
    // The new name does two jobs. It still begins with "No", so BrokenRow finds the row after the
    // save, and it is the exact name KeptInTheFile looks for, whether the row was "Nowhere" or
    // "Nobody" before.
    ASSERT_TRUE(editor_->Model()->setData(editor_->Model()->index(row, 0), QStringLiteral("Nobody!"), Qt::EditRole));
    editor_->SaveButton()->click();
    // Two waits in this order: the grid is enabled before the save as well, so waiting for it
    // alone could pass too early. First Save goes grey, then the grid coming back shows that the
    // save is over.
    ASSERT_TRUE(test::WaitUntil([&] { return !editor_->SaveButton()->isEnabled(); }));
    ASSERT_TRUE(test::WaitUntil([&] { return editor_->Grid()->isEnabled(); }));

    EXPECT_TRUE(KeptInTheFile()) << "the stored value was changed on its way back";
    // Looked up again, so the check holds even if the save has moved the row.
    const int saved = BrokenRow();
    ASSERT_GE(saved, 0);
    EXPECT_EQ(editor_->Model()->index(saved, GetParam().Column).data(ItemsEditorDelegate::StoredRefusalRole).toString().toStdString(),
              GetParam().Reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredPlaceRefusals, testing::ValuesIn(StoredPlaceCases),
                         [](const testing::TestParamInfo<StoredPlaceCase>& info) { return std::string(info.param.Name); });

// A value typed into a cell outside the rule is refused with the rule, the cell kept in edit
// and the row's value unchanged: the same rule a stored value is marked by.
// A pasted number far outside every place: shown whole in a reason (200 characters).
const std::string Nines200(200, '9');

struct TypedPlaceCase {
    const char* Name;
    List Editor;
    int Column;
    // The row object's property behind Column, read before and after the edit to show that the
    // value did not change.
    const char* Property;
    // A std::string because some entries are built at start-up from Nines200, which must therefore
    // stay defined above the table.
    std::string Typed;
    // Quotes the text as typed, not the parsed number: "1e6" stays 1e6. "1e400" is too large for a
    // double yet gets the out-of-range wording; only texts such as "north" or "12x" get the hint
    // on how to write a number.
    std::string Reason;
};

// Every way a text can miss the rule, worded alike: the rule first, what was typed last, so
// that a long paste hides nothing of the rule.
const TypedPlaceCase TypedPlaceCases[] = {
    {"LocationLatitude400", List::Locations, 1, "Latitude", "400", "A latitude lies between -90 and 90 degrees, not 400."},
    {"LocationLatitudeJustPastThePole", List::Locations, 1, "Latitude", "90.0001",
     "A latitude lies between -90 and 90 degrees, not 90.0001."},
    {"LocationLatitude200Nines", List::Locations, 1, "Latitude", Nines200,
     "A latitude lies between -90 and 90 degrees, not " + Nines200 + "."},
    {"LocationLatitude1e400", List::Locations, 1, "Latitude", "1e400",
     "A latitude lies between -90 and 90 degrees, not 1e400."},
    {"LocationLatitudeNotANumber", List::Locations, 1, "Latitude", "north",
     "A latitude lies between -90 and 90 degrees. Type digits with . or , as the decimal point, for example 12.5 or "
     "1e2, not \"north\"."},
    {"LocationLongitudeMinus999", List::Locations, 2, "Longitude", "-999",
     "A longitude lies between -180 and 180 degrees, not -999."},
    {"LocationLongitude1e400", List::Locations, 2, "Longitude", "-1e400",
     "A longitude lies between -180 and 180 degrees, not -1e400."},
    {"LocationHeightMinus50000", List::Locations, 3, "Height", "-50000",
     "A height lies between -36000 and 100000 feet, not -50000."},
    {"NatalRecordHeight1e6", List::NatalRecords, 6, "Height", "1e6", "A height lies between -36000 and 100000 feet, not 1e6."},
    {"NatalRecordLatitude200Nines", List::NatalRecords, 4, "Latitude", Nines200,
     "A latitude lies between -90 and 90 degrees, not " + Nines200 + "."},
    {"NatalRecordLongitudeNotANumber", List::NatalRecords, 5, "Longitude", "12x",
     "A longitude lies between -180 and 180 degrees. Type digits with . or , as the decimal point, for example 12.5 "
     "or 1e2, not \"12x\"."},
};

void PrintTo(const TypedPlaceCase& place, std::ostream* out) { *out << place.Name; }

class TypedPlaceRefusals : public test::ListEditorsFixture, public testing::WithParamInterface<TypedPlaceCase> {};

TEST_P(TypedPlaceRefusals, AreRefusedByTheSameRule)
{
    // Set before the editor is built and kept until the test ends, so that building, typing and
    // reason all go by the same locale.
    const test::LocaleScope culture("en_US");
    ASSERT_TRUE(mainWindow_.Show());
    QPointer<ListEditorWindow> editor;
    if (GetParam().Editor == List::Locations)
        editor = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
    else
        editor = new NatalRecordsEditorView(natalRecords_, dialogs_,
                                            std::make_shared<NatalRecordsExchangeService>(test::Lookup()),
                                            std::make_shared<test::ScriptedDialogService>(), test::Lookup(), &mainWindow_);
    editor->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
    editor->AddButton()->click();
    test::RunPosted();
    // Adding a row may leave a cell open for typing. Escape closes it, so that the edit below
    // starts from a grid at rest.
    if (editor->Grid()->IsEditing())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Attached after the clean-up above, so it counts only what the Return below brings about.
    QSignalSpy refused(editor->Grid(), &ItemsEditorDataGrid::CommitRefused);
    QObject* row = editor->Model()->RowObject(0);
    const double before = row->property(GetParam().Property).toDouble();

    const QModelIndex cell = editor->Model()->index(0, GetParam().Column);
    editor->Grid()->setCurrentIndex(cell);
    editor->Grid()->edit(cell);
    test::RunPosted();
    // Null if the keyboard is on something other than a line edit, in which case the keys would go
    // astray.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, QString::fromStdString(GetParam().Typed));
    QTest::keyClick(box, Qt::Key_Return);
    test::RunPosted();

    // Exactly one: the refusal must be reported, and not a second time while the cell stays open.
    // The signal's first argument is the reason.
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.takeFirst().at(0).toString().toStdString(), GetParam().Reason);
    EXPECT_TRUE(editor->Grid()->IsEditing());
    EXPECT_EQ(row->property(GetParam().Property).toDouble(), before);
    // The refused edit is given up first, because an edit still open on a refused value would hold
    // the window open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    test::RunPosted();
    // The added row is still unsaved, so the close may ask about it.
    answers_.Click("No");
    editor->close();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedPlaceRefusals, testing::ValuesIn(TypedPlaceCases),
                         [](const testing::TestParamInfo<TypedPlaceCase>& info) { return std::string(info.param.Name); });

// A natal moment typed into the record's cells is judged as the searches judge it: its instant
// in universal time, read in the zone of the place typed. One outside the ephemeris, though
// its day is covered, marks the date and the time cells with the reason a study gives; the
// cell typed last is the door it came in by.
struct TypedMomentCase {
    const char* Name;
    // The zone is not typed but follows from the place: 40.7128, -74.006 is judged in
    // America/New_York, as the reason says.
    const char* Latitude;
    const char* Longitude;
    const char* Date;  // as en_US types it
    const char* Time;
    // Date and time arrive one after the other, and the moment can be judged only when both are
    // there. Both orders must end in the same marks.
    bool TimeTypedLast;
    std::string Reason;  // empty for a moment the searches take
};

// New York is five hours behind universal time in December, so 23:30 on the last day is 04:30 on
// the next, past the end at 00:00.
const std::string NewYorkLate =
    "The natal moment 3499-12-31 23:30 in America/New_York is 3500-01-01 04:30 UT, after the ephemeris ends at "
    "3500-01-01 00:00 UT.";

// For the year 1 the zone data give Tokyo its local mean time, about 9 h 19 min ahead and not the
// modern 9 h. So 00:30 falls on 15:11 the day before, outside, while 09:30 falls on 00:11 of the
// first day. In New York 18:30 plus five hours is 23:30, still inside.
const TypedMomentCase TypedMomentCases[] = {
    {"LastDayLateInNewYorkDateTypedLast", "40.7128", "-74.006", "12/31/3499", "23:30", false, NewYorkLate},
    {"LastDayLateInNewYorkTimeTypedLast", "40.7128", "-74.006", "12/31/3499", "23:30", true, NewYorkLate},
    {"FirstDayEarlyInTokyo", "35.6762", "139.6503", "01/01/0001", "00:30", false,
     "The natal moment 0001-01-01 00:30 in Asia/Tokyo is 0000-12-31 15:11 UT, before the ephemeris begins at "
     "0001-01-01 00:00 UT."},
    // 23:30 UT and 00:11 UT: just inside.
    {"LastDayEveningInNewYork", "40.7128", "-74.006", "12/31/3499", "18:30", true, ""},
    {"FirstDayMorningInTokyo", "35.6762", "139.6503", "01/01/0001", "09:30", false, ""},
};

void PrintTo(const TypedMomentCase& moment, std::ostream* out) { *out << moment.Name; }

class TypedMomentCells : public test::ListEditorsFixture, public testing::WithParamInterface<TypedMomentCase> {};

// Unlike a latitude of 400, a moment outside the ephemeris is not refused: setData returns true
// for each cell, and the row is marked afterwards.
TEST_P(TypedMomentCells, AreMarkedWithTheReasonTheSearchesGive)
{
    // The dates are typed month first, as in 12/31/3499, which is how en_US reads them.
    const test::LocaleScope culture("en_US");
    ASSERT_TRUE(mainWindow_.Show());
    QPointer<ListEditorWindow> editor = new NatalRecordsEditorView(
        natalRecords_, dialogs_, std::make_shared<NatalRecordsExchangeService>(test::Lookup()),
        std::make_shared<test::ScriptedDialogService>(), test::Lookup(), &mainWindow_);
    editor->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
    editor->AddButton()->click();
    test::RunPosted();
    if (editor->Grid()->IsEditing())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EditorTableModel& model = *editor->Model();
    // Writes to row 0 through the model, with no cell editor involved. The ASSERT returns from the
    // lambda alone, so a refused value is reported but the test runs on.
    const auto type = [&](int column, const char* text) {
        ASSERT_TRUE(model.setData(model.index(0, column), QString::fromLatin1(text), Qt::EditRole)) << text;
    };
    const TypedMomentCase& moment = GetParam();
    // The place goes in first, so that its zone is known by the time the date and the time are
    // judged.
    type(4, moment.Latitude);
    type(5, moment.Longitude);
    // Column 1 is the date and column 2 the time. With TimeTypedLast the date is written here and
    // the time below; otherwise it is the other way round.
    type(moment.TimeTypedLast ? 1 : 2, moment.TimeTypedLast ? moment.Date : moment.Time);
    type(moment.TimeTypedLast ? 2 : 1, moment.TimeTypedLast ? moment.Time : moment.Date);
    test::RunPosted();

    // Both cells carry the full reason, since neither value is wrong by itself. For a moment
    // inside the ephemeris the reason is empty, which also checks that nothing is marked.
    for (int column : {1, 2}) {
        EXPECT_EQ(model.index(0, column).data(ItemsEditorDelegate::StoredRefusalRole).toString().toStdString(),
                  moment.Reason)
            << column;
    }
    // The added row was given no name, so the line calls it by its position counted from one:
    // index 0 becomes "Row 1". With no reason there is no prefix either, and the whole line is
    // empty.
    EXPECT_EQ(InputError::Reason(editor->Grid()).toStdString(), moment.Reason.empty() ? "" : "Row 1: " + moment.Reason);
    answers_.Click("No");
    editor->close();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedMomentCells, testing::ValuesIn(TypedMomentCases),
                         [](const testing::TestParamInfo<TypedMomentCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
