/*
 * Keeps a widget's style classes as one string in a dynamic property. Adding and removing both end
 * in Set, which re-polishes the widget only if the stored string changes.
 */
#include "controls/Styles/StyleClass.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace orbalt {

QStringList StyleClass::Of(const QWidget* widget)
{
    return widget->property(PropertyName).toString().split(u' ', Qt::SkipEmptyParts);
}

bool StyleClass::Has(const QWidget* widget, const QString& name)
{
    return Of(widget).contains(name);
}

void StyleClass::Set(QWidget* widget, const QString& classes)
{
    // Extra spaces are dropped, so "listBox  compact" equals "listBox compact" and causes no
    // re-polish.
    const QString normalised = classes.split(u' ', Qt::SkipEmptyParts).join(u' ');
    if (widget->property(PropertyName).toString() == normalised)
        return;
    widget->setProperty(PropertyName, normalised);
    Repolish(widget);
}

void StyleClass::Add(QWidget* widget, const QString& name)
{
    QStringList classes = Of(widget);
    if (classes.contains(name))
        return;
    classes.append(name);
    Set(widget, classes.join(u' '));
}

void StyleClass::Remove(QWidget* widget, const QString& name)
{
    QStringList classes = Of(widget);
    if (classes.removeAll(name) == 0)
        return;
    Set(widget, classes.join(u' '));
}

void StyleClass::Repolish(QWidget* widget)
{
    // The property must already hold its new value here, because OrbaltStyle's unpolish reads the
    // classes to decide what to detach.
    QStyle* style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

}  // namespace orbalt
