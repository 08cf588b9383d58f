/*
 * Edits a time of day in three line edits whose keys and focus changes pass through one event
 * filter. Typed text reaches OnPartEdited, which stores the time and signals at once but leaves
 * the text alone; FinishEditing later tidies the text and ends the edit. A pasted time or one
 * chosen on the clock goes through SetFromUser, which does both together. Moving on to the next
 * part is decided on key release and carried out from the event loop, where a generation counter,
 * the key's source part and a minimum pause hold back unwanted moves.
 */
#include "controls/TimeBoxPicker.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/ControlGlyphs.h"
#include "controls/EditHandOver.h"
#include "controls/EditHandOverEvent.h"
#include "controls/Logic/InputKey.h"
#include "controls/Logic/TimeText.h"
#include "controls/PopupPlacement.h"
#include "controls/TimePickerPresenter.h"

namespace orbalt {

namespace {

// Highest value of each part, in the order of parts_. It serves both to refuse digits and to clamp
// what is read.
constexpr std::array<int, 3> MaximumOfPart = {23, 59, 59};
// A key released sooner than this after an advance does not cause another one.
constexpr int AdvancePauseMs = 200;

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

}  // namespace

TimeBoxPicker::TimeBoxPicker(QWidget* parent) : QWidget(parent), flyoutButton_(new QToolButton(this))
{
    setProperty("styleClass", QStringLiteral("regularTimeBoxPicker"));
    // -1 means that no press is recorded for the digit key.
    keySources_.fill(-1);
    // A moment far in the past lets the first advance pass the pause check.
    lastAdvance_ = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const std::array<const char*, 3> names = {"PART_HourTextBox", "PART_MinuteTextBox", "PART_SecondTextBox"};
    for (int i = 0; i < 3; ++i) {
        auto* part = new QLineEdit(this);
        part->setObjectName(QString::fromLatin1(names[static_cast<std::size_t>(i)]));
        part->setAlignment(Qt::AlignCenter);
        part->setMaxLength(2);
        part->setFixedWidth(30);
        part->setMinimumHeight(24);
        // The line edit's own menu would act on two digits; this one copies and pastes the whole
        // time.
        part->setContextMenuPolicy(Qt::CustomContextMenu);
        part->installEventFilter(this);
        connect(part, &QLineEdit::textEdited, this, &TimeBoxPicker::OnPartEdited);
        connect(part, &QWidget::customContextMenuRequested, this, [this, part](const QPoint& at) {
            QMenu menu(part);
            menu.addAction(tr("Copy"), this, &TimeBoxPicker::Copy);
            menu.addAction(tr("Paste"), this, &TimeBoxPicker::Paste)->setEnabled(!isLocked_);
            menu.exec(part->mapToGlobal(at));
        });
        parts_[static_cast<std::size_t>(i)] = part;
        if (i > 0) {
            auto* colon = new QLabel(QStringLiteral(":"), this);
            colon->setAlignment(Qt::AlignCenter);
            colon->setFixedWidth(6);
            layout->addWidget(colon);
        }
        layout->addWidget(part);
    }
    flyoutButton_->setObjectName(QStringLiteral("PART_FlyoutButton"));
    flyoutButton_->setFocusPolicy(Qt::NoFocus);
    flyoutButton_->setAutoRaise(true);
    flyoutButton_->setIcon(ControlGlyphs::ChevronIcon(ControlGlyphs::Direction::Down));
    layout->addWidget(flyoutButton_);
    layout->addStretch(1);
    connect(flyoutButton_, &QToolButton::clicked, this, &TimeBoxPicker::OpenFlyout);
    // Focusing the picker itself lands on the hours. LeavePicker relies on this too: it skips
    // widgets that have a proxy and so stops at a part of a neighbouring picker, not at the
    // picker.
    setFocusProxy(parts_[0]);
    setFixedHeight(24);
    UpdateTimeParts();
    EditHandOver::MarkBox(this);
}

TimeBoxPicker::~TimeBoxPicker() = default;

void TimeBoxPicker::SetSelectedTime(std::optional<QTime> time)
{
    selectedTime_ = time;
    UpdateTimeParts();
}

void TimeBoxPicker::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    for (QLineEdit* part : parts_)
        part->setReadOnly(locked);
    flyoutButton_->setEnabled(!locked);
}

