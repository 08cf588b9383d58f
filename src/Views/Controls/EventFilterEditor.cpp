#include "Views/Controls/EventFilterEditor.h"

#include <QGridLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "controls/Styles/StyleClass.h"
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

}  // namespace

EventFilterEditor::EventFilterEditor(QWidget* parent)
    : QWidget(parent), textBox_(new QPlainTextEdit(this)), ring_(new BusyRing(this))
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
        if (!settingText_)
            emit FilterScriptChanged(FilterScript());
    });

    ring_->setFixedSize(RingSize, RingSize);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textBox_, 0, 0);
    setFocusProxy(textBox_);
}

void EventFilterEditor::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    textBox_->setEnabled(!locked);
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
    return textBox_->toPlainText();
}

void EventFilterEditor::SetFilterScript(const QString& text)
{
    if (text == FilterScript())
        return;
    settingText_ = true;
    textBox_->setPlainText(text);
    settingText_ = false;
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
