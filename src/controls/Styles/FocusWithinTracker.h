#pragma once

#include <QObject>

class QWidget;

namespace orbalt {

// Style sheets know no ":focus-within". A picker is a container whose inner field takes the
// focus, yet its frame shows the focus; this tracker sets the dynamic property
// "focusWithin" on the containers of the focused widget that carry a style class needing
// it, clears it when the focus leaves, and re-polishes them so the sheet sees the change.
class FocusWithinTracker : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusWithinTracker)

public:
    static constexpr const char* PropertyName = "focusWithin";

    explicit FocusWithinTracker(QObject* parent = nullptr);

    // Whether a widget's classes are ones whose look follows the focus within it.
    static bool TracksFocusWithin(const QWidget* widget);

private:
    void OnFocusChanged(QWidget* previous, QWidget* current);
};

}  // namespace orbalt