void TimeBoxPicker::UpdateTimeParts()
{
    // While the flag is up, OnPartEdited, FinishEditing and the focus-out step leave the texts
    // alone, so parts of the old and the new time are not mixed.
    updating_ = true;
    const QTime time = selectedTime_.value_or(QTime(0, 0, 0));
    parts_[0]->setText(TwoDigits(time.hour()));
    parts_[1]->setText(TwoDigits(time.minute()));
    parts_[2]->setText(TwoDigits(time.second()));
    updating_ = false;
}

// Clamps the values for the stored time but does not rewrite the text, which would disturb a
// half-typed part. With "7", "30" and "00" it stores 07:30:00 while the hours still show "7"; an
// empty part counts as 0.
void TimeBoxPicker::OnPartEdited()
{
    if (updating_)
        return;
    std::array<int, 3> values{};
    for (std::size_t i = 0; i < 3; ++i)
        values[i] = std::min(parts_[i]->text().toInt(), MaximumOfPart[i]);
    const QTime time(values[0], values[1], values[2]);
    // An empty optional equals no time, so parts that read 00:00:00 after an edit still replace
    // "no time" with midnight.
    if (time == selectedTime_)
        return;
    selectedTime_ = time;
    emit SelectedTimeChanged(selectedTime_);
}

// The comparison comes before the store, which overwrites the old value. A repeated time emits no
// change but still ends the edit.
void TimeBoxPicker::SetFromUser(std::optional<QTime> time)
{
    const bool changed = time != selectedTime_;
    SetSelectedTime(time);
    if (changed)
        emit SelectedTimeChanged(selectedTime_);
    emit EditingFinished();
}

// Pads and clamps the texts, so "7" becomes "07" and an empty part "00". setText does not emit
// textEdited, so the stored time stays as OnPartEdited left it, and a picker without a time keeps
// none.
void TimeBoxPicker::FinishEditing()
{
    if (!updating_)
        for (std::size_t i = 0; i < 3; ++i)
            parts_[i]->setText(TwoDigits(std::min(parts_[i]->text().toInt(), MaximumOfPart[i])));
    emit EditingFinished();
}

// The hand-over can arrive here or at a part, where the event filter answers it the same way. The
// edit ends before HandedOver is called, so directly connected listeners have already run by then.
bool TimeBoxPicker::event(QEvent* event)
{
    if (event->type() == EditHandOverEvent::Type()) {
        FinishEditing();
        static_cast<EditHandOverEvent*>(event)->HandedOver();
        return true;
    }
    return QWidget::event(event);
}

int TimeBoxPicker::PartIndex(QObject* object) const
{
    for (int i = 0; i < 3; ++i)
        if (parts_[static_cast<std::size_t>(i)] == object)
            return i;
    return -1;
}

void TimeBoxPicker::FocusPart(int part, Qt::FocusReason reason)
{
    QLineEdit* target = parts_[static_cast<std::size_t>(part)];
    target->setFocus(reason);
    // With everything selected, the next digit replaces the old value instead of being refused by
    // a full part.
    target->selectAll();
}

