#pragma once

#include <QString>

#include "controls/Styles/StyleClass.h"

class QLabel;
class QPushButton;
class QWidget;

namespace orbalt {

// The small pieces every form makes the same way: a control named for the automation tools, a
// button of the forms' look, and a label of the regular look.
class FormWidgets {
public:
    FormWidgets() = delete;

    // Gives the widget its object and accessible name and, when one is given, its style class.
    template <typename W>
    static W* Named(W* widget, const QString& name, const QString& styleClass = QString())
    {
        widget->setObjectName(name);
        widget->setAccessibleName(name);
        if (!styleClass.isEmpty())
            StyleClass::Set(widget, styleClass);
        return widget;
    }

    // A named button that takes the focus from the keyboard only, as the forms' buttons do.
    static QPushButton* Button(const QString& name, const QString& text, const QString& styleClass);

    // A label of the "regularLabel" class.
    static QLabel* Label(const QString& text, QWidget* parent = nullptr);
};

}  // namespace orbalt
