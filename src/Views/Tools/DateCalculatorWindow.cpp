#include "Views/Tools/DateCalculatorWindow.h"

#include <QTabBar>
#include <QVBoxLayout>

#include "Views/FittedTabWidget.h"
#include "Views/Tools/DateAddView.h"
#include "Views/Tools/DateRangeView.h"
#include "Views/Tools/TimeFactorsView.h"
#include "controls/Dialogs/IconHelper.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/WindowPlacement.h"

namespace orbalt {

// A dialog-type window, not modal: a plain window carries no owner for the window manager,
// which then lets the main window cover it as soon as the user works there.
DateCalculatorWindow::DateCalculatorWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog),
      tabs_(new FittedTabWidget(this)),
      dateRange_(new DateRangeView),
      dateAdd_(new DateAddView),
      timeFactors_(new TimeFactorsView)
{
    setObjectName(QStringLiteral("DateCalculatorView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Date Calculator"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 0, 15, 10);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    StyleClass::Set(tabs_, QStringLiteral("regularTabControl"));
    tabs_->setFixedWidth(250);
    // The three headers share the narrow window: the first starts at the left edge, the other
    // two keep only a gap before them.
    tabs_->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 0px 0px 0px 15px; } QTabBar::tab:first { padding-left: 0px; }"));
    tabs_->tabBar()->setUsesScrollButtons(false);
    // All three tabs are made with the window and live as long as it does, so each keeps
    // taking study dates while another tab is shown.
    tabs_->addTab(dateRange_, QStringLiteral("Date Range"));
    tabs_->addTab(dateAdd_, QStringLiteral("Date Add"));
    tabs_->addTab(timeFactors_, QStringLiteral("Time Factors"));
    tabs_->setCurrentIndex(0);
    layout->addSpacing(2);
    layout->addWidget(tabs_);
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, &DateCalculatorWindow::UpdateWindowIcon);
    UpdateWindowIcon();
}

void DateCalculatorWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        adjustSize();
        WindowPlacement::CenterOnOwner(*this, parentWidget());
    }
    QWidget::showEvent(event);
}

void DateCalculatorWindow::UpdateWindowIcon()
{
    setWindowIcon(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("CalculatorGeometry"), 0.1));
}

}  // namespace orbalt
