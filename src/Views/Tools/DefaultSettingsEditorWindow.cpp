#include "Views/Tools/DefaultSettingsEditorWindow.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/CommandBinding.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dialogs/IconHelper.h"
#include "controls/Dropdown.h"
#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/NumericTextBox.h"
#include "controls/RefusalLine.h"
#include "controls/SearchableDropdown.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/ThemeManager.h"
#include "ephemeris/NatalRecordRules.h"
#include "ephemeris/PlaceRules.h"
#include "models/DateRangeRules.h"
#include "models/OrbRules.h"
#include "viewmodels/EnumOption.h"
#include "Views/FormWidgets.h"
#include "Views/Forms/EnumOptionListModel.h"
#include "Views/Forms/SettingRowKinds.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"

namespace orbalt {
namespace {

using Settings = DefaultSettingsViewModel;

// The rules are the studies': a study made from the defaults runs on what the editor takes.
constexpr const NumberRule& OrbRule = OrbRules::Orb;
constexpr auto StartReason = DateRangeRules::StartReason;
constexpr auto EndReason = DateRangeRules::EndReason;

constexpr int WindowWidth = 700;
constexpr int WindowHeight = 430;
// The height of the gap over the buttons, where a refusal's reason reads.
constexpr int RefusalRowHeight = 30;

// Marks a box whose value the window refuses because the file holds it, not because the user
// typed it: a stored value is no edit, and holds neither Save nor a close.
constexpr const char* StoredValueProperty = "refusesStoredValue";

// The reason while `refused`, else none.
QString ReasonIf(bool refused, const char* reason)
{
    return refused ? QString::fromLatin1(reason) : QString();
}

// Escape in a box whose value the window refuses gives that edit up, as Escape gives up a
// refused cell edit in the list editors: the box shows the block's value again, and a
// further Escape or a close may close the window.
class EscapeGivesUp final : public QObject {
public:
    EscapeGivesUp(QWidget* keys, std::function<bool()> refused, std::function<void()> giveUp)
        : QObject(keys), refused_(std::move(refused)), giveUp_(std::move(giveUp))
    {
        keys->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !refused_())
            return false;
        giveUp_();
        return true;
    }

private:
    std::function<bool()> refused_;
    std::function<void()> giveUp_;
};

// The time of day is kept: the box edits only the date.
LocalDateTime WithDate(const LocalDateTime& value, const QDate& date)
{
    return LocalDateTime::FromFields(date.year(), date.month(), date.day(), value.Hour(), value.Minute(), value.Second());
}

// A drop-down (plain or searchable) whose selection is two-way with the block; it shows the
// name of the value the block holds.
template <typename Box>
void BindChoice(Box* box, Settings& settings, int (Settings::*selected)() const, void (Settings::*select)(int),
                std::function<QString()> text, void (Settings::*changed)())
{
    box->SetSelectedIndex((settings.*selected)());
    box->SetText(text());
    QObject::connect(box, &Box::SelectedIndexChanged, &settings, [&settings, select](int index) {
        if (index >= 0)
            (settings.*select)(index);
    });
    QObject::connect(&settings, changed, box, [box, &settings, selected, text] {
        const QSignalBlocker blocker(box);
        box->SetSelectedIndex((settings.*selected)());
        box->SetText(text());
    });
}

// Why no study could run at the stored place or from the stored record; empty when one can.
QString StoredRefusalOf(const Location& place)
{
    return QString::fromStdString(PlaceRules::StoredRefusal(place));
}

QString StoredRefusalOf(const NatalRecord& record)
{
    return QString::fromStdString(NatalRecordRules::StoredRefusal(record));
}

// A shared list (the places, the natal records): the block takes a copy of the row picked.
template <typename Box, typename Item, ObservableCollection<Item>& (Settings::*Items)() const,
          const std::optional<Item>& (Settings::*Selected)() const, int (Settings::*Row)() const,
          void (Settings::*Select)(int), void (Settings::*Changed)()>
void BindListChoice(QWidget* input, Settings& settings)
{
    auto* box = static_cast<Box*>(input);
    box->SetItemsSource(&(settings.*Items)());
    BindChoice(box, settings, Row, Select, [&settings] {
        const std::optional<Item>& item = (settings.*Selected)();
        return item ? QString::fromStdString(item->Name()) : QString();
    }, Changed);
    // A place or record outside its rules (a latitude of 400, read from the file or picked from
    // a list that holds it) is kept as it is, and marked: a study made from it would not run.
    // It is no edit of the user's, and holds neither Save nor a close.
    const auto mark = [box, &settings] {
        // What the block holds, also while the box is cleared (the block keeps its value).
        const Item* held = nullptr;
        if constexpr (std::is_same_v<Item, Location>)
            held = &settings.WorkingCopy().Location;
        else
            held = &settings.WorkingCopy().NatalRecord;
        const QString refused = StoredRefusalOf(*held);
        box->setProperty(StoredValueProperty, !refused.isEmpty());
        InputError::Set(box, refused);
    };
    mark();
    QObject::connect(&settings, Changed, box, mark);
}

// One of the block's enumerations, its options named as the study forms name them.
template <typename E, const std::vector<EnumItem<E>>& (Settings::*Items)() const, int (Settings::*Index)() const,
          void (Settings::*Select)(int), void (Settings::*Changed)()>
void BindEnum(QWidget* input, Settings& settings)
{
    auto* box = static_cast<Dropdown*>(input);
    std::vector<EnumOption> options;
    for (const EnumItem<E>& item : (settings.*Items)())
        options.push_back({static_cast<int>(item.Value()), QString::fromStdString(item.Name())});
    box->findChild<EnumOptionListModel*>()->SetOptions(options);
    BindChoice(box, settings, Index, Select, [&settings, options] {
        const int index = (settings.*Index)();
        return index >= 0 && index < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(index)].Name
                                                                       : QString();
    }, Changed);
    // A value read from the file that names no choice is kept until one is picked; the box
    // says so instead of standing empty.
    const auto mark = [box, &settings] {
        const bool stored = (settings.*Index)() < 0;
        box->setProperty(StoredValueProperty, stored);
        InputError::Set(box, stored ? QStringLiteral("The stored value is none of these choices: choose one.") : QString());
    };
    mark();
    QObject::connect(&settings, Changed, box, mark);
}

