/*
 * Keeps a text box and a note in the same grid cell and shows one of them at a time, with ShowNote
 * as the switch. Text set from outside goes through ShowText, which either fills the box or keeps
 * the text in held_ and puts up the note; FilterScript answers from whichever of the two has it.
 * The user's edits arrive through the box's textChanged, which is muted by settingText_ and
 * compared with told_ before FilterScriptChanged is emitted. A refusal by the box also leads to
 * the note, but leaves the box's text and held_ untouched.
 */
#include "Views/Controls/EventFilterEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "controls/InputError.h"
#include "controls/Styles/StyleClass.h"
#include "filter_script/FilterParser.h"
#include "Views/Controls/BusyRing.h"
#include "Views/Controls/FilterSnippets.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"

namespace orbalt {

namespace {

// The length is passed along because a string view need not end in a null character.
QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The compiler counts characters as the box does (UTF-16 units).
bool IsTooLongToCompile(const QString& text)
{
    // A text of exactly MaxLength characters still goes in the box, the same limit that Admits
    // applies to incoming text.
    return static_cast<std::size_t>(text.size()) > FilterParser::MaxLength;
}

// Short enough for the box's height in the narrowest form; the tooltip says what to do.
QString TooLongNote(const QString& text)
{
    return QStringLiteral("This filter has %1 characters, more than the %2 a filter may have; it is kept as stored.")
        .arg(text.size())
        .arg(FilterParser::MaxLength);
}

QString TooLongAdvice()
{
    return QStringLiteral("It cannot be shown or compiled. Clear it, or apply a filter preset, to write another.");
}

// The refused text's way in, as the note names it.
QString RefusedTextName(FilterScriptTextBox::Source source)
{
    switch (source) {
    case FilterScriptTextBox::Source::Paste:
        return QStringLiteral("pasted");
    case FilterScriptTextBox::Source::Drop:
        return QStringLiteral("dropped");
    case FilterScriptTextBox::Source::Typing:
        return QStringLiteral("typed");
    case FilterScriptTextBox::Source::Snippet:
        break;
    }
    // Snippet ends up here; standing after the switch, the return also covers a value outside the
    // enumerators.
    return QStringLiteral("inserted");
}

// The length is that of the whole filter as it would have become, not of the refused text: 30
// characters pasted over 10 selected ones in a filter of 100 give 120.
QString RefusedNote(qsizetype length, FilterScriptTextBox::Source source)
{
    return QStringLiteral("The %1 text would give the filter %2 characters, more than the %3 a filter may have; it is not taken.")
        .arg(RefusedTextName(source))
        .arg(length)
        .arg(FilterParser::MaxLength);
}

QString RefusedAdvice()
{
    return QStringLiteral("The filter is as it was. Take a shorter text, or shorten the filter first.");
}

}  // namespace

EventFilterEditor::EventFilterEditor(QWidget* parent)
    : QWidget(parent),
      textBox_(new FilterScriptTextBox(this)),
      note_(new QWidget(this)),
      noteText_(new QLabel(note_)),
      clear_(new QPushButton(QStringLiteral("Clear"), note_)),
      ok_(new QPushButton(QStringLiteral("OK"), note_)),
      ring_(new BusyRing(this))
{
    setObjectName(QStringLiteral("EventFilterControl"));
    setAccessibleName(QStringLiteral("EventFilterEditor"));
    ThemedStyleSheet::Append(this, StudyFormStyles::FilterScriptTextBox());

    textBox_->setObjectName(QStringLiteral("FilterScriptTextBox"));
    textBox_->setAccessibleName(QStringLiteral("FilterScriptTextBox"));
    StyleClass::Set(textBox_, QStringLiteral("filterScriptTextBox"));
    textBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textBox_->setTabChangesFocus(true);
    textBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(textBox_, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        if (isLocked_)
            return;
        // exec returns when the menu has closed. Deleting the menu then keeps used menus from
        // piling up as children of the editor.
        QMenu* menu = CreateSnippetMenu();
        menu->exec(textBox_->viewport()->mapToGlobal(at));
        delete menu;
    });
    connect(textBox_, &QPlainTextEdit::textChanged, this, [this] {
        // ShowText is filling the box: it sets the wrapping and told_ itself, and a setter must
        // not emit.
        if (settingText_)
            return;
        const QString text = textBox_->toPlainText();
        // Chosen anew after each edit, so a box that switched to breaking anywhere goes back to
        // breaking between words once the long run is gone.
        textBox_->FitWrapTo(text);
        if (text == told_)
            return;
        told_ = text;
        emit FilterScriptChanged(text);
    });