// Walks the focus chain from the first or last part to the nearest widget outside the picker that
// takes Tab. The chain is a ring, so coming back to the start means there is no such widget, and
// the focus stays where it is.
void TimeBoxPicker::LeavePicker(bool backwards)
{
    QWidget* start = backwards ? parts_[0] : parts_[2];
    QWidget* candidate = start;
    for (;;) {
        candidate = backwards ? candidate->previousInFocusChain() : candidate->nextInFocusChain();
        if (candidate == nullptr || candidate == start)
            return;
        if (candidate == this || isAncestorOf(candidate))
            continue;
        if (candidate->focusProxy() == nullptr && candidate->isVisibleTo(window()) && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && candidate->window() == window())
            break;
    }
    candidate->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

// Returns true when the key is used up and must not reach the line edit. The order matters:
// crossing keys and commands are taken first, then digits, and the last test lets through only
// editing and navigation keys.
bool TimeBoxPicker::HandleKeyPress(int part, QKeyEvent* event)
{
    QLineEdit* box = parts_[static_cast<std::size_t>(part)];
    const int key = event->key();
    // A selection keeps the key in the part: after an advance the first Right only drops the
    // selection, and the next one crosses.
    if (key == Qt::Key_Right && !box->hasSelectedText() && box->cursorPosition() == box->text().size() && part < 2) {
        FocusPart(part + 1, Qt::OtherFocusReason);
        return true;
    }
    if (key == Qt::Key_Left && !box->hasSelectedText() && box->cursorPosition() == 0 && part > 0) {
        FocusPart(part - 1, Qt::OtherFocusReason);
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        LeavePicker(key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FinishEditing();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!isLocked_)
            Paste();
        return true;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        Copy();
        return true;
    }
    if (auto digit = InputKey::KeyToDigit(key); digit && !(event->modifiers() & Qt::ControlModifier)) {
        // Recorded even when the digit is refused below, because the release is judged by where
        // the key went down.
        keySources_[static_cast<std::size_t>(key - Qt::Key_0)] = part;
        if (!box->hasSelectedText() && box->text().size() >= 2)
            return true;
        // A part takes no number beyond its range.
        QString next = box->text();
        if (box->hasSelectedText())
            next.remove(box->selectionStart(), static_cast<int>(box->selectedText().size()));
        next.insert(box->hasSelectedText() ? box->selectionStart() : box->cursorPosition(), *digit);
        // Builds the text the digit would give and refuses it if too large: in the hours, "2"
        // followed by 5 gives 25 and is stopped, while 3 gives 23 and passes.
        return next.toInt() > MaximumOfPart[static_cast<std::size_t>(part)];
    }
    // Typed letters and punctuation are stopped; keys that produce no text, such as Shift alone,
    // pass.
    const bool passes = InputKey::IsNavigationKey(key) || key == Qt::Key_Backspace || key == Qt::Key_Delete
        || (event->modifiers() & Qt::ControlModifier) || event->text().isEmpty();
    return !passes;
}

// Decides whether a released key may move the focus on. The seconds have no next part, and
// releases from auto-repeat do not count. Enter counts as well: pressed after "7" it makes "07"
// with the caret at the end, and its release moves to the next part.
void TimeBoxPicker::HandleKeyRelease(int part, QKeyEvent* event)
{
    if (part > 1 || event->isAutoRepeat())
        return;
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && !InputKey::IsNumericKey(key))
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (InputKey::IsNumericKey(key)) {
        int& source = keySources_[static_cast<std::size_t>(key - Qt::Key_0)];
        const int recorded = source;
        // Cleared before either early return, so a stale source cannot affect a later press of the
        // same key.
        source = -1;
        if (lastAdvance_.msecsTo(now) < AdvancePauseMs)
            return;
        if (recorded >= 0 && recorded != part)
            return;
    } else if (lastAdvance_.msecsTo(now) < AdvancePauseMs) {
        return;
    }
    // Each new request outdates the earlier ones; leaving the picker or entering it backwards does
    // the same by raising the counter.
    const int generation = ++navigationGeneration_;
    QTimer::singleShot(0, this, [this, part, generation] {
        QLineEdit* box = parts_[static_cast<std::size_t>(part)];
        if (generation != navigationGeneration_ || lastAdvance_.msecsTo(QDateTime::currentDateTimeUtc()) < AdvancePauseMs
            || !box->hasFocus())
            return;
        // A part just entered has its text selected and the caret at 2, so it passes this test
        // too. The source and pause checks are therefore needed to keep a late release from
        // skipping it.
        if (box->text().size() != 2 || box->cursorPosition() != 2)
            return;
        lastAdvance_ = QDateTime::currentDateTimeUtc();
        FocusPart(part + 1, Qt::OtherFocusReason);
    });
}

