/*
 * Supplies the part of the style sheet that dresses lists, grids, tabs, menu bars and menus, as
 * one constant text. List, grid and tab rules pick widgets by Qt class plus a word in the
 * styleClass property, so a view without a matching word gets none of them, while the plain
 * QMenuBar and QMenu rules need no such word. Colours and most sizes are ${...} placeholders that
 * are returned unexpanded, so the text is usable as a sheet only once they have been replaced. The
 * colour names are keys of the ThemeColor table: renaming a key there means renaming it here, and
 * the compiler does not check it.
 */
#include "controls/Styles/StyleSheetRules.h"

namespace orbalt {

// Row heights of grids and the header heights are set on the views themselves
// (StyleClassBehaviours): item views take them from their headers, not from the sheet.
std::string_view StyleSheetRules::Views()
{
    // Where rules tie in specificity Qt takes the later one, so :selected must stay after :hover.
    // Menu heights and paddings change together: QMenu::item has 6px above and below, hence
    // MenuItemHeight-12, so a height of 32 gives 20 + 12 = 32; drop-down toolbar entries have 7px
    // twice, hence -14. Unselected tabs keep a transparent bottom border as thick as the accent
    // line, so selecting one does not shift its text. A padding-right must follow the padding
    // shorthand, which would otherwise reset it. Qt does not re-evaluate property selectors when
    // inputError changes; the widget must be repolished.
    return R"qss(
/* The lists of bodies, eclipse types and moon phases, and the timeline's studies. */
QAbstractItemView[styleClass~="listBox"] {
    background: ${ControlFillColorSecondary};
    border: none;
    color: ${TextFillColorPrimary};
    font-size: ${ControlContentFontSize}px;
    padding: 0px;
}
QAbstractItemView[styleClass~="listBox"]:disabled {
    background: ${ControlFillColorDisabled};
    color: ${TextFillColorPrimary};
}
QAbstractItemView[styleClass~="listBox"]::item {
    height: ${ListBoxItemHeight}px;
    padding: 0px;
    color: ${TextFillColorPrimary};
}
QAbstractItemView[styleClass~="listBox"]::item:hover {
    background: ${SubtleFillColor};
}
QAbstractItemView[styleClass~="listBox"]::item:selected, QAbstractItemView[styleClass~="listBox"]::item:selected:hover {
    background: ${SystemAccentColorLight2/60/ControlFillColorSecondary};
    color: ${TextFillColorPrimary};
}
/* The row the keyboard is on, while the list has the focus. */
QAbstractItemView[styleClass~="listBox"]::item:focus {
    border: 1px solid ${SystemAccentColor};
}

/* The grids of numeric lists and of the location and natal-record editors. */
QTableView[styleClass~="dataGrid"], QTableView[styleClass~="editorDataGrid"] {
    background: ${ControlFillColorSecondary};
    border: 1px solid ${ControlStrokeColorSecondary};
    color: ${TextFillColorPrimary};
    font-size: ${ControlContentFontSize}px;
    gridline-color: ${ControlStrokeColorDefault};
}
/* A grid with the keyboard focus: its frame and the cell the keyboard is on. */
QTableView[styleClass~="dataGrid"]:focus, QTableView[styleClass~="editorDataGrid"]:focus {
    border-color: ${SystemAccentColor};
}
QTableView[styleClass~="dataGrid"]::item:focus, QTableView[styleClass~="editorDataGrid"]::item:focus {
    border: 1px solid ${SystemAccentColor};
}
QTableView[styleClass~="dataGrid"]:disabled {
    background: ${ControlFillColorDisabled};
    color: ${TextFillColorDisabled};
}
QTableView[styleClass~="editorDataGrid"]:disabled {
    background: ${ControlFillColorDisabled};
    border-color: ${ControlStrokeColorDisabled};
    color: ${TextFillColorDisabled};
}
QTableView[styleClass~="dataGrid"]::item, QTableView[styleClass~="editorDataGrid"]::item {
    padding: 0px;
}
QTableView[styleClass~="dataGrid"]::item:hover {
    background: ${SubtleFillColor};
}
QTableView[styleClass~="dataGrid"]::item:selected, QTableView[styleClass~="dataGrid"]::item:selected:hover,
QTableView[styleClass~="editorDataGrid"]::item:selected {
    background: ${SystemAccentColorLight2/60/ControlFillColorSecondary};
    color: ${TextFillColorPrimary};
}
QTableView[styleClass~="dataGrid"] QHeaderView::section, QTableView[styleClass~="editorDataGrid"] QHeaderView::section {
    background: ${SystemChromeMediumColor};
    border: none;
    border-right: 1px solid ${ControlStrokeColorDefault};
    border-bottom: 1px solid ${ControlStrokeColorDefault};
    color: ${TextFillColorPrimary};
    font-size: ${ControlContentFontSize}px;
    font-weight: 400;
    padding: ${DataGridHeaderPadding};
}
QTableView[styleClass~="dataGrid"] QHeaderView, QTableView[styleClass~="editorDataGrid"] QHeaderView {
    background: ${SystemChromeMediumColor};
}
QTableView[styleClass~="dataGrid"] QTableCornerButton::section,
QTableView[styleClass~="editorDataGrid"] QTableCornerButton::section {
    background: ${SystemChromeMediumColor};
    border: none;
}
QTableView[styleClass~="editorDataGrid"] QLineEdit {
    background: ${ControlFillColorDefault};
    border: none;
    color: ${TextFillColorPrimary};
    margin: 0px;
    padding: ${EditorCellTextBoxPadding};
}
QTableView[styleClass~="editorDataGrid"] QLineEdit:focus, QTableView[styleClass~="editorDataGrid"] QLineEdit:hover {
    background: ${SystemChromeAltLowColor};
}
QTableView[styleClass~="editorDataGrid"] QLineEdit[inputError="true"] {
    border: 1px solid ${SystemControlErrorTextForegroundBrush};
}

/* Tabs: flat headers, the selected one marked by an accent line under it. */
QTabWidget[styleClass~="regularTabControl"]::pane {
    background: transparent;
    border: none;
    margin: 0px;
    padding: 0px;
}
QTabWidget[styleClass~="regularTabControl"] > QTabBar::tab, QTabBar[styleClass~="regularTabItem"]::tab {
    background: transparent;
    border: none;
    border-bottom: ${TabSelectionPipeHeight}px solid transparent;
    color: ${TextFillColorPrimary};
    font-size: ${TitleFontSize}px;
    height: ${TabItemHeight-3}px;
    margin: 0px;
    padding: 0px 12px;
}
QTabWidget[styleClass~="regularTabControl"] > QTabBar::tab:selected, QTabBar[styleClass~="regularTabItem"]::tab:selected {
    border-bottom: ${TabSelectionPipeHeight}px solid ${SystemAccentColor};
}
QTabWidget[styleClass~="regularTabControl"] > QTabBar::tab:selected:focus, QTabBar[styleClass~="regularTabItem"]::tab:selected:focus {
    background: ${SubtleFillColorSecondary};
    font-weight: 500;
}
QTabWidget[styleClass~="regularTabControl"] > QTabBar::tab:disabled, QTabBar[styleClass~="regularTabItem"]::tab:disabled {
    color: ${TextFillColorPrimary};
}

/* Menu bars: the main window's on the window background, a dialog's on the dialog's. */
QMenuBar {
    background: ${SolidBackgroundFillColorBase};
    color: ${TextFillColorPrimary};
}
QMenuBar[styleClass~="dialogMenuItem"] {
    background: ${SolidBackgroundFillColorSecondary};
}
QMenuBar::item {
    background: transparent;
    border-radius: ${FieldCornerRadius}px;
    color: ${TextFillColorPrimary};
    padding: 6px 10px 7px 10px;
}
QMenuBar::item:selected, QMenuBar::item:pressed {
    background: ${ControlFillColorSecondary};
}
QMenuBar::item:disabled {
    color: ${TextFillColorDisabled};
}
/* A dialog's menu bar is 24 high: its entries keep their side padding only, so that they fit
   in the bar instead of going behind its overflow button. */
QMenuBar[styleClass~="dialogMenuItem"]::item {
    padding: 0px 10px;
}

/* Drop-down, flyout and context menus. */
QMenu {
    background: ${MenuFlyoutPresenterBackground};
    border: 1px solid ${MenuFlyoutPresenterBorderBrush};
    color: ${TextFillColorPrimary};
    padding: 4px 0px;
}
QMenu::item {
    background: transparent;
    color: ${TextFillColorPrimary};
    min-height: ${MenuItemHeight-12}px;
    padding: 6px 24px 6px 10px;
}
QMenu[styleClass~="contextMenuItem"]::item {
    padding: ${ContextMenuItemPadding};
    padding-right: 24px;
}
QAbstractButton[styleClass~="dropDownToolbarButton"] QMenu::item {
    min-height: ${DropDownFlyoutItemHeight-14}px;
    padding: 7px 24px 7px 8px;
}
QMenu::item:selected {
    background: ${ControlFillColorSecondary};
    color: ${TextFillColorPrimary};
}
QMenu::item:disabled {
    background: transparent;
    color: ${TextFillColorDisabled/70};
}
QMenu::icon {
    padding-left: 8px;
}
QMenu::separator {
    background: ${ControlStrokeColorDefault};
    height: 1px;
    margin: 4px 8px;
}
QMenu::right-arrow {
    width: ${SubmenuChevronWidth}px;
    height: ${SubmenuChevronHeight}px;
    padding-right: 8px;
}
)qss";
}

}  // namespace orbalt
