#include "controls/SearchableDropdown.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStringListModel>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>

#include "controls/EditHandOver.h"
#include "controls/EditHandOverEvent.h"
#include "controls/InsetItemDelegate.h"
#include "controls/PopupHover.h"
#include "controls/PopupPlacement.h"
#include "controls/Logic/FuzzySearch.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/StyleClass.h"
#include "services/ShownText.h"

namespace orbalt {
namespace {

// Set while the box has the focus and its list is closed: the sheet then frames the whole
// box as it frames a focused drop-down (while a search is typed, the text box shows its own).
constexpr const char* FocusAtRestProperty = "focusAtRest";

// The arrow as the plain drop-down draws it; the sheet's padding of the arrow button puts
// it where that one is drawn, at the right of the arrow column.
constexpr QSize ArrowSize{10, 5};
constexpr int ArrowColumnWidth = 30;
// The plain drop-down sets its text this much further in than the line edit's padding does.
constexpr int TextIndent = 3;

bool IsMouseEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

}  // namespace

SearchableDropdown::SearchableDropdown(QWidget* parent)
    : QWidget(parent), textBox_(new QLineEdit(this)), button_(new QToolButton(this)),
      list_(new QListView(this)), listModel_(new QStringListModel(this)), searchTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("SearchableDropdownControl"));
    setProperty("styleClass", QStringLiteral("dropdownComboBox"));
    // The frame and fill follow the pointer as a drop-down's do.
    setAttribute(Qt::WA_Hover);
    textBox_->setObjectName(QStringLiteral("SearchableTextBox"));
    textBox_->setProperty("styleClass", QStringLiteral("dropdownTextBox"));
    textBox_->setReadOnly(true);
    textBox_->setMinimumHeight(24);
    textBox_->setTextMargins(TextIndent, 0, 0, 0);
    textBox_->installEventFilter(this);
    button_->setObjectName(QStringLiteral("SearchableDropButton"));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoRaise(true);
    button_->setFixedWidth(ArrowColumnWidth);
    button_->setIcon(IconLibrary::Icon(ControlGeometry::ChevronDown, ThemeColor::TextFillColorPrimary));
    button_->setIconSize(ArrowSize);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The text box lies on the frame, which shows through it; its accent frame while a
    // search is typed covers the box's own.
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
    // Rows as the plain drop-down's: the sheet gives their height, the delegate their inset.
    // A name longer than the list is wide is elided in its middle, as the plain drop-down
    // elides it, and reads whole in its tooltip: a sideways scrollbar would cover the rows.
    auto* rows = new InsetItemDelegate(ControlSizes::DropdownItemPadding, list_);
    rows->SetFitsViewWidth(true);
    list_->setItemDelegate(rows);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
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
    return ShownText::Bounded(items_->data(items_->index(row, 0), Qt::DisplayRole).toString());
}

void SearchableDropdown::SetSelectedIndex(int row)
{
    selectedIndex_ = (items_ != nullptr && row >= 0 && row < items_->rowCount()) ? row : -1;
    if (editing_)
        return;
    savedText_ = NameOf(selectedIndex_);
    ShowRestText();
}

QString SearchableDropdown::Text() const
{
    return savedText_;
}

void SearchableDropdown::SetText(const QString& text)
{
    savedText_ = text;
    ShowRestText();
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
    textBox_->setReadOnly(false);
    textBox_->clear();
    AllRows();
    FitList();
    list_->setAttribute(Qt::WA_NoMouseReplay, false);
    pressInTextBox_ = false;
    list_->show();
    // Each opening starts at the top, or where the selected record shows, not where the last
    // one was scrolled to.
    list_->scrollToTop();
    if (const auto at = std::find(filtered_.begin(), filtered_.end(), selectedIndex_); at != filtered_.end())
        list_->scrollTo(listModel_->index(static_cast<int>(at - filtered_.begin()), 0));
    textBox_->setFocus(Qt::PopupFocusReason);
    textBox_->selectAll();
    UpdateFocusLook();
}

void SearchableDropdown::FitList()
{
    list_->ensurePolished();
    const int rowHeight = std::max(list_->sizeHintForRow(0), ControlSizes::DropdownItemHeight);
    int rows = std::clamp(static_cast<int>(filtered_.size()), 1, MaxListRows);
    const QRect box = PopupPlacement::GlobalRect(*this);
    const QRect available = PopupPlacement::AvailableArea(*this);
    // On a short screen the list shows fewer rows rather than cover the text being typed.
    if (available.isValid())
        rows = std::clamp((PopupPlacement::LargerRoom(box, available) - 2 * list_->frameWidth()) / rowHeight, 1, rows);
    const QSize size(width(), rowHeight * rows + 2 * list_->frameWidth());
    list_->setFixedSize(size);
    list_->setGeometry(QRect(PopupPlacement::TopLeft(box, size, available), size));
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
    } else {
        QStringList names;
        const int count = items_->rowCount();
        for (int row = 0; row < count; ++row)
            names << NameOf(row);
        UpdateFilteredItems(FuzzySearch::FuzzyMatch(query, names));
    }
    FitList();
    // The best match first, in sight.
    list_->scrollToTop();
}

