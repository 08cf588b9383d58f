#pragma once

#include <optional>

#include <QRectF>

class QPainter;

namespace orbalt {

// The painted marks of the styled controls that a style sheet cannot draw: the check box,
// the toggle switch, the theme switch with its moon and sun, and the status lamp with its
// glow. They take their colours from the theme in force; OrbaltStyle calls them for check
// boxes that carry the matching style class, and controls that draw themselves may too.
class IndicatorPainter {
public:
    struct State {
        bool Enabled = true;
        bool Hovered = false;
        bool Pressed = false;
        bool Focused = false;
    };

    enum class Check { Unchecked, Checked, Indeterminate };

    // The check box's box and mark, within `box` (square).
    static void PaintCheckBox(QPainter& painter, const QRectF& box, Check check, State state);

    // A toggle switch: an outlined track with a knob at the left while off, at the right
    // while on; the outline turns to the accent while focused.
    static void PaintToggleSwitch(QPainter& painter, const QRectF& box, bool on, State state);

    // The theme switch: an outlined box with a moon while off (light theme) and a sun while
    // on (dark theme). `hoverProgress` runs from 0 to 1 as the pointer enters, so the
    // colour can fade.
    static void PaintThemeSwitch(QPainter& painter, const QRectF& box, bool on, bool enabled, double hoverProgress);

    // The status lamp: green for true, red with a glow for false, amber for no status.
    static void PaintStatusLamp(QPainter& painter, const QRectF& box, std::optional<bool> status);
};

}  // namespace orbalt
