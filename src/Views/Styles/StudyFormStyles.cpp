/*
 * Supplies the style sheet text for the study forms' boxes, labels, lists and grids. Each function
 * returns a view of a string literal, which lives as long as the program, so ThemedStyleSheet can
 * keep the view and expand it again for another theme. The ${...} tokens are still raw here; the
 * sheet can be set on a widget only after StyleSheet::Expand has replaced them. Rules pick their
 * widgets mostly by a word in the styleClass property, and where two rules of equal weight match,
 * the later one wins, so the order of the states inside a sheet matters.
 */
#include "Views/Styles/StudyFormStyles.h"

namespace orbalt {

// A focused frame is 1.5 wide in the design; sheets draw whole pixels, so it is 2 wide and
// the padding gives the extra pixel back.

std::string_view StudyFormStyles::DateDisplayTextBox()
{
    // In Qt's box model min-height and max-height measure the content without frame or padding,
    // hence the 2 taken off: for a control height of 24, the content is 22 and the two 1 pixel
    // frame lines bring the box back to 24. The focus rule repeats the resting look and stands
    // after hover, so a focused box does not change under the mouse.
    return R"qss(
QLineEdit[styleClass~="dateDisplay"] {
    min-height: ${DataEntryControlHeight-2}px;
    max-height: ${DataEntryControlHeight-2}px;
    color: ${TextFillColorPrimary};
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    padding: 0px 7px 0px 7px;
}
QLineEdit[styleClass~="dateDisplay"]:hover {
    background: ${ControlFillColorSecondary};
    border: 1px solid ${ControlStrokeColorSecondary};
}
QLineEdit[styleClass~="dateDisplay"]:focus {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
}
QLineEdit[styleClass~="dateDisplay"]:disabled {
    background: ${ControlFillColorDisabled};
    border: 1px solid ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
}
)qss";
}

// The frame and the padding add up to the same inset in every state: 1 + 4 = 5 above and 1 + 6 = 7
// at the left normally, 2 + 3 = 5 and 2 + 5 = 7 with the focus. Changing one number without its
// partner makes the text jump when the box gains the focus.
std::string_view StudyFormStyles::FilterScriptTextBox()
{
    // Hover and focus weigh the same, so focus must stay after hover for the accent frame to
    // remain while the mouse is over the focused editor.
    return R"qss(
QPlainTextEdit[styleClass~="filterScriptTextBox"] {
    padding: 4px 6px 4px 6px;
    background: ${ControlFillColorDefault};
    color: ${TextFillColorPrimary};
    border: 1px solid ${ControlStrokeColorDefault};
    selection-background-color: ${SystemAccentColorLight2};
    selection-color: ${TextFillColorPrimary};
}
QPlainTextEdit[styleClass~="filterScriptTextBox"]:hover {
    background: ${ControlFillColorSecondary};
    border: 1px solid ${ControlStrokeColorSecondary};
}
QPlainTextEdit[styleClass~="filterScriptTextBox"]:focus {
    background: ${ControlFillColorSecondary};
    border: 2px solid ${SystemAccentColor};
    padding: 3px 5px 3px 5px;
}
QPlainTextEdit[styleClass~="filterScriptTextBox"]:disabled {
    color: ${TextFillColorDisabled};
    background: ${ControlFillColorDisabled};
    border: 1px solid ${ControlStrokeColorDisabled};
}
)qss";
}

std::string_view StudyFormStyles::CalcResultTextBox()
{
    // The 3 pixels of bottom padding lift the bottom-aligned text off the frame. A qproperty- line
    // writes the widget's real alignment property when the style polishes it, so it replaces an
    // alignment set in code before that and belongs in the base rule, not in a state such as
    // hover.
    return R"qss(
QLineEdit[styleClass~="calcResult"] {
    min-height: ${DataEntryControlHeight-2}px;
    max-height: ${DataEntryControlHeight-2}px;
    color: ${TextFillColorPrimary};
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
    padding: 0px 0px 3px 7px;
    qproperty-alignment: 'AlignLeft | AlignBottom';
}
QLineEdit[styleClass~="calcResult"]:hover, QLineEdit[styleClass~="calcResult"]:focus {
    background: ${ControlFillColorDefault};
    border: 1px solid ${ControlStrokeColorDefault};
}
QLineEdit[styleClass~="calcResult"]:disabled {
    background: ${ControlFillColorDisabled};
    border: 1px solid ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
}
)qss";
}

