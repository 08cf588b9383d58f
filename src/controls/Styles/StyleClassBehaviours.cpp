/*
 * Maps style class names to sizes, icon sizes, row heights, press feedback and hover fades, and
 * puts them on widgets. OrbaltStyle calls Apply when it polishes a widget and Remove when it
 * unpolishes one. A change of classes runs Remove and then Apply with the new classes already
 * stored, so both decide by what the widget wants now.
 */
#include "controls/Styles/StyleClassBehaviours.h"

#include <array>

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableView>
#include <QWidget>

#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/HoverTransition.h"
#include "controls/Styles/StyleClass.h"

namespace orbalt {
namespace {

using S = ControlSizes;

constexpr ButtonFeedback::Settings kButtonPress{S::PressScale, S::PressTransitionMs, S::DisabledButtonOpacity};

using B = StyleClassBehaviour;
constexpr int Field = S::DataEntryControlHeight;

// A size of 0 leaves that side of the widget free. If a widget carries several of these classes,
// they are applied in the order of this table and not in that of its property, so for a setting
// both give, the later entry wins. The number of entries is spelled out in the type and has to be
// raised along with a new one.
constexpr std::array<StyleClassBehaviour, 22> kBehaviours{
    B::Of("regularButton").Sized(S::RegularButtonWidth, S::RegularButtonHeight).WithFeedback(kButtonPress).WithIcons(S::IconSize),
    B::Of("runButton").Sized(S::RegularButtonWidth, S::RegularButtonHeight).WithFeedback(kButtonPress).WithIcons(S::IconSize),
    B::Of("presetButton").Sized(S::PresetButtonWidth, 0).WithFeedback({S::PressScale, 0, S::DisabledPresetButtonOpacity}),
    B::Of("editButton").Sized(Field, Field).WithFeedback({S::PressScale, 0, 1.0}),
    B::Of("inlineButton").Sized(Field, Field)
        .WithFeedback({S::InlinePressScale, S::PressTransitionMs, S::DisabledButtonOpacity}).WithIcons(S::InlineIconSize),
    B::Of("layoutButton").Sized(S::LayoutButtonWidth, S::LayoutButtonHeight).WithFeedback({1.0, 0, S::DisabledLayoutButtonOpacity}),
    B::Of("textBoxButton").Sized(Field, Field),
    B::Of("toolbarButton").Sized(S::ToolbarButtonSize, S::ToolbarButtonSize).WithFeedback(kButtonPress).WithoutFocus()
        .WithIcons(S::IconSize),
    B::Of("dropDownToolbarButton").Sized(S::DropDownToolbarButtonWidth, S::DropDownToolbarButtonHeight)
        .WithFeedback(kButtonPress).WithoutFocus().WithIcons(S::IconSize),
    B::Of("regularTextBox").Sized(0, Field),
    B::Of("regularComboBox").Sized(0, Field),
    B::Of("dropdownComboBox").Sized(0, Field),
    B::Of("dropdownTextBox").Sized(0, Field),
    B::Of("regularCalendarDatePicker").Sized(0, Field).PaintingBackground(),
    B::Of("regularTimeBoxPicker").Sized(0, Field).PaintingBackground(),
    B::Of("readOnlyTextBox").Sized(0, S::ReadOnlyTextBoxHeight).WithFeedback({1.0, 0, S::DisabledReadOnlyTextBoxOpacity})
        .PaintingBackground(),
    B::Of("themeSwitch").Sized(S::ThemeSwitchWidth, S::ThemeSwitchHeight).FadingOnHover(S::ThemeSwitchTransitionMs),
    B::Of("listBoxHeader").Sized(0, S::ListBoxHeaderHeight).PaintingBackground(),
    B::Of("containerBorder").PaintingBackground(),
    B::Of("headerBorder").PaintingBackground(),
    B::Of("dataGrid").WithRows(S::DataGridRowHeight, S::DataGridHeaderHeight),
    B::Of("editorDataGrid").WithRows(S::EditorDataGridRowHeight, S::DataGridHeaderHeight),
};

bool HasFeedback(const ButtonFeedback::Settings& feedback)
{
    // A scale and an opacity of 1.0 change nothing, so only a value below that counts; a
    // transition time alone does not. The entry for editButton, with its opacity of 1.0, can count
    // only through its press scale.
    return feedback.PressScale < 1.0 || feedback.DisabledOpacity < 1.0;
}

// Sets just what the behaviour asks for and leaves the rest of the widget alone, which lets
// several classes on one widget add up.
void ApplyOne(QWidget* widget, const StyleClassBehaviour& behaviour)
{
    if (behaviour.FixedWidth > 0)
        widget->setFixedWidth(behaviour.FixedWidth);
    if (behaviour.FixedHeight > 0)
        widget->setFixedHeight(behaviour.FixedHeight);
    if (behaviour.NoFocus)
        widget->setFocusPolicy(Qt::NoFocus);
    if (behaviour.StyledBackground)
        widget->setAttribute(Qt::WA_StyledBackground);
    if (behaviour.HoverFadeMs > 0)
        HoverTransition::Attach(widget, behaviour.HoverFadeMs);
    // The class may sit on a widget that is no button; the icon size is then skipped. The table
    // settings below are guarded in the same way.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && behaviour.IconSize > 0)
        button->setIconSize({behaviour.IconSize, behaviour.IconSize});
    if (auto* table = qobject_cast<QTableView*>(widget)) {
        if (behaviour.RowHeight > 0) {
            // With the minimum equal to the default height, a row cannot be dragged smaller than
            // its normal size.
            table->verticalHeader()->setMinimumSectionSize(behaviour.RowHeight);
            table->verticalHeader()->setDefaultSectionSize(behaviour.RowHeight);
        }
        if (behaviour.HeaderHeight > 0) {
            // Column titles sit at the bottom left of their headers.
            table->horizontalHeader()->setFixedHeight(behaviour.HeaderHeight);
            table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignBottom);
        }
    }
    if (HasFeedback(behaviour.Feedback))
        ButtonFeedback::Attach(widget, behaviour.Feedback);
}

}  // namespace

