/*
 * Follows the application's focus changes and keeps a property on the tracked containers around
 * the focused widget. OnFocusChanged walks up from the widget that lost the focus, then from the
 * one that gained it. The QApplication must exist before a tracker is constructed, because the
 * constructor connects to it.
 */
#include "controls/Styles/FocusWithinTracker.h"

#include <QApplication>
#include <QWidget>

#include "controls/Styles/StyleClass.h"

namespace orbalt {
namespace {

void Mark(QWidget* widget, bool within)
{
    // Re-polishing is skipped when the value stays the same; an unset property reads as false.
    if (widget->property(FocusWithinTracker::PropertyName).toBool() == within)
        return;
    widget->setProperty(FocusWithinTracker::PropertyName, within);
    StyleClass::Repolish(widget);
}

}  // namespace

FocusWithinTracker::FocusWithinTracker(QObject* parent)
    : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusWithinTracker::OnFocusChanged);
}

bool FocusWithinTracker::TracksFocusWithin(const QWidget* widget)
{
    return StyleClass::Has(widget, QStringLiteral("regularCalendarDatePicker"))
        || StyleClass::Has(widget, QStringLiteral("regularTimeBoxPicker"))
        || StyleClass::Has(widget, QStringLiteral("containerBorder"));
}

void FocusWithinTracker::OnFocusChanged(QWidget* previous, QWidget* current)
{
    // A container that also holds the new focus widget keeps its mark, so moving between two
    // fields of one picker does not restyle it.
    for (QWidget* widget = previous; widget; widget = widget->parentWidget())
        if (TracksFocusWithin(widget) && !(current && widget->isAncestorOf(current)) && widget != current)
            Mark(widget, false);
    for (QWidget* widget = current; widget; widget = widget->parentWidget())
        if (TracksFocusWithin(widget))
            Mark(widget, true);
}

}  // namespace orbalt