// An orb the studies' rule refuses is refused and its box says why. An orb the block takes
// from elsewhere (a save that brought in another copy's defaults) shows in the box; one the
// file holds outside the rule is kept as stored and marked, holding neither Save nor a close.
template <double (Settings::*Get)() const, void (Settings::*Set)(double), void (Settings::*Changed)()>
void BindOrb(QWidget* input, Settings& settings)
{
    auto* box = static_cast<NumericTextBox*>(input);
    box->SetRule(&OrbRule);
    const auto showStored = [box, &settings] {
        const double stored = (settings.*Get)();
        const bool refused = !OrbRule.Admits(stored);
        box->SetNumber(stored);
        box->setProperty(StoredValueProperty, refused);
        // A stored orb is refused in the words a typed one is, the number as the box shows it last.
        box->SetRefusal(refused ? QString::fromStdString(OrbRule.Quoting(box->QuotedText().toStdString())) : QString());
    };
    showStored();
    // What the user types is an edit, refused or not.
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(StoredValueProperty, false); });
    QObject::connect(box, &NumericTextBox::NumberChanged, &settings, [box, &settings](std::optional<double> number) {
        const bool valid = number && OrbRule.Admits(*number);
        box->setProperty(StoredValueProperty, false);
        box->SetRefusal(!valid && number ? QString::fromStdString(OrbRule.Quoting(box->QuotedText().toStdString()))
                                         : QString());
        if (valid)
            (settings.*Set)(*number);
    });
    new EscapeGivesUp(box, [box] { return !box->Refusal().isEmpty() && !box->property(StoredValueProperty).toBool(); },
                      showStored);
    QObject::connect(&settings, Changed, box, [box, &settings, showStored] {
        if (box->Number() == (settings.*Get)())
            return;
        showStored();
    });
}

