#include "Views/Tools/DefaultSettingsEditorWindow.h"

#include <functional>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "controls/CommandBinding.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dialogs/IconHelper.h"
#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/ThemeManager.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"

namespace orbalt {
namespace {

constexpr const char* InvalidProperty = "invalidInput";

void Mark(QWidget* field, bool invalid)
{
    if (field->property(InvalidProperty).toBool() == invalid)
        return;
    field->setProperty(InvalidProperty, invalid);
    field->setStyleSheet(invalid ? QStringLiteral("border: 1px solid #C42B1C;") : QString());
    field->setToolTip(invalid ? field->property("invalidReason").toString() : QString());
}

template <class Items>
QAbstractItemModel* NamesModel(const Items& items, QObject* parent)
{
    QStringList names;
    for (const auto& item : items)
        names << QString::fromStdString(item.Name());
    return new QStringListModel(names, parent);
}

std::optional<QDate> DefaultsDateOf(const LocalDateTime& value)
{
    return QDate(value.Year(), value.Month(), value.Day());
}

// The time of day is kept: the box edits only the date.
LocalDateTime WithDate(const LocalDateTime& value, const QDate& date)
{
    return LocalDateTime::FromFields(date.year(), date.month(), date.day(), value.Hour(), value.Minute(), value.Second());
}

}  // namespace

DefaultSettingsEditorWindow::DefaultSettingsEditorWindow(
    const std::function<DefaultSettingsEditorViewModel*(QWidget* window)>& makeViewModel, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DefaultSettingsEditorView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Default Settings Editor"));
    setFixedSize(700, 430);
    viewModel_ = makeViewModel(this);
    viewModel_->setParent(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    auto* blocks = new QHBoxLayout;
    blocks->addWidget(BuildBlock(QStringLiteral("Application Defaults"), QStringLiteral("App"),
                                 viewModel_->ApplicationSettings()), 1, Qt::AlignTop);
    blocks->addSpacing(50);
    blocks->addWidget(BuildBlock(QStringLiteral("Workspace Defaults"), QStringLiteral("Ws"),
                                 viewModel_->WorkspaceSettings()), 1, Qt::AlignTop);
    layout->addLayout(blocks, 1);
    layout->addSpacing(30);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    saveButton_ = new QPushButton(QStringLiteral("Save"), this);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton* button : {saveButton_, closeButton_}) {
        StyleClass::Set(button, QStringLiteral("regularButton"));
        button->setAutoDefault(false);
        buttons->addSpacing(7);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    CommandBinding::Bind(saveButton_, viewModel_->SaveCommand());
    CommandBinding::Bind(closeButton_, viewModel_->CloseCommand());
    connect(viewModel_, &DefaultSettingsEditorViewModel::CloseRequested, this, [this] {
        closeAllowed_ = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
    const auto icon = [this] {
        setWindowIcon(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("WrenchGeometry"), 0.1));
    };
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, icon);
    icon();
}

QWidget* DefaultSettingsEditorWindow::BuildBlock(const QString& title, const QString& prefix,
                                                 DefaultSettingsViewModel* settings)
{
    auto* block = new QWidget(this);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnMinimumWidth(0, 100);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(10);
    auto* heading = new QLabel(title, block);
    QFont font = heading->font();
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    grid->addWidget(heading, 0, 0, 1, 2);
    int row = 1;
    const auto addRow = [&](const QString& label, QWidget* editor, const QString& name) {
        auto* text = new QLabel(label, block);
        StyleClass::Set(text, QStringLiteral("regularLabel"));
        editor->setObjectName(prefix + name);
        grid->addWidget(text, row, 0);
        grid->addWidget(editor, row, 1);
        ++row;
    };

    // A drop-down over a list of names, its selection two-way with the block; it shows the
    // name of the value the block holds.
    const auto dropdown = [&](QAbstractItemModel* items, std::function<int()> selected, std::function<void(int)> select,
                              std::function<QString()> text, auto changed) {
        auto* box = new Dropdown(block);
        box->SetItemsSource(items);
        box->SetSelectedIndex(selected());
        box->SetText(text());
        connect(box, &Dropdown::SelectedIndexChanged, settings, [select](int index) {
            if (index >= 0)
                select(index);
        });
        connect(settings, changed, box, [box, selected, text] {
            const QSignalBlocker blocker(box);
            box->SetSelectedIndex(selected());
            box->SetText(text());
        });
        return box;
    };
    const auto enumName = [](const auto& items, int index) {
        return index >= 0 && index < static_cast<int>(items.size())
                   ? QString::fromStdString(items[static_cast<std::size_t>(index)].Name())
                   : QString();
    };
    addRow(QStringLiteral("Location"),
           dropdown(
               &settings->Locations(), [settings] { return settings->SelectedLocationRow(); },
               [settings](int index) { settings->SetSelectedLocationRow(index); },
               [settings] {
                   return settings->SelectedLocation() ? QString::fromStdString(settings->SelectedLocation()->Name())
                                                       : QString();
               },
               &DefaultSettingsViewModel::SelectedLocationChanged),
           QStringLiteral("LocationDropdown"));
    addRow(QStringLiteral("Zodiac System"),
           dropdown(
               NamesModel(settings->ZodiacSystemItems(), block), [settings] { return settings->SelectedZodiacSystemIndex(); },
               [settings](int index) { settings->SetSelectedZodiacSystemIndex(index); },
               [settings, enumName] { return enumName(settings->ZodiacSystemItems(), settings->SelectedZodiacSystemIndex()); },
               &DefaultSettingsViewModel::SelectedZodiacSystemItemChanged),
           QStringLiteral("ZodiacDropdown"));
    addRow(QStringLiteral("Coord. Origin"),
           dropdown(
               NamesModel(settings->CoordinateOriginItems(), block),
               [settings] { return settings->SelectedCoordinateOriginIndex(); },
               [settings](int index) { settings->SetSelectedCoordinateOriginIndex(index); },
               [settings, enumName] {
                   return enumName(settings->CoordinateOriginItems(), settings->SelectedCoordinateOriginIndex());
               },
               &DefaultSettingsViewModel::SelectedCoordinateOriginItemChanged),
           QStringLiteral("CoordinateOriginDropdown"));
    addRow(QStringLiteral("Ref. Plane"),
           dropdown(
               NamesModel(settings->ReferencePlaneItems(), block),
               [settings] { return settings->SelectedReferencePlaneIndex(); },
               [settings](int index) { settings->SetSelectedReferencePlaneIndex(index); },
               [settings, enumName] {
                   return enumName(settings->ReferencePlaneItems(), settings->SelectedReferencePlaneIndex());
               },
               &DefaultSettingsViewModel::SelectedReferencePlaneItemChanged),
           QStringLiteral("ReferencePlaneDropdown"));
    addRow(QStringLiteral("House System"),
           dropdown(
               NamesModel(settings->HouseSystemItems(), block), [settings] { return settings->SelectedHouseSystemIndex(); },
               [settings](int index) { settings->SetSelectedHouseSystemIndex(index); },
               [settings, enumName] { return enumName(settings->HouseSystemItems(), settings->SelectedHouseSystemIndex()); },
               &DefaultSettingsViewModel::SelectedHouseSystemItemChanged),
           QStringLiteral("HouseSystemDropdown"));

    auto* start = new DateBoxPicker(block);
    auto* end = new DateBoxPicker(block);
    StyleClass::Set(start, QStringLiteral("regularCalendarDatePicker"));
    StyleClass::Set(end, QStringLiteral("regularCalendarDatePicker"));
    start->SetDateTime(DefaultsDateOf(settings->StartDateTime()));
    end->SetDateTime(DefaultsDateOf(settings->EndDateTime()));
    start->setProperty("invalidReason", QStringLiteral("The start date must not be after the end date."));
    end->setProperty("invalidReason", QStringLiteral("The end date must not be before the start date."));
    // A date that would put the end before the start is refused and its box marked.
    connect(start, &DateBoxPicker::DateTimeChanged, settings, [settings, start, end](std::optional<QDate> date) {
        if (!date)
            return;
        const LocalDateTime value = WithDate(settings->StartDateTime(), *date);
        const bool valid = !(settings->EndDateTime() < value);
        Mark(start, !valid);
        if (valid) {
            Mark(end, false);
            settings->SetStartDateTime(value);
        }
    });
    connect(end, &DateBoxPicker::DateTimeChanged, settings, [settings, start, end](std::optional<QDate> date) {
        if (!date)
            return;
        const LocalDateTime value = WithDate(settings->EndDateTime(), *date);
        const bool valid = !(value < settings->StartDateTime());
        Mark(end, !valid);
        if (valid) {
            Mark(start, false);
            settings->SetEndDateTime(value);
        }
    });
    addRow(QStringLiteral("Start Date"), start, QStringLiteral("StartDateBoxPicker"));
    addRow(QStringLiteral("End Date"), end, QStringLiteral("EndDateBoxPicker"));

    const auto orb = [&](std::function<double()> value, std::function<void(double)> store) {
        auto* box = new NumericTextBox(block);
        box->SetNumber(value());
        box->setProperty("invalidReason", QStringLiteral("An orb lies between 0 and 360 degrees."));
        connect(box, &NumericTextBox::NumberChanged, settings, [box, store](std::optional<double> number) {
            const bool valid = number && *number >= 0.0 && *number <= MaximumOrb;
            Mark(box, !valid && number.has_value());
            if (valid)
                store(*number);
        });
        return box;
    };
    addRow(QStringLiteral("Aspect Orb"),
           orb([settings] { return settings->AspectOrb(); }, [settings](double value) { settings->SetAspectOrb(value); }),
           QStringLiteral("AspectOrbNumericTextBox"));
    auto* natal = dropdown(
        &settings->NatalRecords(), [settings] { return settings->SelectedNatalRecordRow(); },
        [settings](int index) { settings->SetSelectedNatalRecordRow(index); },
        [settings] {
            return settings->SelectedNatalRecord() ? QString::fromStdString(settings->SelectedNatalRecord()->Name())
                                                   : QString();
        },
        &DefaultSettingsViewModel::SelectedNatalRecordChanged);
    addRow(QStringLiteral("Natal Record"), natal, QStringLiteral("NatalRecordDropdown"));
    addRow(QStringLiteral("Transit Orb"),
           orb([settings] { return settings->TransitOrb(); }, [settings](double value) { settings->SetTransitOrb(value); }),
           QStringLiteral("TransitOrbNumericTextBox"));
    return block;
}

bool DefaultSettingsEditorWindow::IsMarkedInvalid(const QWidget* field)
{
    return field != nullptr && field->property(InvalidProperty).toBool();
}

void DefaultSettingsEditorWindow::closeEvent(QCloseEvent* event)
{
    if (closeAllowed_) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box asks what the Close button asks: unsaved edits are never dropped silently.
    event->ignore();
    ICommand* close = viewModel_->CloseCommand();
    if (close->CanExecute({}))
        close->Execute({});
}

void DefaultSettingsEditorWindow::reject()
{
    if (closeAllowed_) {
        QDialog::reject();
        return;
    }
    close();
}

}  // namespace orbalt
