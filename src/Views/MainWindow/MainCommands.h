#pragma once

// How to use
// ----------
// The main window's menus and toolbar as tables: every entry names the command it runs, found
// afresh in the main view model (and through it in the open workspace) each time the window
// binds, so a new or opened workspace brings its own commands:
//
//     for (const MainMenuEntry& entry : MainCommands::FileMenu())
//         CommandBinding::Bind(action, entry.Command(mainViewModel));
//
// Headers carry Qt's access-key mark ("&File", "S&ave As"). A study entry's command is the
// workspace's NewStudyCmd of its command name ("NewLunarPhasesStudyCmd").

#include <span>
#include <string_view>

#include <QAction>
#include <QString>

#include "controls/Styles/GlyphClass.h"

namespace orbalt {

class ICommand;
class MainViewModel;

using CommandLookup = ICommand* (*)(const MainViewModel& mainViewModel);

// One entry of the File, Edit, View or Help menu, or a separator (no header).
struct MainMenuEntry {
    std::string_view Header;
    std::string_view IconKey;
    GlyphClass Glyph = GlyphClass::None;
    CommandLookup Command = nullptr;
    // "Open", "Save", "Save As" and "Exit" are set a little smaller than the rest.
    bool Small = false;
    // Where a platform with an application menu (macOS) puts the entry: About, Preferences and
    // Quit go to that menu; every other entry stays where it stands, whatever its text.
    QAction::MenuRole Role = QAction::NoRole;
    bool IsSeparator() const { return Header.empty(); }
};

// One study kind in a menu or a toolbar drop-down (a drop-down shows its kinds' menu entries).
struct StudyMenuEntry {
    std::string_view Header;  // with its access key (a drop-down shows it without)
    std::string_view Stem;    // "LunarPhases": the command "NewLunarPhasesStudyCmd", the icon "LunarPhasesStudyGeometry"
    GlyphClass Glyph = GlyphClass::Type3;

    QString CommandName() const;
    QString IconKey() const;
};

// A group of study entries: a submenu of "Mundane Studies", a whole top-level menu ("Transit
// Studies", "Other Studies") or a toolbar drop-down.
struct StudyGroup {
    std::string_view Header;  // the submenu's header, or the drop-down's object name
    std::span<const StudyMenuEntry> Entries;
};

struct StudyMenu {
    std::string_view Header;
    // Mundane Studies: nine submenus; the others: one group whose entries stand in the menu itself.
    std::span<const StudyGroup> Groups;
    bool Flat = false;
};

// A plain toolbar button.
struct ToolbarButtonEntry {
    std::string_view Name;
    std::string_view IconKey;
    GlyphClass Glyph = GlyphClass::None;
    CommandLookup Command = nullptr;
    // The tooltip: the menu's text for the same command.
    std::string_view ToolTip;
    // The gap before it (3 within a group, 9 between groups).
    int LeftMargin = 3;
};

// The toolbar from left to right: buttons, the ten drop-downs, then more buttons.
struct ToolbarLayout {
    std::span<const ToolbarButtonEntry> Leading;
    std::span<const StudyGroup> DropDowns;
    std::span<const ToolbarButtonEntry> Trailing;
};

class MainCommands {
public:
    MainCommands() = delete;

    static std::span<const MainMenuEntry> FileMenu();   // the recent-files submenu goes before the separator
    static std::span<const MainMenuEntry> EditMenu();
    static std::span<const MainMenuEntry> ViewMenu();
    static std::span<const MainMenuEntry> HelpMenu();
    static std::span<const StudyMenu> StudyMenus();      // Mundane, Transit, Other
    static ToolbarLayout Toolbar();
    // The drop-downs' tooltips, in drop-down order.
    static std::span<const std::string_view> DropDownToolTips();

    // The menu entry of a study kind, or null for a kind no menu lists.
    static const StudyMenuEntry* MenuEntry(std::string_view stem);
    // The workspace's command of a study entry, or null without a workspace.
    static ICommand* StudyCommand(const MainViewModel& mainViewModel, const StudyMenuEntry& entry);
    // The header without its access-key mark ("S&ave As" gives "Save As").
    static QString PlainText(std::string_view header);
};

}  // namespace orbalt