// One box of a block's date pair: the date it edits and why it refuses one.
struct DateEnd {
    DateBoxPicker* Box;
    const LocalDateTime& (Settings::*Get)() const;
    void (Settings::*Set)(const LocalDateTime&);
    const char* Reason;
    bool IsStart;
};

// The block takes the date when it fits the other end's; otherwise the box keeps it, marked
// with the reason, and the block keeps the date it had.
bool Offer(const DateEnd& self, const DateEnd& other, Settings& settings, const QDate& date)
{
    const LocalDateTime value = WithDate((settings.*self.Get)(), date);
    const LocalDateTime bound = (settings.*other.Get)();
    const bool fits = self.IsStart ? DateRangeRules::IsOrdered(value, bound) : DateRangeRules::IsOrdered(bound, value);
    self.Box->SetRefusal(ReasonIf(!fits, self.Reason));
    // A date taken is the block's again: a mark left on it is the stored date's own.
    self.Box->setProperty(StoredValueProperty, fits);
    if (fits)
        (settings.*self.Set)(value);
    return fits;
}

// The box shows the block's date. A date the file holds outside the rules (a day the
// ephemeris does not cover, which the box marks itself; an end not after the start, marked on
// the end) is kept as stored: its mark holds neither Save nor a close.
void ShowStored(const DateEnd& self, Settings& settings)
{
    const LocalDateTime value = (settings.*self.Get)();
    self.Box->SetDateTime(QDate(value.Year(), value.Month(), value.Day()));
    const bool ordered = DateRangeRules::IsOrdered(settings.StartDateTime(), settings.EndDateTime());
    self.Box->SetRefusal(ReasonIf(!self.IsStart && !ordered, self.Reason));
    self.Box->setProperty(StoredValueProperty, true);
}

// A date that would put the end before the start is refused and its box says why. A date
// taken may make the other box's refused date fit: the block then takes that date too, so
// that a box without a mark always shows the date the block holds. A date the block takes
// from elsewhere (a save that brought in another copy's defaults) shows in its box.
void BindDateRange(DateBoxPicker* startBox, DateBoxPicker* endBox, Settings& settings)
{
    const auto date = [](const LocalDateTime& value) { return QDate(value.Year(), value.Month(), value.Day()); };
    const DateEnd start{startBox, &Settings::StartDateTime, &Settings::SetStartDateTime, StartReason, true};
    const DateEnd end{endBox, &Settings::EndDateTime, &Settings::SetEndDateTime, EndReason, false};
    ShowStored(start, settings);
    ShowStored(end, settings);
    const auto bind = [&settings](const DateEnd& self, const DateEnd& other) {
        QObject::connect(self.Box, &DateBoxPicker::DateTimeChanged, &settings,
                         [&settings, self, other](std::optional<QDate> typed) {
            if (!typed || !Offer(self, other, settings, *typed))
                return;
            // Only a date the other box shows: a text there that is no date is never taken.
            if (!other.Box->Refusal().isEmpty() && other.Box->DateTime() && !other.Box->HasInvalidText())
                Offer(other, self, settings, *other.Box->DateTime());
        });
    };
    bind(start, end);
    bind(end, start);
    // What the user types is an edit, refused or not.
    for (const DateEnd& self : {start, end})
        QObject::connect(self.Box->TextBox(), &QLineEdit::textEdited, self.Box,
                         [box = self.Box] { box->setProperty(StoredValueProperty, false); });
    for (const DateEnd& self : {start, end})
        new EscapeGivesUp(self.Box->TextBox(),
                          [box = self.Box] {
                              return InputError::Has(box) && !box->property(StoredValueProperty).toBool();
                          },
                          [self, &settings] { ShowStored(self, settings); });
    const auto follow = [&settings, date](const DateEnd& self, void (Settings::*changed)()) {
        QObject::connect(&settings, changed, self.Box, [&settings, date, self] {
            const QDate stored = date((settings.*self.Get)());
            if (self.Box->DateTime() == stored && self.Box->Refusal().isEmpty())
                return;
            ShowStored(self, settings);
        });
    };
    follow(start, &Settings::StartDateTimeChanged);
    follow(end, &Settings::EndDateTimeChanged);
}

