#include "controls/PresetsFlyoutMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "controls/ControlGlyphs.h"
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
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    button_->setMenu(menu_);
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
