#include "Views/NatalLocations/NatalRecordsEditorView.h"

#include <QBoxLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QTime>

#include "controls/CommandBinding.h"
#include "controls/DataGridDateBox.h"
#include "controls/DataGridTimeBox.h"
#include "controls/ItemsEditorDataGrid.h"
#include "controls/ItemsEditorDelegate.h"
#include "controls/Logic/DateFieldFormats.h"
#include "controls/Logic/MaskedText.h"
#include "controls/Logic/TimeText.h"
#include "controls/Styles/IconLibrary.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "services/ShownText.h"
#include "Views/NatalLocations/EditorColumns.h"
#include "ephemeris/NatalRecordRules.h"
#include "ephemeris/PlaceRules.h"

namespace orbalt {

namespace {

enum Column { NameColumn, NatalDateColumn, NatalTimeColumn, LocationNameColumn, LatitudeColumn, LongitudeColumn, HeightColumn };

ObservableNatalRecord& Row(QObject& row)
{
    return static_cast<ObservableNatalRecord&>(row);
}

const ObservableNatalRecord& Row(const QObject& row)
{
    return static_cast<const ObservableNatalRecord&>(row);
}

// The short date format of the culture's family with its separator ("MM/dd/yyyy").
QString ShortDateFormat()
{
    return DateFieldFormats::ShortDateFormat(DateFieldFormats::CurrentShortDatePattern());
}

// Why no chart can be cast at the row's moment, read in its zone as the searches read it (a
// late hour of the last day west of Greenwich): the date and the time cells both say so, as
// either may be the one to change. A day outside the ephemeris is the date cell's own reason.
QString MomentRefusal(const QObject& row)
{
    const NatalRecord record = Row(row).ToNatalRecord();
    if (!NatalRecordRules::DayRefusal(record.NatalDateTime()).empty())
        return {};
    return QString::fromStdString(NatalRecordRules::MomentRefusal(record, record.NatalDateTime()));
}

EditorColumn DateColumn()
{
    EditorColumn column;
    column.Header = QStringLiteral("Natal Date");
    column.FixedWidth = 90;
    column.MinWidth = 90;
    column.MaxWidth = 90;
    column.Display = [](const QObject& row) {
        const LocalDateTime& date = Row(row).NatalDate();
        return DateFieldFormats::FormatShortDate(QDate(date.Year(), date.Month(), date.Day()), ShortDateFormat());
    };
    column.Write = [](QObject& row, const QString& text) {
        // The cell's mask shows untyped slots as prompts: a year typed with two digits leaves
        // two of them, and it is still the year typed.
        const std::optional<QDate> date =
            DateFieldFormats::ParseShortDate(QString(text).remove(MaskedText::Prompt), ShortDateFormat());
        if (!date)
            return false;
        const LocalDateTime day = LocalDateTime::FromFields(date->year(), date->month(), date->day());
        Row(row).SetNatalDate(day);
        // The row refuses a day the ephemeris does not cover.
        return Row(row).NatalDate() == day;
    };
    // A day the calendar does not have, or one outside the days the ephemeris covers, is named
    // with its column, as every refused cell is, and says the rule it breaks; any other
    // refusal is the grid's own.
    column.Refusal = [name = column.Header](const QString& text) {
        const QString typed = QString(text).remove(MaskedText::Prompt);
        if (!DateFieldFormats::ParseShortDate(typed, ShortDateFormat())) {
            const QString calendar = DateFieldFormats::CalendarProblemOf(typed, ShortDateFormat());
            return calendar.isEmpty() ? QString()
                                      : QStringLiteral("\"%1\" is not a valid %2: %3").arg(ShownText::Bounded(typed), name, calendar);
        }
        const QString problem = DateFieldFormats::ProblemOf(typed, ShortDateFormat());
        return problem.isEmpty() ? QString()
                                 : QStringLiteral("\"%1\" is not a valid %2: %3").arg(ShownText::Bounded(typed), name, problem);
    };
    column.StoredRefusal = [](const QObject& row) {
        const std::string day = NatalRecordRules::DayRefusal(Row(row).NatalDate());
        return day.empty() ? MomentRefusal(row) : QString::fromStdString(day);
    };
    return column;
}

EditorColumn TimeColumn()
{
    EditorColumn column;
    column.Header = QStringLiteral("Natal Time");
    column.FixedWidth = 90;
    column.MinWidth = 90;
    column.MaxWidth = 90;
    column.Display = [](const QObject& row) {
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Row(row).NatalTime());
        return TimeText::Format(QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds.count())));
    };
    column.Write = [](QObject& row, const QString& text) {
        const std::optional<QTime> time = TimeText::TryParseTime(text);
        if (!time)
            return false;
        Row(row).SetNatalTime(std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(time->msecsSinceStartOfDay())));
        return true;
    };
    column.StoredRefusal = MomentRefusal;
    return column;
}