QWidget* PlainDropdown() { return new Dropdown; }

// The ten rows of a block, each a settings row of the study forms: its kind gives the label,
// the control's name and the control, except where the editor says otherwise. The place is
// picked from a plain drop-down (the forms' place row carries the ephemeris presets), the
// natal record from the forms' searchable one. The two dates are bound together, after the
// rows are made.
struct DefaultsRow {
    SettingKind Kind;
    const char* Label = nullptr;
    const char* ControlName = nullptr;
    void (*Bind)(QWidget* input, Settings& settings) = nullptr;
    QWidget* (*Create)() = nullptr;
};

const DefaultsRow DefaultsRows[] = {
    {SettingKind::Location, nullptr, "LocationDropdown",
     BindListChoice<Dropdown, Location, &Settings::Locations, &Settings::SelectedLocation, &Settings::SelectedLocationRow,
                    &Settings::SetSelectedLocationRow, &Settings::SelectedLocationChanged>,
     PlainDropdown},
    {SettingKind::Zodiac, "Zodiac System", nullptr,
     BindEnum<ZodiacSystem, &Settings::ZodiacSystemItems, &Settings::SelectedZodiacSystemIndex,
              &Settings::SetSelectedZodiacSystemIndex, &Settings::SelectedZodiacSystemItemChanged>},
    {SettingKind::CoordinateOrigin, nullptr, nullptr,
     BindEnum<CoordinateOrigin, &Settings::CoordinateOriginItems, &Settings::SelectedCoordinateOriginIndex,
              &Settings::SetSelectedCoordinateOriginIndex, &Settings::SelectedCoordinateOriginItemChanged>},
    {SettingKind::ReferencePlane, nullptr, nullptr,
     BindEnum<ReferencePlane, &Settings::ReferencePlaneItems, &Settings::SelectedReferencePlaneIndex,
              &Settings::SetSelectedReferencePlaneIndex, &Settings::SelectedReferencePlaneItemChanged>},
    {SettingKind::HouseSystem, nullptr, nullptr,
     BindEnum<HouseSystem, &Settings::HouseSystemItems, &Settings::SelectedHouseSystemIndex,
              &Settings::SetSelectedHouseSystemIndex, &Settings::SelectedHouseSystemItemChanged>},
    {SettingKind::StartDate},
    {SettingKind::EndDate},
    {SettingKind::AspectOrb, nullptr, nullptr, BindOrb<&Settings::AspectOrb, &Settings::SetAspectOrb, &Settings::AspectOrbChanged>},
    {SettingKind::NatalRecord, nullptr, "NatalRecordDropdown",
     BindListChoice<SearchableDropdown, NatalRecord, &Settings::NatalRecords, &Settings::SelectedNatalRecord,
                    &Settings::SelectedNatalRecordRow, &Settings::SetSelectedNatalRecordRow,
                    &Settings::SelectedNatalRecordChanged>},
    {SettingKind::TransitOrb, nullptr, nullptr, BindOrb<&Settings::TransitOrb, &Settings::SetTransitOrb, &Settings::TransitOrbChanged>},
};

// The row as the forms describe it, its control named with the block's prefix.
SettingRow RowOf(const DefaultsRow& entry, const QString& prefix)
{
    SettingRow row = SettingRowKinds::Row(entry.Kind, entry.ControlName ? QString::fromLatin1(entry.ControlName) : QString());
    if (entry.Label != nullptr)
        row.Label = QString::fromLatin1(entry.Label);
    row.ControlName = prefix + row.ControlName;
    return row;
}

