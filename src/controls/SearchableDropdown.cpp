#include "controls/SearchableDropdown.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScreen>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>

#include "controls/ControlGlyphs.h"
#include "controls/EditHandOver.h"
#include "controls/EditHandOverEvent.h"
#include "controls/Logic/FuzzySearch.h"

namespace orbalt {

SearchableDropdown::SearchableDropdown(QWidget* parent)
    : QWidget(parent), textBox_(new QLineEdit(this)), button_(new QToolButton(this)),
      list_(new QListView(this)), listModel_(new QStringListModel(this)), searchTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("SearchableDropdownControl"));
    setProperty("styleClass", QStringLiteral("dropdownComboBox"));
    textBox_->setObjectName(QStringLiteral("SearchableTextBox"));
    textBox_->setProperty("styleClass", QStringLiteral("dropdownTextBox"));
    textBox_->setReadOnly(true);
    textBox_->setMinimumHeight(24);
    textBox_->installEventFilter(this);
    button_->setObjectName(QStringLiteral("SearchableDropButton"));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoRaise(true);
    button_->setFixedWidth(30);
    button_->setIcon(ControlGlyphs::ChevronIcon(ControlGlyphs::Direction::Down));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(textBox_, 1);
    layout->addWidget(button_);
    setFocusProxy(textBox_);

    // The list is a popup that leaves the keyboard with the text box: keys that reach it
    // are handled here or passed on to the text box.
    list_->setObjectName(QStringLiteral("SearchableComboBox"));
    list_->setWindowFlags(Qt::Popup);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFocusProxy(textBox_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setModel(listModel_);
    list_->installEventFilter(this);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { Pick(index.row()); });

    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(SearchDelayMs);
    connect(searchTimer_, &QTimer::timeout, this, &SearchableDropdown::PerformSearch);
    connect(textBox_, &QLineEdit::textEdited, this, [this] {
        if (editing_)
            searchTimer_->start();
    });
    connect(button_, &QToolButton::clicked, this, [this] {
        if (editing_)
            CloseList();
        else
            OpenList();
    });
    EditHandOver::MarkBox(this);
}

SearchableDropdown::~SearchableDropdown() = default;

void SearchableDropdown::SetItemsSource(QAbstractItemModel* items)
{
    items_ = items;
    if (!editing_)
        AllRows();
}

QString SearchableDropdown::NameOf(int row) const
{
    if (items_ == nullptr || row < 0 || row >= items_->rowCount())
        return {};
    return items_->data(items_->index(row, 0), Qt::DisplayRole).toString();
}

void SearchableDropdown::SetSelectedIndex(int row)
{
    selectedIndex_ = (items_ != nullptr && row >= 0 && row < items_->rowCount()) ? row : -1;
    if (editing_)
        return;
    savedText_ = NameOf(selectedIndex_);
    textBox_->setText(savedText_);
}

QString SearchableDropdown::Text() const
{
    return editing_ ? savedText_ : textBox_->text();
}

void SearchableDropdown::SetText(const QString& text)
{
    savedText_ = text;
    if (!editing_)
        textBox_->setText(text);
}

void SearchableDropdown::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    if (locked)
        CloseList();
    setEnabled(!locked);
}

void SearchableDropdown::UpdateFilteredItems(const std::vector<int>& rows)
{
    filtered_ = rows;
    QStringList names;
    for (int row : rows)
        names << NameOf(row);
    listModel_->setStringList(names);
}

void SearchableDropdown::AllRows()
{
    std::vector<int> rows;
    const int count = items_ != nullptr ? items_->rowCount() : 0;
    for (int row = 0; row < count; ++row)
        rows.push_back(row);
    UpdateFilteredItems(rows);
}

void SearchableDropdown::OpenList()
{
    if (isLocked_ || editing_)
        return;
    editing_ = true;
    savedText_ = textBox_->text();
    textBox_->setReadOnly(false);
    textBox_->clear();
    AllRows();
    const QPoint below = mapToGlobal(QPoint(0, height()));
    const int rowHeight = std::max(list_->sizeHintForRow(0), 20);
    list_->setFixedWidth(width());
    list_->setFixedHeight(std::clamp(rowHeight * static_cast<int>(filtered_.size()) + 4, rowHeight + 4, rowHeight * 10 + 4));
    list_->move(below);
    list_->show();
    textBox_->setFocus(Qt::PopupFocusReason);
    textBox_->selectAll();
}

void SearchableDropdown::CloseList()
{
    if (list_->isVisible())
        list_->hide();
    ExitEditMode();
}

void SearchableDropdown::PerformSearch()
{
    searchTimer_->stop();
    if (!editing_ || items_ == nullptr)
        return;
    const QString query = textBox_->text().trimmed();
    if (query.isEmpty()) {
        AllRows();
        return;
    }
    QStringList names;
    const int count = items_->rowCount();
    for (int row = 0; row < count; ++row)
        names << NameOf(row);
    UpdateFilteredItems(FuzzySearch::FuzzyMatch(query, names));
}

void SearchableDropdown::Pick(int filteredIndex)
{
    if (filteredIndex < 0 || filteredIndex >= static_cast<int>(filtered_.size()))
        return;
    selectedIndex_ = filtered_[static_cast<std::size_t>(filteredIndex)];
    savedText_ = NameOf(selectedIndex_);
    CloseList();
    emit SelectedIndexChanged(selectedIndex_);
}

void SearchableDropdown::ExitEditMode()
{
    if (!editing_)
        return;
    editing_ = false;
    searchTimer_->stop();
    textBox_->setText(savedText_);
    textBox_->setReadOnly(true);
    AllRows();
    if (isVisible())
        textBox_->setFocus(Qt::OtherFocusReason);
}

bool SearchableDropdown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_) {
        if (event->type() == QEvent::Hide && editing_) {
            QTimer::singleShot(0, this, &SearchableDropdown::ExitEditMode);
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Escape:
                CloseList();
                return true;
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (!filtered_.empty())
                    Pick(0);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                CloseList();
                return true;
            default:
                QApplication::sendEvent(textBox_, event);
                return true;
            }
        }
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::InputMethod) {
            QApplication::sendEvent(textBox_, event);
            return true;
        }
        return false;
    }
    if (watched == textBox_ && event->type() == EditHandOverEvent::Type()) {
        // A search under way picks nothing: the box shows the record the study holds again.
        CloseList();
        static_cast<EditHandOverEvent*>(event)->HandedOver();
        return true;
    }
    if (watched != textBox_ || editing_)
        return false;
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OpenList();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool opens = key->key() == Qt::Key_F4 || key->key() == Qt::Key_Space
            || (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier));
        if (opens) {
            OpenList();
            return true;
        }
        const QString typed = key->text();
        if (!typed.isEmpty() && typed.front().isLetterOrNumber() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            OpenList();
            textBox_->setText(typed);
            searchTimer_->start();
            return true;
        }
    }
    return false;
}

}  // namespace orbalt