void SearchableDropdown::RunPendingSearch()
{
    if (searchTimer_->isActive())
        PerformSearch();
}

bool SearchableDropdown::IsSearchPending() const
{
    return searchTimer_->isActive();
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
    textBox_->setReadOnly(true);
    ShowRestText();
    AllRows();
    if (isVisible())
        textBox_->setFocus(Qt::OtherFocusReason);
    UpdateFocusLook();
    // A list closed by a click elsewhere leaves the box at rest.
    PopupHover::Settle(this);
}

void SearchableDropdown::ShowRestText()
{
    if (editing_)
        return;
    // The room the text box gives its text: inside its padding, its margin and the line
    // edit's own small inset on either side.
    QStyleOptionFrame option;
    option.initFrom(textBox_);
    option.rect = textBox_->rect();
    const QRect contents = textBox_->style()->subElementRect(QStyle::SE_LineEditContents, &option, textBox_);
    constexpr int LineEditInset = 2;
    const int room = contents.width() - textBox_->textMargins().left() - textBox_->textMargins().right() - 2 * LineEditInset;
    // A name of megabytes is cut before it is measured: laying it out would hold the window.
    const QString bounded = ShownText::Bounded(savedText_);
    const QString shown = textBox_->fontMetrics().elidedText(bounded, Qt::ElideRight, std::max(room, 0));
    textBox_->setText(shown);
    textBox_->setCursorPosition(0);
    textBox_->setToolTip(shown != savedText_ ? bounded : QString());
}

void SearchableDropdown::UpdateFocusLook()
{
    const bool framed = textBox_->hasFocus() && !editing_;
    if (property(FocusAtRestProperty).toBool() == framed)
        return;
    setProperty(FocusAtRestProperty, framed);
    StyleClass::Repolish(this);
}

void SearchableDropdown::paintEvent(QPaintEvent*)
{
    // A widget of its own class draws the sheet's frame and fill only when asked to.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

bool SearchableDropdown::FilterOutsideMouse(QMouseEvent* mouse)
{
    const QPoint global = mouse->globalPosition().toPoint();
    if (mouse->type() == QEvent::MouseButtonPress)
        pressInTextBox_ = textBox_->rect().contains(textBox_->mapFromGlobal(global));
    if (pressInTextBox_) {
        // The search text stays editable with the mouse: placing the cursor, selecting.
        QMouseEvent forwarded(mouse->type(), textBox_->mapFromGlobal(mouse->globalPosition()), mouse->globalPosition(),
                              mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        QApplication::sendEvent(textBox_, &forwarded);
        if (mouse->type() == QEvent::MouseButtonRelease)
            pressInTextBox_ = false;
        return true;
    }
    if (mouse->type() != QEvent::MouseButtonPress && mouse->type() != QEvent::MouseButtonDblClick)
        return false;
    // A press on the arrow only closes the list: given to the arrow as well, it would open
    // the list again.
    if (button_->rect().contains(button_->mapFromGlobal(global)))
        list_->setAttribute(Qt::WA_NoMouseReplay);
    CloseList();
    return true;
}

bool SearchableDropdown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && editing_
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // A press on the rows within the pause lands on the rows of what was typed.
        RunPendingSearch();
        return false;
    }
    if (watched == list_) {
        // The list takes every press while it is open; one outside it gives the search up.
        if (IsMouseEvent(event) && editing_) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (pressInTextBox_ || !list_->rect().contains(mouse->position().toPoint()))
                return FilterOutsideMouse(mouse);
            return false;
        }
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
                // The best match for what was typed, even within the pause.
                RunPendingSearch();
                if (!filtered_.empty())
                    Pick(0);
                return true;
            case Qt::Key_Up:
                RunPendingSearch();
                QApplication::sendEvent(textBox_, event);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                // The search is given up, as by a click elsewhere, and the focus moves on.
                CloseList();
                focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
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
    if (watched == textBox_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        UpdateFocusLook();
    if (watched == textBox_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange
                                || event->type() == QEvent::StyleChange))
        ShowRestText();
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