QWidget* CreateInput(const DefaultsRow& entry, const SettingRow& row)
{
    if (entry.Create == nullptr)
        return SettingRowKinds::Create(row);
    QWidget* input = entry.Create();
    input->setObjectName(row.ControlName);
    input->setAccessibleName(row.ControlName);
    return input;
}

}  // namespace

DefaultSettingsEditorWindow::DefaultSettingsEditorWindow(
    const std::function<DefaultSettingsEditorViewModel*(QWidget* window)>& makeViewModel, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DefaultSettingsEditorView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Default Settings Editor"));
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
    // Why a box refuses its text, on a line of its own in the gap over the buttons: its room
    // stays when there is none, so that nothing moves.
    // A box refusing what the user typed speaks before a stored value's mark.
    auto* refusal = new RefusalLine(this, [this] {
        std::vector<const QWidget*> boxes = RefusalLine::MarkedWithin(this);
        std::stable_partition(boxes.begin(), boxes.end(), [](const QWidget* box) {
            return InputError::Has(box) && !box->property(StoredValueProperty).toBool();
        });
        return boxes;
    });
    refusal->setFixedHeight(RefusalRowHeight);
    // The row holds one line: a longer reason ends in "…", whole in its tooltip.
    refusal->SetLines(1);
    layout->addWidget(refusal);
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
    // 700 by 430, or as high as the rows need where the boxes are taller, so that no row is
    // squeezed into its neighbour.
    ensurePolished();
    setFixedSize(WindowWidth, std::max(WindowHeight, layout->sizeHint().height()));
    CommandBinding::Bind(saveButton_, UnlessABoxRefuses(viewModel_->SaveCommand()));
    CommandBinding::Bind(closeButton_, UnlessABoxRefuses(viewModel_->CloseCommand()));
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
    DateBoxPicker* dates[2] = {};
    int index = 1;
    for (const DefaultsRow& entry : DefaultsRows) {
        const SettingRow row = RowOf(entry, prefix);
        QWidget* input = CreateInput(entry, row);
        grid->addWidget(FormWidgets::Label(row.Label, block), index, 0);
        // The window's line says which of the two blocks' boxes of that name it speaks of.
        RefusalLine::SetPlace(input, QStringLiteral("%1 (%2)").arg(row.Label, title));
        grid->addWidget(input, index++, 1);
        if (entry.Bind != nullptr)
            entry.Bind(input, *settings);
        else if (entry.Kind == SettingKind::StartDate || entry.Kind == SettingKind::EndDate)
            dates[entry.Kind == SettingKind::EndDate ? 1 : 0] = static_cast<DateBoxPicker*>(input);
    }
    BindDateRange(dates[0], dates[1], *settings);
    return block;
}

bool DefaultSettingsEditorWindow::FocusRefusedBox()
{
    EditHandOver::HandOverWithin(this);
    // Only an edit the user made holds the command: a value the file holds that names no
    // choice stays marked, is written back as read, and closes with the window.
    for (QWidget* box : findChildren<QWidget*>()) {
        if (InputError::Has(box) && !box->property(StoredValueProperty).toBool() && box->isVisibleTo(this)) {
            if (!box->hasFocus())
                box->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

ICommand* DefaultSettingsEditorWindow::UnlessABoxRefuses(ICommand* command)
{
    // The view model, and its commands with it, may go before the buttons that ask.
    const QPointer<ICommand> inner(command);
    auto* held = new RelayCommand(
        [this, inner](const QVariant& parameter) {
            if (!FocusRefusedBox() && inner != nullptr && inner->CanExecute(parameter))
                inner->Execute(parameter);
        },
        [inner](const QVariant& parameter) { return inner != nullptr && inner->CanExecute(parameter); }, this);
    connect(command, &ICommand::CanExecuteChanged, held, &ICommand::NotifyCanExecuteChanged);
    return held;
}

void DefaultSettingsEditorWindow::closeEvent(QCloseEvent* event)
{
    if (closeAllowed_) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box asks what the Close button asks: unsaved edits are never dropped silently,
    // and a refused value is never closed away unseen.
    event->ignore();
    if (FocusRefusedBox())
        return;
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
