/*
 * Supplies the rule template for the button style classes, with colours and sizes left as tokens
 * for StyleSheet::Expand. Each group starts with a resting look, and the state rules after it
 * change only what differs. Rules of one group mostly weigh the same, so a button in several
 * states at once takes each property from the last matching rule that sets it. That makes the
 * order of the blocks part of the design: moving a disabled or focus rule up changes what the user
 * sees.
 */
#include "controls/Styles/StyleSheetRules.h"

namespace orbalt {

// Press scaling and the fading of disabled buttons are no style sheet matter: see
// ButtonFeedback. Fixed sizes come from StyleClassBehaviours.
std::string_view StyleSheetRules::Buttons()
{
    // For regularButton and runButton the order is hover, focus, pressed, disabled. Focus widens
    // the border from 1 to 2 pixels and takes one off the padding, so the caption stays put;
    // inlineButton does the same with 1 + 2 = 2 + 1. Pressed sets only the border colour, so a
    // focused button keeps its wide frame, while disabled restores border and padding. The accent
    // frames of presetButton and layoutButton must follow the shared hover and focus rule. The 14
    // pixels on the right of dropDownToolbarButton leave room for its menu indicator. Tokens
    // followed by "px" are single numbers; ToolbarButtonPadding brings its own units.
    return R"qss(
/* Ordinary command buttons and the one main action of a study form. */
QAbstractButton[styleClass~="regularButton"], QAbstractButton[styleClass~="runButton"] {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-radius: ${ButtonCornerRadius}px;
    color: ${TextFillColorPrimary};
    font-weight: 400;
    padding: ${RegularButtonPadding}px;
}
QAbstractButton[styleClass~="runButton"] {
    background: ${SystemAccentBackgroundColor};
}
QAbstractButton[styleClass~="regularButton"]:hover {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
    font-weight: 500;
}
QAbstractButton[styleClass~="runButton"]:hover {
    background: ${SystemAccentBackgroundColorLight1};
    border-color: ${ControlStrokeColorDefault};
    font-weight: 500;
}
QAbstractButton[styleClass~="regularButton"]:focus {
    background: ${ControlFillColorSecondary};
    border: 2px solid ${SystemAccentColor};
    padding: ${RegularButtonPadding-1}px;
    font-weight: 500;
}
QAbstractButton[styleClass~="runButton"]:focus {
    background: ${SystemAccentBackgroundColorLight1};
    border: 2px solid ${SystemAccentColor};
    padding: ${RegularButtonPadding-1}px;
    font-weight: 500;
}
QAbstractButton[styleClass~="regularButton"]:pressed, QAbstractButton[styleClass~="runButton"]:pressed {
    background: ${ControlFillColorTertiary};
    border-color: ${ControlStrokeColorSecondary};
    font-weight: 500;
}
QAbstractButton[styleClass~="regularButton"]:disabled, QAbstractButton[styleClass~="runButton"]:disabled {
    background: ${ControlFillColorDisabled};
    border: 1px solid ${ControlStrokeColorDisabled};
    padding: ${RegularButtonPadding}px;
    color: ${TextFillColorDisabled};
    font-weight: 400;
}

/* The button that opens the presets menu. */
QAbstractButton[styleClass~="presetButton"] {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-radius: ${ButtonCornerRadius}px;
    color: ${TextFillColorPrimary};
}
QAbstractButton[styleClass~="presetButton"]:hover, QAbstractButton[styleClass~="presetButton"]:focus {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
}
QAbstractButton[styleClass~="presetButton"]:focus {
    border-color: ${SystemAccentColor};
}
QAbstractButton[styleClass~="presetButton"]:disabled {
    background: ${ControlFillColorDisabled};
    border-color: ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
}

/* Square buttons as high as a data-entry field. */
QAbstractButton[styleClass~="editButton"], QAbstractButton[styleClass~="inlineButton"],
QAbstractButton[styleClass~="textBoxButton"] {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-radius: ${ButtonCornerRadius}px;
    color: ${TextFillColorPrimary};
    font-weight: 400;
    padding: 0px;
}
QAbstractButton[styleClass~="inlineButton"], QAbstractButton[styleClass~="textBoxButton"] {
    padding: 2px;
}
QAbstractButton[styleClass~="textBoxButton"] {
    border-radius: ${TextBoxButtonCornerRadius}px;
}
QAbstractButton[styleClass~="editButton"]:hover, QAbstractButton[styleClass~="editButton"]:focus,
QAbstractButton[styleClass~="inlineButton"]:hover {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
    font-weight: 500;
}
QAbstractButton[styleClass~="textBoxButton"]:hover, QAbstractButton[styleClass~="textBoxButton"]:focus {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
}
QAbstractButton[styleClass~="inlineButton"]:focus {
    background: ${ControlFillColorSecondary};
    border: 2px solid ${ControlStrokeColorSecondary};
    padding: 1px;
    font-weight: 500;
}
QAbstractButton[styleClass~="inlineButton"]:pressed {
    background: ${ControlFillColorTertiary};
    border-color: ${ControlStrokeColorSecondary};
    font-weight: 500;
}
QAbstractButton[styleClass~="editButton"]:disabled, QAbstractButton[styleClass~="inlineButton"]:disabled,
QAbstractButton[styleClass~="textBoxButton"]:disabled {
    background: ${ControlFillColorDisabled};
    border: 1px solid ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
    font-weight: 400;
}
QAbstractButton[styleClass~="inlineButton"]:disabled {
    padding: 2px;
}

/* The small tab hanging from a grid's top right corner that opens the layout menu. */
QAbstractButton[styleClass~="layoutButton"] {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-top-left-radius: 0px;
    border-top-right-radius: 0px;
    border-bottom-left-radius: ${LayoutButtonCornerRadius}px;
    border-bottom-right-radius: ${LayoutButtonCornerRadius}px;
    color: ${TextFillColorPrimary};
    padding: 2px;
}
QAbstractButton[styleClass~="layoutButton"]:hover, QAbstractButton[styleClass~="layoutButton"]:focus {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
}
QAbstractButton[styleClass~="layoutButton"]:focus {
    border-color: ${SystemAccentColor};
}
QAbstractButton[styleClass~="layoutButton"]:disabled {
    background: ${ControlFillColorDisabled};
    border-color: ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
}

/* The toolbar's icon buttons and its drop-down buttons. */
QAbstractButton[styleClass~="toolbarButton"], QAbstractButton[styleClass~="dropDownToolbarButton"] {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-radius: ${ButtonCornerRadius}px;
    color: ${TextFillColorPrimary};
}
QAbstractButton[styleClass~="toolbarButton"] {
    padding: ${ToolbarButtonPadding};
}
QAbstractButton[styleClass~="dropDownToolbarButton"] {
    padding: 2px 14px 2px 2px;
}
QAbstractButton[styleClass~="dropDownToolbarButton"]::menu-indicator {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: ${DropDownGlyphSize}px;
    height: ${DropDownGlyphSize}px;
    right: ${DropDownGlyphRightMargin}px;
}
QAbstractButton[styleClass~="toolbarButton"]:hover, QAbstractButton[styleClass~="dropDownToolbarButton"]:hover,
QAbstractButton[styleClass~="dropDownToolbarButton"]:open {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
}
QAbstractButton[styleClass~="toolbarButton"]:pressed, QAbstractButton[styleClass~="dropDownToolbarButton"]:pressed {
    background: ${ControlFillColorTertiary};
    border-color: ${ControlStrokeColorSecondary};
}
QAbstractButton[styleClass~="toolbarButton"]:disabled, QAbstractButton[styleClass~="dropDownToolbarButton"]:disabled {
    background: ${ControlFillColorDisabled};
    border-color: ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
}

/* A borderless, left-aligned button filling a menu row. */
QAbstractButton[styleClass~="menuItemButton"] {
    background: transparent;
    border: none;
    color: ${TextFillColorPrimary};
    margin: 0px;
    padding: 0px;
    text-align: left;
}
QAbstractButton[styleClass~="menuItemButton"]:hover, QAbstractButton[styleClass~="menuItemButton"]:focus {
    background: ${ControlFillColorSecondary};
}
QAbstractButton[styleClass~="menuItemButton"]:pressed {
    background: transparent;
}
QAbstractButton[styleClass~="menuItemButton"]:disabled {
    background: transparent;
    color: ${TextFillColorDisabled};
}
)qss";
}

}  // namespace orbalt
