#pragma once

#include <span>
#include <string_view>

#include "controls/Styles/ButtonFeedback.h"

class QWidget;

namespace orbalt {

// What a style class does to a widget beyond the style sheet's colours: the fixed sizes
// (a sheet's heights count only the content, and item views take their row heights from
// their headers), press scaling and disabled fading, keyboard focus, icon size and
// whether a plain container paints the sheet's background.
struct StyleClassBehaviour {
    std::string_view Class;
    int FixedWidth = 0;
    int FixedHeight = 0;
    ButtonFeedback::Settings Feedback;
    bool NoFocus = false;
    int IconSize = 0;
    bool StyledBackground = false;
    int RowHeight = 0;
    int HeaderHeight = 0;
    int HoverFadeMs = 0;

    // Builders for the rows of the table.
    static constexpr StyleClassBehaviour Of(std::string_view name)
    {
        StyleClassBehaviour behaviour;
        behaviour.Class = name;
        return behaviour;
    }
    constexpr StyleClassBehaviour Sized(int width, int height) const
    {
        StyleClassBehaviour copy = *this;
        copy.FixedWidth = width;
        copy.FixedHeight = height;
        return copy;
    }
    constexpr StyleClassBehaviour WithFeedback(ButtonFeedback::Settings feedback) const
    {
        StyleClassBehaviour copy = *this;
        copy.Feedback = feedback;
        return copy;
    }
    constexpr StyleClassBehaviour WithoutFocus() const
    {
        StyleClassBehaviour copy = *this;
        copy.NoFocus = true;
        return copy;
    }
    constexpr StyleClassBehaviour WithIcons(int size) const
    {
        StyleClassBehaviour copy = *this;
        copy.IconSize = size;
        return copy;
    }
    constexpr StyleClassBehaviour PaintingBackground() const
    {
        StyleClassBehaviour copy = *this;
        copy.StyledBackground = true;
        return copy;
    }
    constexpr StyleClassBehaviour WithRows(int rowHeight, int headerHeight) const
    {
        StyleClassBehaviour copy = *this;
        copy.RowHeight = rowHeight;
        copy.HeaderHeight = headerHeight;
        return copy;
    }
    constexpr StyleClassBehaviour FadingOnHover(int milliseconds) const
    {
        StyleClassBehaviour copy = *this;
        copy.HoverFadeMs = milliseconds;
        return copy;
    }
};

class StyleClassBehaviours {
public:
    static std::span<const StyleClassBehaviour> Table();

    // Gives a widget the behaviours of its style classes; called whenever it is polished.
    static void Apply(QWidget* widget);
    // Takes back the press feedback and the hover fade of classes the widget no longer
    // carries; called when it is unpolished.
    static void Remove(QWidget* widget);
};

}  // namespace orbalt