    note_->setObjectName(QStringLiteral("FilterScriptNote"));
    noteText_->setObjectName(QStringLiteral("FilterScriptNoteText"));
    noteText_->setWordWrap(true);
    noteText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Has to follow the interaction flags, because setting those also resets the label's focus
    // policy. With it, Tab reaches the note's text.
    noteText_->setFocusPolicy(Qt::StrongFocus);
    clear_->setObjectName(QStringLiteral("ClearFilterScriptButton"));
    StyleClass::Set(clear_, QStringLiteral("regularButton"));
    connect(clear_, &QPushButton::clicked, this, &EventFilterEditor::OnClearClicked);
    connect(textBox_, &FilterScriptTextBox::Refused, this, &EventFilterEditor::OnRefused);
    ok_->setObjectName(QStringLiteral("FilterScriptNoteOkButton"));
    StyleClass::Set(ok_, QStringLiteral("regularButton"));
    // Enter on the note goes back to the box, as it would close a message.
    ok_->setAutoDefault(true);
    ok_->hide();
    connect(ok_, &QPushButton::clicked, this, &EventFilterEditor::OnOkClicked);
    auto* noteLayout = new QHBoxLayout(note_);
    noteLayout->setContentsMargins(4, 2, 4, 2);
    noteLayout->addWidget(noteText_, 1);
    noteLayout->addWidget(clear_, 0, Qt::AlignVCenter);
    noteLayout->addWidget(ok_, 0, Qt::AlignVCenter);
    note_->hide();

    // The ring stays out of the layout, so it needs a fixed size here and is centred by
    // resizeEvent.
    ring_->setFixedSize(RingSize, RingSize);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textBox_, 0, 0);
    layout->addWidget(note_, 0, 0);
    setFocusProxy(textBox_);
}

void EventFilterEditor::SetIsLocked(bool locked)
{
    // The OK button is left enabled, so a refusal note can still be dismissed while the editor is
    // locked.
    isLocked_ = locked;
    textBox_->setEnabled(!locked);
    clear_->setEnabled(!locked);
}

bool EventFilterEditor::IsCompiling() const
{
    return ring_->IsActive();
}

void EventFilterEditor::SetIsCompiling(bool compiling)
{
    ring_->SetIsActive(compiling);
}

QString EventFilterEditor::FilterScript() const
{
    return IsHeld() ? held_ : textBox_->toPlainText();
}

void EventFilterEditor::SetFilterScript(const QString& text)
{
    // Setting the same text again would reset the caret and the undo history and take down a
    // refusal note. A null and an empty string compare equal here.
    if (text == FilterScript())
        return;
    ShowText(text);
}

void EventFilterEditor::ShowText(const QString& text)
{
    const bool tooLong = IsTooLongToCompile(text);
    // A text that is too long is never null, so held_ being null is enough to tell that the box
    // has the filter.
    held_ = tooLong ? text : QString();
    // The wrapping is set before the text, so that the first layout of a long unbroken line
    // already uses the quick mode.
    textBox_->FitWrapTo(tooLong ? QString() : text);
    settingText_ = true;
    textBox_->setPlainText(tooLong ? QString() : text);
    settingText_ = false;
    // Read back from the box rather than taken from the argument, since the box may normalise line
    // breaks: "\r\n" comes back as "\n", and that difference must not be told as an edit.
    told_ = textBox_->toPlainText();
    refusing_ = false;
    if (tooLong)
        ShowNote(TooLongNote(text), TooLongAdvice(), clear_);
    else
        ShowNote(QString(), QString(), nullptr);
}