std::string_view StudyFormStyles::EventStats()
{
    // Both rules match a label whose statsPart is "label": it takes its colours from the first and
    // only adds padding from the second. Qt reads such properties when it polishes the widget, so
    // a statsPart changed later shows only after the widget is polished again.
    return R"qss(
QLabel[styleClass~="eventStats"] {
    color: ${TextFillColorPrimary};
    background: transparent;
}
QLabel[styleClass~="eventStats"][statsPart="label"] {
    padding: 4px 3px 6px 5px;
}
)qss";
}

// The outer line belongs to the frame around the list, found by its object name, while the list
// view itself has no border; giving the view one would draw a double line.
std::string_view StudyFormStyles::StudiesListBox()
{
    // A selected row also matches the hover rule, so the selected state is named with and without
    // hover to keep its colour under the mouse. The focus rule sets only a border and leaves the
    // selection's background as it is. When the list is disabled only its background changes, and
    // the text keeps its normal colour. Header and rows are both 26 pixels high.
    return R"qss(
/* The studies list's own frame only: the forms the window shows keep the application's
   frames of their lists (focused, required, refused). */
QFrame#StudiesListBorder {
    border: 1px solid ${ControlStrokeColorSecondary};
}
QFrame#StudiesListHeaderBorder {
    border: none;
    border-bottom: 2px solid ${ControlStrokeColorDefault};
}
QListView[styleClass~="studiesListBox"] {
    background: ${ControlFillColorSecondary};
    color: ${TextFillColorPrimary};
    font-size: ${ControlContentFontSize}px;
    border: none;
    padding: 0px;
}
QListView[styleClass~="studiesListBox"]:disabled {
    background: ${ControlFillColorDisabled};
    color: ${TextFillColorPrimary};
}
QListView[styleClass~="studiesListBox"]::item {
    height: 26px;
    padding: 0px;
    color: ${TextFillColorPrimary};
}
QListView[styleClass~="studiesListBox"]::item:hover {
    background: ${SubtleFillColor};
}
QListView[styleClass~="studiesListBox"]::item:selected, QListView[styleClass~="studiesListBox"]::item:selected:hover {
    background: ${SystemAccentColorLight2/60/ControlFillColorSecondary};
    color: ${TextFillColorPrimary};
    font-weight: 500;
}
/* The row the keyboard is on, while the list has the focus. */
QListView[styleClass~="studiesListBox"]::item:focus {
    border: 1px solid ${SystemAccentColor};
}
QWidget[styleClass~="studiesListBoxHeader"] {
    background: ${SystemChromeMediumColor};
    min-height: 26px;
    max-height: 26px;
}
QWidget[styleClass~="studiesListBoxHeader"] QLabel, QWidget[styleClass~="studiesListBoxHeader"]:disabled QLabel {
    color: ${TextFillColorPrimary};
    font-size: ${ControlContentFontSize}px;
    font-weight: 400;
    padding: 0px;
}
)qss";
}

