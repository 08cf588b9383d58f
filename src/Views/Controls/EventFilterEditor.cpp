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

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The compiler counts characters as the box does (UTF-16 units).
bool IsTooLongToCompile(const QString& text)
{
    return static_cast<std::size_t>(text.size()) > FilterParser::MaxLength;
}

// Whether the text holds a run of characters without a blank so long that breaking lines
// between words would cost the box a search along the whole run for every line it makes.
bool HasLongUnbrokenRun(const QString& text)
{
    constexpr qsizetype Longest = 1000;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > Longest)
            return true;
    }
    return false;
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

}  // namespace

EventFilterEditor::EventFilterEditor(QWidget* parent)
    : QWidget(parent),
      textBox_(new QPlainTextEdit(this)),
      note_(new QWidget(this)),
      noteText_(new QLabel(note_)),
      clear_(new QPushButton(QStringLiteral("Clear"), note_)),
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
        QMenu* menu = CreateSnippetMenu();
        menu->exec(textBox_->viewport()->mapToGlobal(at));
        delete menu;
    });
    connect(textBox_, &QPlainTextEdit::textChanged, this, [this] {
        if (settingText_)
            return;
        UpdateWrapMode(textBox_->toPlainText());
        emit FilterScriptChanged(FilterScript());
    });

    note_->setObjectName(QStringLiteral("FilterScriptNote"));
    noteText_->setObjectName(QStringLiteral("FilterScriptNoteText"));
    noteText_->setWordWrap(true);
    noteText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    noteText_->setFocusPolicy(Qt::StrongFocus);
    clear_->setObjectName(QStringLiteral("ClearFilterScriptButton"));
    StyleClass::Set(clear_, QStringLiteral("regularButton"));
    connect(clear_, &QPushButton::clicked, this, &EventFilterEditor::OnClearClicked);
    auto* noteLayout = new QHBoxLayout(note_);
    noteLayout->setContentsMargins(4, 2, 4, 2);
    noteLayout->addWidget(noteText_, 1);
    noteLayout->addWidget(clear_, 0, Qt::AlignVCenter);
    note_->hide();

    ring_->setFixedSize(RingSize, RingSize);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textBox_, 0, 0);
    layout->addWidget(note_, 0, 0);
    setFocusProxy(textBox_);
}

void EventFilterEditor::SetIsLocked(bool locked)
{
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
    if (text == FilterScript())
        return;
    ShowText(text);
}

void EventFilterEditor::ShowText(const QString& text)
{
    const bool tooLong = IsTooLongToCompile(text);
    held_ = tooLong ? text : QString();
    UpdateWrapMode(tooLong ? QString() : text);
    settingText_ = true;
    textBox_->setPlainText(tooLong ? QString() : text);
    settingText_ = false;
    noteText_->setText(tooLong ? TooLongNote(text) : QString());
    InputError::Set(note_, tooLong ? noteText_->text() + QLatin1Char(' ') + TooLongAdvice() : QString());
    const bool hadFocus = focusWidget() != nullptr && focusWidget()->hasFocus();
    textBox_->setVisible(!tooLong);
    note_->setVisible(tooLong);
    setFocusProxy(tooLong ? static_cast<QWidget*>(clear_) : textBox_);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void EventFilterEditor::UpdateWrapMode(const QString& text)
{
    // Lines break between words, except in a text with a long run without one (a filter
    // written on one line), where they break anywhere: the box then lays it out at once.
    const QTextOption::WrapMode mode = HasLongUnbrokenRun(text)
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (textBox_->wordWrapMode() != mode)
        textBox_->setWordWrapMode(mode);
}

void EventFilterEditor::OnClearClicked()
{
    if (isLocked_)
        return;
    ShowText(QString());
    textBox_->setFocus(Qt::OtherFocusReason);
    emit FilterScriptChanged(QString());
}

void EventFilterEditor::InsertText(const QString& text)
{
    // One edit: the box's own insertion replaces a selection or goes in at the caret and
    // leaves the caret after the snippet.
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
            connect(action, &QAction::triggered, this, [this, caption] { OnSnippetChosen(caption); });
        }
    }
    return menu;
}

void EventFilterEditor::OnSnippetChosen(const QString& caption)
{
    InsertText(FilterSnippets::TextToInsert(caption));
    textBox_->setFocus(Qt::OtherFocusReason);
}

void EventFilterEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ring_->move((width() - ring_->width()) / 2, (height() - ring_->height()) / 2);
}

}  // namespace orbalt
