#include "Views/Tools/DateCalculatorWindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "Views/Tools/DateRangeView.h"
#include "controls/Dialogs/IconHelper.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

DateCalculatorWindow::DateCalculatorWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), tabs_(new QTabWidget(this)), dateRange_(new DateRangeView)
{
    setObjectName(QStringLiteral("DateCalculatorView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Date Calculator"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 0, 15, 10);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    StyleClass::Set(tabs_, QStringLiteral("regularTabControl"));
    tabs_->setFixedWidth(250);
    tabs_->addTab(dateRange_, QStringLiteral("Date Range"));
    layout->addSpacing(2);
    layout->addWidget(tabs_);
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, &DateCalculatorWindow::UpdateWindowIcon);
    UpdateWindowIcon();
}

void DateCalculatorWindow::UpdateWindowIcon()
{
    setWindowIcon(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("CalculatorGeometry"), 0.1));
}

}  // namespace orbalt
