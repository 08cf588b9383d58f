#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orbalt {

// A widget opts into a look by its style classes: the space-separated names in its dynamic
// property "styleClass", which the application style sheet selects with
// [styleClass~="name"]. Style sheets read the property only when a widget is polished, so
// every change here re-polishes the widget.
class StyleClass {
public:
    static constexpr const char* PropertyName = "styleClass";

    static QStringList Of(const QWidget* widget);
    static bool Has(const QWidget* widget, const QString& name);

    // Replaces the widget's classes ("regularButton", or "listBox compact").
    static void Set(QWidget* widget, const QString& classes);
    static void Add(QWidget* widget, const QString& name);
    static void Remove(QWidget* widget, const QString& name);

    // Makes the style read the widget's properties again after a dynamic property that the
    // sheet selects on has changed.
    static void Repolish(QWidget* widget);
};

}  // namespace orbalt
