/*
 * Keeps a widget's templates in a child object of that widget and sets their expansion as its
 * style sheet, again at every theme change.
 */
#include "Views/Styles/ThemedStyleSheet.h"

#include <algorithm>

#include <QWidget>

#include "controls/Styles/StyleSheet.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

ThemedStyleSheet::ThemedStyleSheet(QWidget* widget) : QObject(widget), widget_(widget)
{
    setObjectName(QStringLiteral("ThemedStyleSheet"));
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, &ThemedStyleSheet::Apply);
}

void ThemedStyleSheet::Append(QWidget* widget, std::string_view sheetTemplate)
{
    if (widget == nullptr)
        return;
    // Direct children only: a nested widget may have a host of its own, which must not be taken
    // for this one's.
    auto* host = widget->findChild<ThemedStyleSheet*>(QStringLiteral("ThemedStyleSheet"), Qt::FindDirectChildrenOnly);
    if (host == nullptr)
        host = new ThemedStyleSheet(widget);
    if (std::find(host->templates_.begin(), host->templates_.end(), sheetTemplate) != host->templates_.end())
        return;
    // Only the view is stored, so the template's characters must outlive the widget, as a string
    // literal's do.
    host->templates_.push_back(sheetTemplate);
    host->Apply();
}

void ThemedStyleSheet::Apply()
{
    QString sheet;
    for (std::string_view text : templates_)
        sheet += StyleSheet::Expand(text, ThemeManager::CurrentVariant());
    // This replaces the widget's whole sheet, including one set on it directly.
    widget_->setStyleSheet(sheet);
}

}  // namespace orbalt
