#include "Views/FormWidgets.h"

#include <QLabel>
#include <QPushButton>

namespace orbalt {

QPushButton* FormWidgets::Button(const QString& name, const QString& text, const QString& styleClass)
{
    auto* button = Named(new QPushButton(text), name, styleClass);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* FormWidgets::Label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    StyleClass::Set(label, QStringLiteral("regularLabel"));
    return label;
}

}  // namespace orbalt