void EventFilterEditor::ShowNote(const QString& note, const QString& advice, QPushButton* button)
{
    const bool shown = !note.isEmpty();
    noteText_->setText(note);
    InputError::Set(note_, shown ? note + QLatin1Char(' ') + advice : QString());
    clear_->setVisible(button == clear_);
    ok_->setVisible(button == ok_);
    // Read before the box and the note change places, because Qt takes the focus away from a
    // widget that gets hidden. The focus proxy is moved before setFocus, so the focus lands on the
    // part now shown.
    const bool hadFocus = focusWidget() != nullptr && focusWidget()->hasFocus();
    textBox_->setVisible(!shown);
    note_->setVisible(shown);
    setFocusProxy(shown ? static_cast<QWidget*>(button) : textBox_);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

// Runs while Admits is still emitting, so the note is up before the caller learns that its text
// was refused.
void EventFilterEditor::OnRefused(qsizetype length, FilterScriptTextBox::Source source)
{
    refusing_ = true;
    ShowNote(RefusedNote(length, source), RefusedAdvice(), ok_);
}

void EventFilterEditor::OnOkClicked()
{
    refusing_ = false;
    ShowNote(QString(), QString(), nullptr);
    // ShowNote has hidden the clicked button before it checks for focus, so the box is given the
    // focus explicitly.
    textBox_->setFocus(Qt::OtherFocusReason);
}

void EventFilterEditor::OnClearClicked()
{
    if (isLocked_)
        return;
    // ShowText emits nothing, so the change is told below, after the state is settled: a listener
    // that reads FilterScript already gets the empty text.
    ShowText(QString());
    textBox_->setFocus(Qt::OtherFocusReason);
    emit FilterScriptChanged(QString());
}

void EventFilterEditor::InsertText(const QString& text)
{
    // One edit: the box's own insertion replaces a selection or goes in at the caret and
    // leaves the caret after the snippet.
    if (!textBox_->Admits(text.size(), FilterScriptTextBox::Source::Snippet))
        return;
    // Comes after Admits, so a refused snippet does not alter how the present text wraps.
    textBox_->PrepareFor(text);
    QTextCursor cursor = textBox_->textCursor();
    cursor.insertText(text);
    textBox_->setTextCursor(cursor);
}

QMenu* EventFilterEditor::CreateSnippetMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("FilterSnippetsMenu"));
    for (const FilterSnippetGroup& group : FilterSnippets::Groups()) {
        QMenu* submenu = menu->addMenu(FromView(group.Caption));
        submenu->menuAction()->setProperty("styleClass", QStringLiteral("parentMenuItem"));
        StyleClass::Set(submenu, QStringLiteral("subMenuItem"));
        for (const FilterSnippet& item : group.Items) {
            const QString caption = FromView(item.Caption);
            QAction* action = submenu->addAction(caption);
            // The caption is captured by value, as the action fires long after this loop iteration
            // has ended.
            connect(action, &QAction::triggered, this, [this, caption] { OnSnippetChosen(caption); });
        }
    }
    return menu;
}

void EventFilterEditor::OnSnippetChosen(const QString& caption)
{
    InsertText(FilterSnippets::TextToInsert(caption));
    // The box, or the note when the snippet was not taken.
    setFocus(Qt::OtherFocusReason);
}

void EventFilterEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Centred by hand: in an editor 300 px wide the 36 px ring goes to x = 132.
    ring_->move((width() - ring_->width()) / 2, (height() - ring_->height()) / 2);
}

}  // namespace orbalt