std::span<const StyleClassBehaviour> StyleClassBehaviours::Table()
{
    // The table is a constant that lives as long as the program, so the span stays valid.
    return kBehaviours;
}

void StyleClassBehaviours::Apply(QWidget* widget)
{
    // A widget without classes matches no entry and goes on to the detach at the end.
    const QStringList classes = StyleClass::Of(widget);
    bool wantsFeedback = false;
    for (const StyleClassBehaviour& behaviour : kBehaviours) {
        // The view is built from pointer and length because a string view need not end in a null
        // character.
        if (!classes.contains(QLatin1StringView(behaviour.Class.data(), static_cast<qsizetype>(behaviour.Class.size()))))
            continue;
        ApplyOne(widget, behaviour);
        // One matching class with feedback is enough to keep it, even if a later match has none.
        wantsFeedback = wantsFeedback || HasFeedback(behaviour.Feedback);
    }
    // A class taken away takes its feedback with it.
    if (!wantsFeedback)
        ButtonFeedback::Detach(widget);
}

void StyleClassBehaviours::Remove(QWidget* widget)
{
    // Re-polishing a widget unpolishes it first; what its classes still want stays.
    if (StyleClass::Of(widget).isEmpty())
        ButtonFeedback::Detach(widget);
    // Only the themeSwitch entry asks for a hover fade, so its name alone decides here. Another
    // entry given a fade must be added to this test, or its transition is detached each time the
    // widget is unpolished.
    if (!StyleClass::Has(widget, QStringLiteral("themeSwitch")))
        HoverTransition::Detach(widget);
}

}  // namespace orbalt
