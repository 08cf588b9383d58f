#include "controls/PresetsFlyoutMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "controls/ControlGlyphs.h"
#include "controls/PopupPlacement.h"
#include "controls/PresetMenuBuilder.h"

namespace orbalt {

PresetsFlyoutMenu::PresetsFlyoutMenu(QWidget* parent)
    : QWidget(parent), button_(new QToolButton(this)), menu_(new QMenu(this)), builder_(new PresetMenuBuilder(this))
{
    setObjectName(QStringLiteral("PresetsFlyoutMenuControl"));
    button_->setObjectName(QStringLiteral("PresetButton"));
    button_->setProperty("styleClass", QStringLiteral("presetButton"));
    button_->setToolTip(tr("Presets"));
    button_->setAccessibleName(tr("Presets"));
    button_->setIcon(ControlGlyphs::ChevronIcon(ControlGlyphs::Direction::Right));
    button_->setFocusPolicy(Qt::StrongFocus);
    // The menu is the button's flyout, not a menu of its own: it opens beside the button.
    connect(button_, &QToolButton::clicked, this, &PresetsFlyoutMenu::OpenMenu);
    menu_->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    setFocusProxy(button_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetButtonHeight(24);
    connect(menu_, &QMenu::aboutToShow, this, &PresetsFlyoutMenu::Rebuild);
}

void PresetsFlyoutMenu::Rebuild()
{
    menu_->clear();
    for (QObject* child : menu_->children())
        if (auto* sub = qobject_cast<QMenu*>(child))
            sub->deleteLater();
    builder_->AddEntries(menu_, presets_, commands_);
}

void PresetsFlyoutMenu::OpenMenu()
{
    menu_->setAttribute(Qt::WA_NoMouseReplay, false);
    menu_->popup(button_->mapToGlobal(QPoint(button_->width(), 0)));
}

bool PresetsFlyoutMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != menu_)
        return false;
    const QRect button(button_->mapToGlobal(QPoint(0, 0)), button_->size());
    if (event->type() == QEvent::Show) {
        // The menu knows its size once it holds its entries: on the button's right, or on
        // its left where the screen ends first, as a submenu turns.
        PopupPlacement::Place(*menu_, *button_, PopupPlacement::Side::Right);
    } else if (event->type() == QEvent::MouseButtonPress) {
        // A press on the button while the menu is open only closes the menu: given to the
        // button as well, it would open it again.
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!menu_->geometry().contains(at) && button.contains(at))
            menu_->setAttribute(Qt::WA_NoMouseReplay);
    }
    return false;
}

double PresetsFlyoutMenu::ButtonHeight() const
{
    return button_->height();
}

void PresetsFlyoutMenu::SetButtonHeight(double height)
{
    button_->setFixedSize(static_cast<int>(height * 0.75 + 0.5), static_cast<int>(height + 0.5));
}

void PresetsFlyoutMenu::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    button_->setEnabled(!locked);
}

}  // namespace orbalt