std::vector<EditorColumn> NatalRecordColumns()
{
    using Record = ObservableNatalRecord;
    return {EditorColumns::Text<Record>("Name", 180, &Record::Name, &Record::SetName),
            DateColumn(),
            TimeColumn(),
            EditorColumns::Text<Record>("Location Name", 180, &Record::LocationName, &Record::SetLocationName),
            EditorColumns::Number<Record>("Latitude", 100, 120, &Record::Latitude, &Record::SetLatitude,
                                          PlaceRules::Latitude),
            EditorColumns::Number<Record>("Longitude", 100, 120, &Record::Longitude, &Record::SetLongitude,
                                          PlaceRules::Longitude),
            EditorColumns::Number<Record>("Height (ft)", 60, 80, &Record::Height, &Record::SetHeight,
                                          PlaceRules::Height)};
}

QAction* AddEntry(QMenu* menu, const QString& text, const char* name, const char* iconKey, int fontSize)
{
    QAction* action = menu->addAction(IconLibrary::Icon(iconKey), text);
    action->setObjectName(QString::fromLatin1(name));
    if (fontSize > 0) {
        QFont font = action->font();
        font.setPixelSize(fontSize);
        action->setFont(font);
    }
    return action;
}

}  // namespace

NatalRecordsEditorView::NatalRecordsEditorView(std::shared_ptr<INatalRecordsDataService> natalRecords,
                                               std::shared_ptr<IShowMessageDialogService> dialogs,
                                               std::shared_ptr<INatalRecordsExchangeService> exchange,
                                               std::shared_ptr<IShowWindowServiceBase> filePickers,
                                               std::shared_ptr<const ITimeZoneLookup> lookup, QWidget* parent)
    : ListEditorWindow(QStringLiteral("Natal Records Editor"), QStringLiteral("BirthGeometry"),
                       QMargins(15, 2, 15, 15), parent),
      viewModel_(new NatalRecordsEditorViewModel(this, std::move(natalRecords), std::move(dialogs), std::move(exchange),
                                                 std::move(filePickers), std::move(lookup), this)),
      menuBar_(new QMenuBar(this))
{
    setObjectName(QStringLiteral("NatalRecordsEditorWindow"));
    resize(1080, 680);
    Grid()->setObjectName(QStringLiteral("NatalRecordsDataGrid"));
    Grid()->Delegate()->SetEditorFactory(NatalDateColumn, [](QWidget* parent) { return new DataGridDateBox(parent); });
    Grid()->Delegate()->SetEditorFactory(NatalTimeColumn, [](QWidget* parent) { return new DataGridTimeBox(parent); });
    Bind(viewModel_, viewModel_->NatalRecords(), NatalRecordColumns(),
         {[this]() -> QObject* { return viewModel_->SelectedNatalRecord(); },
          [this](QObject* row) { viewModel_->SetSelectedNatalRecord(qobject_cast<ObservableNatalRecord*>(row)); }},
         &NatalRecordsEditorViewModel::SelectedNatalRecordChanged);
    BuildMenu();

    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    ICommand* saveItems = UnlessACellRefuses(viewModel_->SaveItemsCmd());
    connect(save, &QShortcut::activated, this, [saveItems] {
        if (saveItems->CanExecute({}))
            saveItems->Execute({});
    });
}

void NatalRecordsEditorView::BuildMenu()
{
    menuBar_->setObjectName(QStringLiteral("NatalRecordsMenu"));
    menuBar_->setProperty("styleClass", QStringLiteral("dialogMenuItem"));
    menuBar_->setFixedHeight(24);
    menuBar_->setNativeMenuBar(false);

    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    CommandBinding::Bind(AddEntry(file, QStringLiteral("&Save"), "SaveMenuItem", "SaveGeometry", 12),
                         UnlessACellRefuses(viewModel_->SaveItemsCmd()));
    file->addSeparator();
    CommandBinding::Bind(AddEntry(file, QStringLiteral("E&xit"), "ExitMenuItem", "ExitApplicationGeometry", 12),
                         UnlessACellRefuses(viewModel_->CloseWindowCmd()));

    QMenu* data = menuBar_->addMenu(QStringLiteral("&Data"));
    data->setObjectName(QStringLiteral("DataMenu"));
    CommandBinding::Bind(AddEntry(data, QStringLiteral("Import"), "ImportMenuItem", "ImportGeometry", 0),
                         UnlessACellRefuses(viewModel_->ImportNatalRecordsCmd()));
    CommandBinding::Bind(AddEntry(data, QStringLiteral("&Export"), "ExportMenuItem", "ExportGeometry", 0),
                         UnlessACellRefuses(viewModel_->ExportNatalRecordsCmd()));

    auto* holder = new QVBoxLayout;
    holder->setContentsMargins(0, 0, 0, 5);
    holder->addWidget(menuBar_);
    ContentLayout()->insertLayout(0, holder);
}

}  // namespace orbalt
