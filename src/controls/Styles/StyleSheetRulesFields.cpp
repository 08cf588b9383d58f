/*
 * Supplies the rule template for text boxes, combo boxes, the searchable drop-down and the date
 * and time pickers, with colours, sizes and the chevron image left as tokens for
 * StyleSheet::Expand. Each kind of field gets a resting look followed by its hover, focus and
 * disabled looks, and the rules for refused values close the template. States that Qt has no
 * pseudo-state for come from the properties focusWithin, focusAtRest and inputError. Qt does not
 * restyle a widget by itself when such a property changes, so whoever sets one must have the
 * widget polished again.
 */
#include "controls/Styles/StyleSheetRules.h"

namespace orbalt {

// A focused field draws a 1.5-unit accent frame; the sheet draws it 2 pixels wide and
// takes a pixel off the padding so the text does not move. Pickers are container widgets:
// their focus look follows the dynamic property "focusWithin" (FocusWithinTracker).
std::string_view StyleSheetRules::Fields()
{
    // A padding token loses as many pixels as the border gains: "-1" where a frame goes from 1 to
    // 2, "-2" in dropdownTextBox, which has none at rest. dropdownComboBox must turn transparent
    // after the shared rule that colours its text. A selected list item uses an opaque mix, since
    // its background can be painted more than once. The 10x5 in the arrow's image token matches
    // its width and height. An inputError rule weighs as much as a :focus rule and comes later, so
    // it would thin the focused frame to 1 pixel; the focused error rules bring back 2.
    return R"qss(
/* Text selected in any entry field. */
QLineEdit, QAbstractSpinBox, QTextEdit, QPlainTextEdit {
    selection-background-color: ${SystemAccentColorLight2/60};
    selection-color: ${TextFillColorPrimary};
}

/* The plain single-line text boxes. */
QLineEdit[styleClass~="regularTextBox"], QAbstractSpinBox[styleClass~="regularTextBox"] {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-radius: ${FieldCornerRadius}px;
    color: ${TextFillColorPrimary};
    padding: ${TextBoxPadding};
}
QLineEdit[styleClass~="regularTextBox"]:hover, QAbstractSpinBox[styleClass~="regularTextBox"]:hover {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
}
QLineEdit[styleClass~="regularTextBox"]:focus, QAbstractSpinBox[styleClass~="regularTextBox"]:focus {
    background: ${ControlFillColorSecondary};
    border: 2px solid ${SystemAccentColor};
    padding: ${TextBoxPadding-1};
}
QLineEdit[styleClass~="regularTextBox"]:disabled, QAbstractSpinBox[styleClass~="regularTextBox"]:disabled {
    background: ${ControlFillColorDisabled};
    border: 1px solid ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
    padding: ${TextBoxPadding};
}
QAbstractSpinBox[styleClass~="regularTextBox"]::up-button, QAbstractSpinBox[styleClass~="regularTextBox"]::down-button {
    width: 0px;
    border: none;
}

/* A read-only display box. */
QWidget[styleClass~="readOnlyTextBox"] {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-radius: ${ButtonCornerRadius}px;
    color: ${TextFillColorPrimary};
    font-size: ${TitleFontSize}px;
    padding: ${ReadOnlyTextBoxPadding};
}
QWidget[styleClass~="readOnlyTextBox"]:hover, QWidget[styleClass~="readOnlyTextBox"]:focus {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
}
QWidget[styleClass~="readOnlyTextBox"]:disabled {
    background: ${ControlFillColorDisabled};
    border-color: ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
}

/* Combo boxes: the regular one, and the one under a drop-down's text box, whose own text
   never shows. */
QComboBox[styleClass~="regularComboBox"], QComboBox[styleClass~="dropdownComboBox"] {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-radius: ${FieldCornerRadius}px;
    color: ${TextFillColorPrimary};
    padding: ${ComboBoxPadding};
}
QComboBox[styleClass~="dropdownComboBox"], QComboBox[styleClass~="dropdownComboBox"]:disabled {
    color: transparent;
}
QComboBox[styleClass~="regularComboBox"]:hover, QComboBox[styleClass~="dropdownComboBox"]:hover {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
}
QComboBox[styleClass~="regularComboBox"]:focus, QComboBox[styleClass~="regularComboBox"]:on {
    background: ${ControlFillColorSecondary};
    border: 2px solid ${SystemAccentColor};
    padding: ${ComboBoxPadding-1};
}
QComboBox[styleClass~="dropdownComboBox"]:focus, QComboBox[styleClass~="dropdownComboBox"]:on {
    background: ${ControlFillColorDefault};
    border: 2px solid ${SystemAccentColor};
    padding: ${ComboBoxPadding-1};
}
QComboBox[styleClass~="regularComboBox"]:disabled, QComboBox[styleClass~="dropdownComboBox"]:disabled {
    background: ${ControlFillColorDisabled};
    border: 1px solid ${ControlStrokeColorDisabled};
    padding: ${ComboBoxPadding};
}
QComboBox[styleClass~="regularComboBox"]:disabled {
    color: ${TextFillColorDisabled};
}
QComboBox::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: center right;
    width: 16px;
    border: none;
    background: transparent;
}
QComboBox::down-arrow {
    image: ${image:ChevronDown:TextFillColorPrimary:10x5};
    width: 10px;
    height: 5px;
}
QComboBox::down-arrow:disabled {
    image: ${image:ChevronDown:TextFillColorDisabled:10x5};
}
QComboBox QAbstractItemView, orbalt--SearchableDropdown QListView {
    background: ${ComboBoxDropDownBackground};
    border: 1px solid ${ComboBoxDropDownBorderBrush};
    color: ${TextFillColorPrimary};
    padding: 2px;
}
QComboBox QAbstractItemView::item, orbalt--SearchableDropdown QListView::item {
    min-height: ${DropdownItemHeight}px;
    padding: ${DropdownItemPadding};
    color: ${TextFillColorPrimary};
}
QComboBox QAbstractItemView::item:hover, orbalt--SearchableDropdown QListView::item:hover {
    background: ${SubtleFillColorSecondary};
}
QComboBox QAbstractItemView::item:selected, QComboBox QAbstractItemView::item:selected:hover,
orbalt--SearchableDropdown QListView::item:selected, orbalt--SearchableDropdown QListView::item:selected:hover {
    background: ${SystemAccentColorLight2/60/ComboBoxDropDownBackground};
    color: ${TextFillColorPrimary};
}

/* The searchable drop-down: framed, filled and hovered as a drop-down, its arrow a bare glyph. */
orbalt--SearchableDropdown {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-radius: ${FieldCornerRadius}px;
}
orbalt--SearchableDropdown:hover {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
}
orbalt--SearchableDropdown[focusAtRest="true"] {
    background: ${ControlFillColorDefault};
    border: 2px solid ${SystemAccentColor};
}
orbalt--SearchableDropdown:disabled {
    background: ${ControlFillColorDisabled};
    border: 1px solid ${ControlStrokeColorDisabled};
}
orbalt--SearchableDropdown QToolButton, orbalt--SearchableDropdown QToolButton:hover,
orbalt--SearchableDropdown QToolButton:pressed {
    background: transparent;
    border: none;
    padding: 0px 1px 0px 13px;
}

/* The text box laid over a drop-down's combo box: inert, borderless and transparent,
   except while the searchable drop-down lets the user type a search. */
QLineEdit[styleClass~="dropdownTextBox"] {
    background: transparent;
    border: none;
    color: ${TextFillColorPrimary};
    padding: ${DropdownTextBoxPadding};
}
QLineEdit[styleClass~="dropdownTextBox"]:focus:!read-only {
    background: ${ControlFillColorSecondary};
    border: 2px solid ${SystemAccentColor};
    border-radius: ${FieldCornerRadius}px;
    padding: ${DropdownTextBoxPadding-2};
}
QLineEdit[styleClass~="dropdownTextBox"]:disabled {
    color: ${TextFillColorDisabled};
}

/* Date and time pickers: a framed box holding the entry parts and a chevron button. */
QWidget[styleClass~="regularCalendarDatePicker"], QWidget[styleClass~="regularTimeBoxPicker"] {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    border-radius: ${FieldCornerRadius}px;
    color: ${TextFillColorPrimary};
}
QWidget[styleClass~="regularCalendarDatePicker"] {
    padding: ${DatePickerPadding};
}
QWidget[styleClass~="regularCalendarDatePicker"]:hover, QWidget[styleClass~="regularTimeBoxPicker"]:hover {
    background: ${ControlFillColorSecondary};
    border-color: ${ControlStrokeColorSecondary};
}
QWidget[styleClass~="regularCalendarDatePicker"][focusWithin="true"],
QWidget[styleClass~="regularTimeBoxPicker"][focusWithin="true"] {
    background: ${ControlFillColorSecondary};
    border: 2px solid ${SystemAccentColor};
}
QWidget[styleClass~="regularCalendarDatePicker"]:disabled, QWidget[styleClass~="regularTimeBoxPicker"]:disabled {
    background: ${ControlFillColorDisabled};
    border: 1px solid ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
}
QWidget[styleClass~="regularCalendarDatePicker"] QLineEdit, QWidget[styleClass~="regularTimeBoxPicker"] QLineEdit,
QWidget[styleClass~="regularTimeBoxPicker"] QAbstractSpinBox {
    background: transparent;
    border: none;
    color: ${TextFillColorPrimary};
    padding: 0px;
}
QWidget[styleClass~="regularTimeBoxPicker"] QAbstractSpinBox {
    min-width: ${TimeFieldMinimumWidth}px;
}
QWidget[styleClass~="regularTimeBoxPicker"] QAbstractSpinBox::up-button,
QWidget[styleClass~="regularTimeBoxPicker"] QAbstractSpinBox::down-button {
    width: 0px;
    border: none;
}
QWidget[styleClass~="regularCalendarDatePicker"] QLineEdit:disabled, QWidget[styleClass~="regularTimeBoxPicker"] QLineEdit:disabled,
QWidget[styleClass~="regularTimeBoxPicker"] QAbstractSpinBox:disabled {
    color: ${TextFillColorDisabled};
}
QWidget[styleClass~="regularCalendarDatePicker"] QAbstractButton, QWidget[styleClass~="regularTimeBoxPicker"] QAbstractButton {
    background: transparent;
    border: none;
    min-width: ${PickerDropDownButtonWidth}px;
    max-width: ${PickerDropDownButtonWidth}px;
    padding: 0px;
}

/* A box whose value is refused (InputError): its frame in the error colour, focused or not,
   until the value is corrected. After the focus rules, so it wins over them. */
QLineEdit[styleClass~="regularTextBox"][inputError="true"] {
    border: 1px solid ${SystemControlErrorTextForegroundBrush};
}
QLineEdit[styleClass~="regularTextBox"][inputError="true"]:focus {
    border: 2px solid ${SystemControlErrorTextForegroundBrush};
    padding: ${TextBoxPadding-1};
}
QWidget[styleClass~="regularCalendarDatePicker"][inputError="true"],
QWidget[styleClass~="regularTimeBoxPicker"][inputError="true"],
QComboBox[styleClass~="dropdownComboBox"][inputError="true"] {
    border: 1px solid ${SystemControlErrorTextForegroundBrush};
}
QComboBox[styleClass~="dropdownComboBox"][inputError="true"]:focus,
QComboBox[styleClass~="dropdownComboBox"][inputError="true"]:on {
    border: 2px solid ${SystemControlErrorTextForegroundBrush};
}
QWidget[styleClass~="regularCalendarDatePicker"][inputError="true"][focusWithin="true"],
QWidget[styleClass~="regularTimeBoxPicker"][inputError="true"][focusWithin="true"] {
    border: 2px solid ${SystemControlErrorTextForegroundBrush};
}
orbalt--SearchableDropdown[inputError="true"] {
    border: 1px solid ${SystemControlErrorTextForegroundBrush};
}
orbalt--SearchableDropdown[inputError="true"][focusAtRest="true"] {
    border: 2px solid ${SystemControlErrorTextForegroundBrush};
}
)qss";
}

}  // namespace orbalt
