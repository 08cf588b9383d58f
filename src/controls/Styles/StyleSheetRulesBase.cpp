/*
 * Supplies the rule template for labels, list frames, check boxes, progress bars and tool tips. It
 * holds no colours or named sizes itself, only ${...} tokens that StyleSheet::Expand fills in for
 * a theme. Widgets are picked by a word in their styleClass property, and list frames also by
 * properties that are set to "true" while a state lasts.
 */
#include "controls/Styles/StyleSheetRules.h"

namespace orbalt {

// Window backgrounds, text and selection colours come from the palette (ThemePalette);
// the rules here give the named looks. Check boxes and switches are drawn by OrbaltStyle:
// a style sheet could only draw their marks from image files.
std::string_view StyleSheetRules::Base()
{
    // The three state rules of containerBorder weigh the same, so their order decides: an error
    // beats focus, and focus beats needed input. In headerBorder, "border: none" must come before
    // border-bottom, or it would wipe out the line. The ~= selector matches one whole word, so a
    // widget can carry several classes. A qproperty- line sets a Qt property of the widget when it
    // is polished, so a refusalText label needs a neededColor property. Header labels and check
    // boxes name :disabled too, so that they keep the primary text colour.
    return R"qss(
/* Keyboard focus shows through each control's own focus look, never a dotted rectangle. */
QWidget {
    outline: none;
}

/* Field captions and section titles. */
QLabel[styleClass~="regularLabel"] {
    color: ${TextFillColorPrimary};
    padding: ${LabelPadding};
}
QLabel[styleClass~="titleLabel"] {
    color: ${TextFillColorPrimary};
    font-size: ${TitleFontSize}px;
    padding: ${LabelPadding};
}
QLabel[styleClass~="titleLabel"]:disabled {
    color: ${TextFillColorDisabled};
}
/* Why a box's value is refused, where the keyboard user reads it (beside Run), in the error
   colour; what a box still needs (a list with nothing ticked yet) in the ordinary one. */
QLabel[styleClass~="refusalText"] {
    color: ${SystemControlErrorTextForegroundBrush};
    qproperty-neededColor: ${TextFillColorSecondary};
    padding: ${LabelPadding};
}

/* A headed list: the frame around it, the line under its header and the header strip. */
QWidget[styleClass~="containerBorder"] {
    border: 1px solid ${ControlStrokeColorSecondary};
}
/* The frame of a list its form needs before it can run, with nothing ticked yet. */
QWidget[styleClass~="containerBorder"][inputNeeded="true"] {
    border: 1px solid ${RequiredInputBorderBrush};
}
/* The frame of a list that has the keyboard focus. */
QWidget[styleClass~="containerBorder"][focusWithin="true"] {
    border: 1px solid ${SystemAccentColor};
}
/* The frame of a list whose choices keep its form from running. */
QWidget[styleClass~="containerBorder"][inputError="true"] {
    border: 1px solid ${SystemControlErrorTextForegroundBrush};
}
QWidget[styleClass~="headerBorder"] {
    border: none;
    border-bottom: ${ListBoxHeaderBorderWidth}px solid ${ControlStrokeColorDefault};
}
QWidget[styleClass~="listBoxHeader"] {
    background: ${SystemChromeMediumColor};
}
QWidget[styleClass~="listBoxHeader"] QLabel, QWidget[styleClass~="listBoxHeader"] QLabel:disabled {
    color: ${TextFillColorPrimary};
    font-size: ${ControlContentFontSize}px;
    font-weight: 400;
    padding: 0px;
}

/* Check boxes keep their caption in the primary text colour, disabled ones too. */
QCheckBox, QCheckBox:disabled {
    color: ${TextFillColorPrimary};
}
QCheckBox[styleClass~="themeSwitch"] {
    spacing: 0px;
}
QCheckBox[styleClass~="toggleSwitch"] {
    spacing: 8px;
}

/* The progress bar of a running study: the percentage centred over an accent bar. */
QProgressBar {
    background: transparent;
    border: 2px solid ${ControlStrokeColorDefault};
    border-radius: ${FieldCornerRadius}px;
    color: ${TextFillColorPrimary};
    text-align: center;
}
QProgressBar::chunk {
    background: ${SystemAccentColorLight2};
}

QToolTip {
    background: ${MenuFlyoutPresenterBackground};
    border: 1px solid ${MenuFlyoutPresenterBorderBrush};
    color: ${TextFillColorPrimary};
    padding: 2px 4px;
}
)qss";
}

}  // namespace orbalt
