/*
 * Paints the marks of check boxes, toggle switches, the theme switch and the status lamp straight
 * onto a caller's painter. The methods keep nothing between calls: each gets the box and the
 * control's state, works out its colours, then draws between a save and a restore, so the caller's
 * pen, brush and render hints survive. The first three marks look their colours up in the theme at
 * paint time, while the lamp uses fixed gradients picked by its status. Strokes are pulled inward
 * by half their width so that outlines stay within the box.
 */
#include "controls/Styles/IndicatorPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {
namespace {

using enum ThemeColor;

QColor Theme(ThemeColor color)
{
    return ThemeManager::CurrentColor(color);
}

QColor Blend(const QColor& from, const QColor& to, double progress)
{
    // Progress outside 0 to 1 is held at the nearer end, so no channel can leave its range. A
    // channel going from 0.4 to 0.8 at progress 0.25 gives 0.5.
    const double t = std::clamp(progress, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t),
        static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// A stroke of width `width` drawn inside `rect`.
QRectF Inset(const QRectF& rect, double width)
{
    // A pen is centred on its path, half of it on either side. For a width of 2, a 20 by 20 box
    // becomes 18 by 18 starting 1 further in, and the stroke's outer edge lands on the box's edge.
    return rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
}

// The two gradients of one lamp colour: the filling's stops run from top to bottom, the flare's
// from left to right along its stroke.
struct LampLook {
    QGradientStops Filling;
    QGradientStops Flare;
};

LampLook LookOf(std::optional<bool> status)
{
    // The empty status has to be ruled out first, because the dereference further down is only
    // defined when a value is present.
    if (!status)
        return {{{0.0, QColor(0xFF, 0xA5, 0x00)}, {0.2, QColor(0xFF, 0xA5, 0x00)}, {1.0, QColor(0xFF, 0xF1, 0xBD)}},
            {{0.0, QColor(0xFF, 0xA5, 0x00)}, {0.4, QColor(0xFF, 0xA5, 0x00)}, {0.5, QColor(0xFF, 0xF6, 0xD5)},
                {0.6, QColor(0xFF, 0xEA, 0x97)}, {1.0, QColor(0xFF, 0xCC, 0x00)}}};
    if (*status)
        return {{{0.0, QColor(0x00, 0x80, 0x00)}, {0.2, QColor(0x00, 0x80, 0x00)}, {1.0, QColor(0x98, 0xFB, 0x98)}},
            {{0.0, QColor(0x00, 0x80, 0x00)}, {0.4, QColor(0x98, 0xFB, 0x98)}, {0.6, QColor(0x98, 0xFB, 0x98)},
                {1.0, QColor(0x00, 0x80, 0x00)}}};
    return {{{0.0, QColor(0xFF, 0x00, 0x00)}, {0.2, QColor(0xEA, 0x60, 0x38)}, {1.0, QColor(0xFD, 0xEA, 0xCA)}},
        {{0.0, QColor(0xF0, 0x90, 0x6A, 0xEE)}, {0.4, QColor(0xFE, 0xFC, 0xDD, 0xEE)}, {0.5, QColor(0xFE, 0xFC, 0xDD)},
            {0.6, QColor(0xFE, 0xFC, 0xDD, 0xEE)}, {1.0, QColor(0xF0, 0x90, 0x6A, 0xEE)}}};
}

}  // namespace

void IndicatorPainter::PaintCheckBox(QPainter& painter, const QRectF& box, Check check, State state)
{
    QColor border = Theme(ControlStrokeColorDefault);
    QColor fill = Theme(ControlFillColorDefault);
    // An indeterminate box counts as marked, so it takes the accent fill just as a checked one
    // does.
    const bool marked = check != Check::Unchecked;
    // Disabled is tested first, so a disabled box ignores marked, pressed and hovered and keeps
    // the default border. In the later branches pressed wins over hovered.
    if (!state.Enabled) {
        fill = Theme(ControlFillColorDisabled);
    } else if (marked) {
        border = Theme(state.Pressed ? SystemAccentColorDark1 : SystemAccentColor);
        fill = Theme(state.Pressed ? SystemAccentColorDark1 : state.Hovered ? SystemAccentColorLight1 : SystemAccentColorLight2);
    } else if (state.Pressed) {
        fill = Theme(ControlFillColorTertiary);
    } else if (state.Hovered) {
        fill = Theme(ControlFillColorSecondary);
    }
    // The focus rectangle is gone everywhere; a focused box shows an accent frame instead.
    double borderWidth = ControlSizes::BorderWidth;
    // Runs after the state colours because it replaces the border they chose; the fill stays as it
    // was.
    if (state.Focused && state.Enabled) {
        border = Theme(SystemAccentColor);
        borderWidth = 2;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, borderWidth));
    painter.setBrush(fill);
    // Inset by the width actually used, so the thicker focus frame grows into the box and not out
    // of it.
    painter.drawRoundedRect(Inset(box, borderWidth), ControlSizes::FieldCornerRadius, ControlSizes::FieldCornerRadius);
    const QColor mark = Theme(state.Enabled ? TextFillColorPrimary : TextFillColorDisabled);
    // The marks are laid out on a grid of 16 units across the box. In a box 32 wide a unit is 2,
    // so the tick starts 8 from the left and 16.4 from the top. The unit comes from the width
    // alone, which is why the box must be square.
    const double unit = box.width() / 16.0;
    if (check == Check::Checked) {
        QPainterPath tick;
        tick.moveTo(box.left() + 4.0 * unit, box.top() + 8.2 * unit);
        tick.lineTo(box.left() + 6.8 * unit, box.top() + 11.0 * unit);
        tick.lineTo(box.left() + 12.2 * unit, box.top() + 5.2 * unit);
        painter.setPen(QPen(mark, 1.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else if (check == Check::Indeterminate) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        // A bar 8 units long leaves 4 free on either side, and a corner radius of half its height
        // makes the ends fully round.
        painter.drawRoundedRect(QRectF(box.left() + 4 * unit, box.center().y() - 0.8 * unit, 8 * unit, 1.6 * unit),
            0.8 * unit, 0.8 * unit);
    }
    painter.restore();
}

void IndicatorPainter::PaintToggleSwitch(QPainter& painter, const QRectF& box, bool on, State state)
{
    const double outlineWidth = ControlSizes::FocusBorderWidth;
    QColor outline = Theme(state.Enabled ? TextFillColorSecondary : TextFillColorDisabled);
    if (state.Focused && state.Enabled)
        outline = Theme(SystemAccentColor);
    const QColor knob = Theme(!state.Enabled ? TextFillColorDisabled : on ? TextFillColorPrimary : TextFillColorSecondary);
    const QRectF track = Inset(box, outlineWidth);
    // Half the height as corner radius turns the ends of the track into half circles.
    const double radius = track.height() / 2;
    // Leaves 3 between knob and track above and below: a track 18 high gets a knob of 12, or 13
    // while an enabled switch is hovered.
    const double knobDiameter = track.height() - 6 + (state.Hovered && state.Enabled ? 1 : 0);
    // The knob is placed by its left edge. On an enabled switch the half-pixel shift offsets half
    // of the hover growth, so the knob swells about a fixed centre at either end.
    const double knobX = on ? track.right() - 3 - knobDiameter + (state.Hovered ? 0.5 : 0) : track.left() + 3 - (state.Hovered ? 0.5 : 0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, outlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(track, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(knob);
    painter.drawEllipse(QRectF(knobX, track.center().y() - knobDiameter / 2, knobDiameter, knobDiameter));
    painter.restore();
}

void IndicatorPainter::PaintThemeSwitch(QPainter& painter, const QRectF& box, bool on, bool enabled, double hoverProgress)
{
    // One colour serves both the outline and the icon, so they fade together; a disabled switch
    // ignores the hover progress.
    const QColor color = enabled ? Blend(Theme(SystemChromeGrayColor), Theme(TextFillColorPrimary), hoverProgress)
                                 : Theme(ControlFillColorDisabled);
    const double outlineWidth = ControlSizes::FocusBorderWidth;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, outlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(Inset(box, outlineWidth), ControlSizes::ButtonCornerRadius, ControlSizes::ButtonCornerRadius);
    const double icon = ControlSizes::IconSize;
    // The icon keeps its fixed size and is centred, whatever the size of the box.
    const QRectF iconBox(box.center().x() - icon / 2, box.center().y() - icon / 2, icon, icon);
    IconLibrary::Paint(painter, iconBox, on ? ControlGeometry::ThemeSwitchSun : ControlGeometry::ThemeSwitchMoon, color);
    painter.restore();
}

void IndicatorPainter::PaintStatusLamp(QPainter& painter, const QRectF& box, std::optional<bool> status)
{
    // The layers go on from back to front: filling and rim, outer ring, glow, flare. Each may
    // cover part of the one before, so their order shapes the result.
    const LampLook look = LookOf(status);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The filling, a vertical gradient inside a dark rim.
    const QRectF filling = box.adjusted(1.5, 1.5, -1.5, -1.5);
    // Gradient points are in the painter's own coordinates, so they are taken from the rectangle
    // being filled; otherwise the stops would not line up with its edges.
    QLinearGradient fill(filling.topLeft(), filling.bottomLeft());
    fill.setStops(look.Filling);
    painter.setPen(QPen(QColor(0x0A, 0x0C, 0x0D), 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(Inset(filling, 0.0));

    // The outer ring.
    painter.setPen(QPen(QColor(0x6A, 0x6E, 0x71), 1.5));
    painter.setBrush(Qt::NoBrush);
    // This stroke covers the outermost 1.5 of the box. The rim before it reaches from 0.75 to 2.25
    // inside the edge, so the ring hides the rim's outer half and no gap shows between them.
    painter.drawEllipse(Inset(box, 1.5));

    // A false status glows: a soft red ring, drawn as widening strokes of falling opacity.
    if (status == false) {
        // An empty status does not compare equal to false, so the amber lamp gets no glow.
        const QRectF bloom = box.adjusted(2.5, 2.5, -2.5, -2.5);
        // The widest and faintest stroke comes first: widths 4.6, 3.4 and 2.2 with opacities 0.22,
        // 0.44 and 0.66. The narrower ones land on top, which makes the ring brightest at its
        // core.
        for (int step = 3; step >= 1; --step) {
            QColor glow(0xFF, 0x37, 0x00);
            glow.setAlphaF(0.22f * static_cast<float>(4 - step));
            painter.setPen(QPen(glow, 1.0 + step * 1.2));
            painter.drawEllipse(bloom);
        }
    }

    // The flare: a highlight along the upper rim, faded out below the middle.
    const QRectF flare = box.adjusted(3.5, 3.5, -3.5, -3.5);
    QLinearGradient flareStroke(flare.topLeft(), flare.topRight());
    flareStroke.setStops(look.Flare);
    QLinearGradient mask(flare.topLeft(), flare.bottomLeft());
    mask.setStops({{0.0, QColor(255, 255, 255, 255)}, {0.076, QColor(255, 255, 255, 0xA9)},
        {0.275, QColor(255, 255, 255, 0x35)}, {0.402, QColor(255, 255, 255, 0)}, {1.0, QColor(255, 255, 255, 0)}});
    // The flare gets a layer of its own because the mask below would otherwise cut away the lamp
    // already painted. The layer is sized in device pixels to stay sharp: a 16 by 16 box at a
    // ratio of 2 needs 32 by 32.
    QImage layer((box.size() * painter.device()->devicePixelRatioF()).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(painter.device()->devicePixelRatioF());
    // A new image holds undefined pixels until it is filled.
    layer.fill(Qt::transparent);
    {
        // The inner block ends this painter before the layer is drawn onto the lamp.
        QPainter flarePainter(&layer);
        flarePainter.setRenderHint(QPainter::Antialiasing);
        // Moves the box's corner to the layer's origin, so the flare and both gradients can keep
        // the box's coordinates.
        flarePainter.translate(-box.topLeft());
        flarePainter.setPen(QPen(QBrush(flareStroke), 0.7));
        flarePainter.drawEllipse(flare);
        // From here on, drawing keeps what is in the layer only in proportion to the new source's
        // alpha. The mask's alpha thus fades the flare, leaving nothing below 40.2 % of its
        // height.
        flarePainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        flarePainter.fillRect(box, mask);
    }
    painter.drawImage(box.topLeft(), layer);
    painter.restore();
}

}  // namespace orbalt