bool TimeBoxPicker::eventFilter(QObject* watched, QEvent* event)
{
    const int part = PartIndex(watched);
    if (part < 0) {
        // Reached when the popup closes without CloseFlyout, for instance by a click outside. The
        // popup deletes itself on close, so both pointers must be dropped here. The focus is
        // checked later, once closing is over, and taken only if no widget has it.
        if (watched == flyout_ && event->type() == QEvent::Close) {
            flyout_ = nullptr;
            presenter_ = nullptr;
            QTimer::singleShot(0, this, [this] {
                if (QApplication::focusWidget() == nullptr && isVisible())
                    parts_[0]->setFocus(Qt::OtherFocusReason);
            });
        }
        return false;
    }
    QLineEdit* box = parts_[static_cast<std::size_t>(part)];
    if (event->type() == EditHandOverEvent::Type()) {
        FinishEditing();
        static_cast<EditHandOverEvent*>(event)->HandedOver();
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // A locked picker leaves other keys to the read-only line edit; Tab still leaves the
        // picker, and Copy still gives the whole time.
        if (isLocked_ && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Tab
            && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Backtab
            && !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        return HandleKeyPress(part, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        HandleKeyRelease(part, static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Entering backwards arrives at the last part, so the focus is sent on to the hours. It
        // moves after this event has finished, and the new count cancels a waiting advance.
        if (reason == Qt::BacktabFocusReason && part > 0) {
            ++navigationGeneration_;
            QTimer::singleShot(0, this, [this] { FocusPart(0, Qt::OtherFocusReason); });
            return false;
        }
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason) {
            // A mouse press places the caret after the focus arrives, which would undo a selection
            // made right now.
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus())
                    box->selectAll();
            });
        }
        return false;
    }
    case QEvent::FocusOut: {
        // Runs for moves between parts as well, so each part is tidied as soon as it is left.
        if (!updating_)
            box->setText(TwoDigits(std::min(box->text().toInt(), MaximumOfPart[static_cast<std::size_t>(part)])));
        // Qt has already switched to the new focus widget when this event arrives; null means that
        // no widget of the application has the focus.
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || !isAncestorOf(now)) {
            ++navigationGeneration_;
            // Keys still held down will be released elsewhere, so their records would never be
            // cleared.
            keySources_.fill(-1);
            // The focus left the picker (a menu that opens leaves it where it is).
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                FinishEditing();
        }
        return false;
    }
    default:
        return false;
    }
}

// Blank text or text that does not parse changes nothing and ends no edit.
void TimeBoxPicker::Paste()
{
    const QString text = QApplication::clipboard()->text();
    if (text.trimmed().isEmpty())
        return;
    if (auto time = TimeText::TryParseTime(text))
        SetFromUser(time);
}

void TimeBoxPicker::Copy()
{
    QApplication::clipboard()->setText(TimeText::Format(selectedTime_));
}

void TimeBoxPicker::OpenFlyout()
{
    if (isLocked_ || flyout_ != nullptr)
        return;
    flyout_ = new QWidget(this, Qt::Popup);
    // Each opening builds a new popup, so flyout_ and presenter_ are valid only until it closes.
    flyout_->setAttribute(Qt::WA_DeleteOnClose);
    flyout_->setObjectName(QStringLiteral("PART_Flyout"));
    auto* layout = new QVBoxLayout(flyout_);
    layout->setContentsMargins(1, 1, 1, 1);
    // Without a time the clock starts at the current one; nothing is stored unless the user
    // confirms.
    presenter_ = new TimePickerPresenter(selectedTime_.value_or(QTime::currentTime()), flyout_);
    layout->addWidget(presenter_);
    connect(presenter_, &TimePickerPresenter::Confirmed, this, [this] { CloseFlyout(true); });
    connect(presenter_, &TimePickerPresenter::Dismissed, this, [this] { CloseFlyout(false); });
    flyout_->installEventFilter(this);
    flyout_->adjustSize();
    PopupPlacement::Place(*flyout_, *flyoutButton_);
    flyout_->show();
    presenter_->setFocus(Qt::PopupFocusReason);
}

// Ends the flyout for both buttons and keys. Accepting replaces the seconds as well: choosing
// 08:15 over 08:15:42 stores 08:15:00. A second signal from the same flyout finds null pointers
// and is ignored.
void TimeBoxPicker::CloseFlyout(bool confirmed)
{
    if (flyout_ == nullptr || presenter_ == nullptr)
        return;
    // Read before close(), which schedules the deletion of the popup and the presenter in it.
    const QTime chosen = presenter_->Time();
    QWidget* flyout = flyout_;
    // Cleared before close(), so the event filter no longer recognises the popup and does not
    // queue its own focus change.
    flyout_ = nullptr;
    presenter_ = nullptr;
    flyout->close();
    if (confirmed)
        SetFromUser(chosen);
    parts_[0]->setFocus(Qt::OtherFocusReason);
}

}  // namespace orbalt
