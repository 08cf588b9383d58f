#pragma once

#include <QMargins>

namespace orbalt {

// The sizes, paddings, radii and timings of the styled controls, in device-independent
// pixels and milliseconds. The style sheet and the painted pieces take their numbers from
// here, and forms that lay out styled controls use the same names.
struct ControlSizes {
    // Text and single-line entry fields.
    static constexpr int ControlContentFontSize = 12;
    static constexpr int DataEntryControlHeight = 24;
    static constexpr int TitleFontSize = 13;
    static constexpr QMargins TextBoxPadding{7, 3, 7, 3};
    static constexpr QMargins ComboBoxPadding{7, 2, 7, 4};
    static constexpr QMargins DropdownTextBoxPadding{7, 2, 7, 5};
    static constexpr int DropdownItemHeight = 26;
    static constexpr QMargins DropdownItemPadding{10, 0, 10, 0};
    static constexpr QMargins LabelPadding{2, 2, 2, 3};

    // Borders and corners.
    static constexpr int BorderWidth = 1;
    // A focused field or button draws its frame 1.5 wide; style sheets draw whole pixels,
    // so the sheet rounds it up and takes the extra pixel off the padding.
    static constexpr double FocusBorderWidth = 1.5;
    static constexpr int ButtonCornerRadius = 5;
    static constexpr int FieldCornerRadius = 3;
    static constexpr int TextBoxButtonCornerRadius = 6;

    // Buttons.
    static constexpr int RegularButtonWidth = 80;
    static constexpr int RegularButtonHeight = 26;
    static constexpr int RegularButtonPadding = 2;
    static constexpr int PresetButtonWidth = 16;
    static constexpr int LayoutButtonWidth = 17;
    static constexpr int LayoutButtonHeight = 12;
    static constexpr int LayoutButtonCornerRadius = 2;
    static constexpr int ToolbarButtonSize = 28;
    static constexpr QMargins ToolbarButtonPadding{3, 2, 3, 2};
    static constexpr int DropDownToolbarButtonWidth = 42;
    static constexpr int DropDownToolbarButtonHeight = 28;
    static constexpr int DropDownGlyphSize = 8;
    static constexpr int DropDownGlyphRightMargin = 4;
    static constexpr int DropDownFlyoutItemHeight = 30;

    // Icons.
    static constexpr int IconSize = 16;
    static constexpr int MenuIconSize = 14;
    static constexpr int ListIconSize = 14;
    static constexpr int ListIconLeftMargin = 8;
    static constexpr int InlineIconSize = 12;
    static constexpr QMargins MenuIconPresenterMargin{0, 0, 10, 0};

    // Lists, grids and menus.
    static constexpr int ListBoxItemHeight = 24;
    static constexpr int ListBoxHeaderHeight = 26;
    static constexpr int ListBoxHeaderBorderWidth = 2;
    static constexpr int DataGridRowHeight = 23;
    static constexpr int EditorDataGridRowHeight = 24;
    static constexpr int DataGridHeaderHeight = 27;
    static constexpr QMargins DataGridHeaderPadding{10, 3, 10, 6};
    static constexpr QMargins EditorCellTextBoxPadding{11, 0, 10, 0};
    // The editors' cells set their text where the column titles set theirs.
    static constexpr QMargins DataGridCellPadding{10, 0, 10, 0};
    static constexpr int MenuItemHeight = 28;
    static constexpr QMargins MenuItemPadding{10, 0, 10, 0};
    static constexpr QMargins ContextMenuItemPadding{15, 5, 0, 5};
    static constexpr int SubmenuChevronWidth = 6;
    static constexpr int SubmenuChevronHeight = 12;

    // Tabs.
    static constexpr int TabItemHeight = 30;
    static constexpr int TabSelectionPipeHeight = 3;

    // Date and time pickers.
    static constexpr QMargins DatePickerPadding{7, 0, 5, 0};
    static constexpr int PickerDropDownButtonWidth = 32;
    static constexpr int CalendarDayButtonSize = 28;
    static constexpr int CalendarHeaderHeight = 32;
    static constexpr int CalendarMinimumWidth = 210;
    static constexpr int TimeFieldMinimumWidth = 20;
    static constexpr int TimeSeparatorWidth = 3;
    static constexpr int TimeSeparatorHeight = 8;
    static constexpr int TimePickerPresenterWidth = 145;
    static constexpr int TimePickerItemHeight = 23;
    static constexpr int TimePickerAcceptRowHeight = 36;
    static constexpr int FlyoutPadding = 5;

    // Other controls.
    static constexpr int ReadOnlyTextBoxHeight = 32;
    static constexpr QMargins ReadOnlyTextBoxPadding{10, 0, 10, 0};
    static constexpr int ThemeSwitchWidth = 36;
    static constexpr int ThemeSwitchHeight = 23;
    static constexpr int StatusIndicatorSize = 18;
    static constexpr int ProgressIndicatorWidth = 165;
    static constexpr int EventFilterControlHeight = 74;

    // Feedback that a style sheet cannot express (see ButtonFeedback, OpacityFader).
    static constexpr double PressScale = 0.95;
    static constexpr double InlinePressScale = 0.93;
    static constexpr int PressTransitionMs = 75;
    static constexpr int FadeTransitionMs = 300;
    static constexpr int ThemeSwitchTransitionMs = 200;
    static constexpr double DisabledButtonOpacity = 0.9;
    static constexpr double DisabledLayoutButtonOpacity = 0.44;
    static constexpr double DisabledPresetButtonOpacity = 0.5;
    static constexpr double DisabledReadOnlyTextBoxOpacity = 0.6;
    static constexpr double SelectionOpacity = 0.6;
};

}  // namespace orbalt