// The plain and the alternate background are the same colour, so rows look alike even in a view
// with alternating colours on. Focus changes only the frame's colour, not its width, so the cells
// do not shift. The focused cell keeps its border although a later item rule says none, because
// the extra focus state makes its selector the more specific one.
std::string_view StudyFormStyles::EventsDataGrid()
{
    // Cell frames are the grid's lines (a right line per cell, a line under each row),
    // drawn once per row rather than once per cell.
    return R"qss(
QTableView[styleClass~="eventsDataGrid"] {
    background: ${ControlFillColorSecondary};
    alternate-background-color: ${ControlFillColorSecondary};
    color: ${TextFillColorPrimary};
    border: 1px solid ${ControlStrokeColorSecondary};
    gridline-color: ${ControlStrokeColorDefault};
    font-size: ${ControlContentFontSize}px;
    selection-background-color: ${SystemAccentColorLight2/60/ControlFillColorSecondary};
    selection-color: ${TextFillColorPrimary};
}
/* The grid with the keyboard focus: its frame, and the cell the keyboard is on. */
QTableView[styleClass~="eventsDataGrid"]:focus {
    border-color: ${SystemAccentColor};
}
QTableView[styleClass~="eventsDataGrid"]::item:focus {
    border: 1px solid ${SystemAccentColor};
}
QTableView[styleClass~="eventsDataGrid"]:disabled {
    background: ${ControlFillColorDisabled};
    color: ${TextFillColorDisabled};
}
QTableView[styleClass~="eventsDataGrid"]::item {
    padding: 0px 4px 0px 4px;
    border: none;
}
QTableView[styleClass~="eventsDataGrid"]::item:selected {
    background: ${SystemAccentColorLight2/60/ControlFillColorSecondary};
    color: ${TextFillColorPrimary};
}
QTableView[styleClass~="eventsDataGrid"] QHeaderView {
    background: ${SystemChromeMediumColor};
    border: none;
}
QTableView[styleClass~="eventsDataGrid"] QHeaderView::section {
    background: ${SystemChromeMediumColor};
    color: ${TextFillColorPrimary};
    font-size: ${ControlContentFontSize}px;
    font-weight: 400;
    border: none;
    border-right: 1px solid ${ControlStrokeColorDefault};
    border-bottom: 1px solid ${ControlStrokeColorDefault};
    padding: 5px 10px 5px 10px;
}
QTableView[styleClass~="eventsDataGrid"] QTableCornerButton::section {
    background: ${SystemChromeMediumColor};
    border: none;
}
)qss";
}

std::string_view StudyFormStyles::NumericDataGrid()
{
    // The three frame rules for a needed, a focused and a refused grid weigh the same, so their
    // order is their rank: focus covers the needed frame, and an error covers both. An editor with
    // an error gains a 1 pixel border and gives up 1 pixel of padding on each side (1 + 8 = 9 and
    // 1 + 4 = 5), so its text stays in place.
    return R"qss(
QTableView[styleClass~="numericDataGrid"] {
    gridline-color: ${ControlStrokeColorDefault};
}
QTableView[styleClass~="numericDataGrid"]::item {
    padding: 0px 20px 0px 10px;
    border-bottom: 1px solid ${ControlStrokeColorDefault};
}
/* An angle list its form needs before it can run, with no angle yet. */
QTableView[styleClass~="numericDataGrid"][inputNeeded="true"] {
    border: 1px solid ${RequiredInputBorderBrush};
}
QTableView[styleClass~="numericDataGrid"]:focus {
    border: 1px solid ${SystemAccentColor};
}
QTableView[styleClass~="numericDataGrid"][inputError="true"] {
    border: 1px solid ${SystemControlErrorTextForegroundBrush};
}
QTableView[styleClass~="numericDataGrid"]::item:focus {
    border: 1px solid ${SystemAccentColor};
}
QTableView[styleClass~="numericDataGrid"] QLineEdit {
    background: ${ControlFillColorDefault};
    color: ${TextFillColorPrimary};
    border: none;
    margin: 0px;
    padding: 0px 5px 0px 9px;
}
QTableView[styleClass~="numericDataGrid"] QLineEdit:focus, QTableView[styleClass~="numericDataGrid"] QLineEdit:hover {
    background: ${SystemChromeAltLowColor};
    color: ${TextFillColorPrimary};
}
QTableView[styleClass~="numericDataGrid"] QLineEdit[inputError="true"] {
    border: 1px solid ${SystemControlErrorTextForegroundBrush};
    padding: 0px 4px 0px 8px;
}
QTableView[styleClass~="numericDataGrid"] QHeaderView::section {
    background: ${SystemChromeMediumColor};
    color: ${TextFillColorPrimary};
    font-size: ${ControlContentFontSize}px;
    font-weight: 400;
    /* Left-aligned with no sort mark, the title needs no room on its right: a long one
       ("Transiting Aspects") then shows whole beside the scrollbar in a narrow form. */
    padding: 0px 2px 0px 10px;
}
)qss";
}

}  // namespace orbalt
