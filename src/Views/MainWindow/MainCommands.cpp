/*
 * Holds the contents of the menus and toolbar as constant tables and turns an entry into the
 * command it runs. Plain entries carry a function that asks the main view model for a command;
 * study entries carry only a stem, from which StudyKind gives the command name and icon. The
 * toolbar's drop-downs list stems too, and Toolbar resolves them through MenuEntry, so headers and
 * glyphs are written once, in the menu tables. Commands are looked up at each call and nothing is
 * cached, so a lookup follows whichever workspace is open at that moment.
 */
#include "Views/MainWindow/MainCommands.h"

#include <vector>

#include "models/StudyKind.h"

#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "workspace/MainViewModel.h"

namespace orbalt {
namespace {

using G = GlyphClass;

// Plain functions rather than lambdas or member pointers in the tables: each matches
// CommandLookup, so its address can stand in a constexpr entry. They read from the main view model
// itself and therefore need no workspace.
ICommand* NewWorkspace(const MainViewModel& m) { return m.NewWorkspaceCmd(); }
ICommand* OpenWorkspace(const MainViewModel& m) { return m.OpenWorkspaceCmd(); }
ICommand* SaveWorkspace(const MainViewModel& m) { return m.SaveWorkspaceCmd(); }
ICommand* SaveWorkspaceAs(const MainViewModel& m) { return m.SaveWorkspaceAsCmd(); }
ICommand* OpenDateCalculator(const MainViewModel& m) { return m.OpenDateCalculatorCmd(); }
ICommand* ExitApplication(const MainViewModel& m) { return m.ExitApplicationCmd(); }
ICommand* OpenLocationsEditor(const MainViewModel& m) { return m.OpenLocationsEditorCmd(); }
ICommand* OpenNatalRecordsEditor(const MainViewModel& m) { return m.OpenNatalRecordsEditorCmd(); }
ICommand* OpenDefaultSettingsEditor(const MainViewModel& m) { return m.OpenDefaultSettingsEditorCmd(); }
ICommand* ToggleTheme(const MainViewModel& m) { return m.ToggleThemeCmd(); }
ICommand* OpenAboutDialog(const MainViewModel& m) { return m.OpenAboutDialogCmd(); }
ICommand* OpenDocumentation(const MainViewModel& m) { return m.OpenDocumentationCmd(); }
// The study commands belong to the open workspace. Without one the lookup gives null, and the
// caller must look again once a workspace is there, since the null does not turn into a command by
// itself.
ICommand* CopyStudy(const MainViewModel& m)
{
    return m.WorkspaceViewModel() ? m.WorkspaceViewModel()->CopyStudyCmd() : nullptr;
}
ICommand* DeleteStudy(const MainViewModel& m)
{
    return m.WorkspaceViewModel() ? m.WorkspaceViewModel()->DeleteStudyCmd() : nullptr;
}
// The Timeline button is a plain button with a lookup function, not a study entry with a stem. It
// asks for the workspace's command by the kind's command name, as StudyCommand does for the study
// entries.
ICommand* NewTimelineStudy(const MainViewModel& m)
{
    return m.WorkspaceViewModel()
               ? m.WorkspaceViewModel()->NewStudyCmd(QString::fromStdString(StudyKind::Timeline().CommandName()))
               : nullptr;
}

// The recent-files submenu stands between "Date Calculator" and the separator before "Exit".
constexpr MainMenuEntry kFileMenu[] = {
    {"&New", "NewItemGeometry", G::Type8, NewWorkspace},
    {"&Open", "OpenFolderGeometry", G::Type8, OpenWorkspace, true},
    {"&Save", "SaveGeometry", G::Type8, SaveWorkspace, true},
    {"S&ave As", "SaveAsGeometry", G::Type8, SaveWorkspaceAs, true},
    {"&Date Calculator", "CalculatorGeometry", G::Type1, OpenDateCalculator},
    {},
    {"E&xit", "ExitApplicationGeometry", G::Type8, ExitApplication, true, QAction::QuitRole},
};

// The empty entry is the separator: its header is empty, which is what IsSeparator tests. Its
// Command is null, so a reader of the table must test for a separator before calling it.
constexpr MainMenuEntry kEditMenu[] = {
    {"&Copy Study", "CopyItemGeometry", G::Type8, CopyStudy},
    {"&Delete Study", "TrashGeometry", G::Type7, DeleteStudy},
    {},
    {"&Locations", "LocationGeometry", G::Type2, OpenLocationsEditor},
    {"&Natal Records", "BirthGeometry", G::Type2, OpenNatalRecordsEditor},
    {"D&efault Settings", "WrenchGeometry", G::Type8, OpenDefaultSettingsEditor, false, QAction::PreferencesRole},
};

constexpr MainMenuEntry kViewMenu[] = {
    {"&Toggle Theme", "ToggleGeometry", G::Type8, ToggleTheme},
};

// The roles matter on macOS, where the About entry moves to the application menu. Documentation
// keeps the default NoRole and stays in Help.
constexpr MainMenuEntry kHelpMenu[] = {
    {"&About Dialog", "InformationDialogGeometry", G::Type8, OpenAboutDialog, false, QAction::AboutRole},
    {"&Documentation", "QuestionGeometry", G::Type8, OpenDocumentation},
};

// The menus' study entries.
constexpr StudyMenuEntry kAspects[] = {
    {"&Mundane Aspects", "MundaneAspects"}, {"&Aspect Hotspots", "AspectHotspots"}, {"&Lunar Phases", "LunarPhases"}};
constexpr StudyMenuEntry kAspectPatterns[] = {
    {"&Grand Trines", "GrandTrines"}, {"&Stelliums", "Stelliums"}, {"&T-Squares", "TSquares"}, {"&Yods", "Yods"}};
constexpr StudyMenuEntry kParallels[] = {{"&Mundane Parallels", "MundaneParallels"},
                                     {"&Balanced Parallels", "BalancedParallels"},
                                     {"M&idpoint Parallels", "MidpointParallels"}};
constexpr StudyMenuEntry kStations[] = {{"&Mundane Stations", "MundaneStations"},
                                    {"&Retrograde Cycles", "RetrogradeCycles"},
                                    {"&Station Hotspots", "StationHotspots"}};
constexpr StudyMenuEntry kPlanetaryCycles[] = {{"&Inferior Planetary Cycles", "InferiorPlanetaryCycles"},
                                           {"&Superior Planetary Cycles", "SuperiorPlanetaryCycles"}};
constexpr StudyMenuEntry kCriticalDegrees[] = {{"&Hotspot Transits", "HotspotTransits"},
                                           {"&Sign Ingresses", "SignIngresses"}};
constexpr StudyMenuEntry kDeclination[] = {{"&Nodal Transits", "NodalTransits"},
                                       {"&Latitude Extrema", "LatitudeExtrema"},
                                       {"&Solar Limit Transits", "SolarLimitTransits"},
                                       {"&Heliacal Phenomenon", "HeliacalPhenomenon"}};
constexpr StudyMenuEntry kLongitudinal[] = {
    {"&Speed Extrema", "SpeedExtrema"}, {"&Maximum Elongations", "MaximumElongations"}, {"M&undane Arcs", "MundaneArcs"}};
constexpr StudyMenuEntry kEclipses[] = {{"&Solar Eclipses", "SolarEclipses"},
                                    {"S&olar Eclipse Hotspots", "SolarEclipseHotspots"},
                                    {"&Lunar Eclipses", "LunarEclipses"},
                                    {"L&unar Eclipse Hotspots", "LunarEclipseHotspots"}};
// Access keys must differ within one menu, and these fourteen entries use fourteen letters:
// "T-S&quare" takes Q because T and S already belong to the first and fifth entries. A new entry
// needs a letter still free. The glyph given here also shows in the toolbar's drop-downs, which
// copy these entries.
constexpr StudyMenuEntry kTransits[] = {
    {"&Transiting Aspects", "TransitingAspects", G::Type4},
    {"&Aspect Activations", "AspectActivations", G::Type4},
    {"&Conjunction Activations", "ConjunctionActivations", G::Type4},
    {"&Grand Trine Activations", "GrandTrineActivations", G::Type4},
    {"&Stellium Activations", "StelliumActivations", G::Type4},
    {"T-S&quare Activations", "TSquareActivations", G::Type4},
    {"&Yod Activations", "YodActivations", G::Type4},
    {"T&ransiting Parallels", "TransitingParallels", G::Type4},
    {"&Parallel Activations", "ParallelActivations", G::Type4},
    {"Tra&nsiting Midpoint Parallels", "TransitingMidpointParallels", G::Type4},
    {"Station Acti&vations", "StationActivations", G::Type4},
    {"&House Ingresses", "HouseIngresses", G::Type4},
    {"S&olar Eclipse Activations", "SolarEclipseActivations", G::Type4},
    {"&Lunar Eclipse Activations", "LunarEclipseActivations", G::Type4},
};
constexpr StudyMenuEntry kOther[] = {{"&Timeline Study", "Timeline", G::Type5}};

// Each group becomes a submenu whose icon is that of its first entry, so a group must not be empty
// and reordering its entries can change the submenu's icon.
constexpr StudyGroup kMundaneGroups[] = {
    {"&Aspects", kAspects},
    {"Aspec&t Patterns", kAspectPatterns},
    {"&Parallels", kParallels},
    {"&Stations", kStations},
    {"P&lanetary Cycles", kPlanetaryCycles},
    {"C&ritical Degree Transits", kCriticalDegrees},
    {"De&clination Studies", kDeclination},
    {"Lon&gitudinal Studies", kLongitudinal},
    {"&Eclipses", kEclipses},
};
// The group header is empty because a flat menu puts the entries straight into the top-level menu
// and never shows the group's name.
constexpr StudyGroup kTransitGroups[] = {{"", kTransits}};
constexpr StudyGroup kOtherGroups[] = {{"", kOther}};

// This table is both what the window builds its study menus from and what MenuEntry searches. A
// kind that is missing here is therefore also dropped from a toolbar drop-down that names it. The
// spans point into the tables above, which live as long as the program.
constexpr StudyMenu kStudyMenus[] = {
    {"&Mundane Studies", kMundaneGroups},
    {"&Transit Studies", kTransitGroups, true},
    {"&Other Studies", kOtherGroups, true},
};

// The drop-downs group the kinds by phenomenon, each natal kind beside its mundane kin; an
// entry shows its menu entry's header (without the access key) and glyph.
constexpr std::string_view kAspectDrop[] = {"MundaneAspects", "AspectHotspots", "LunarPhases", "TransitingAspects", "AspectActivations", "ConjunctionActivations"};
constexpr std::string_view kPatternDrop[] = {"GrandTrines", "GrandTrineActivations", "Stelliums", "StelliumActivations", "TSquares", "TSquareActivations", "Yods", "YodActivations"};
constexpr std::string_view kParallelDrop[] = {"MundaneParallels", "BalancedParallels", "TransitingParallels", "ParallelActivations", "MidpointParallels", "TransitingMidpointParallels"};
constexpr std::string_view kStationDrop[] = {"MundaneStations", "RetrogradeCycles", "StationHotspots", "StationActivations"};
constexpr std::string_view kCycleDrop[] = {"InferiorPlanetaryCycles", "SuperiorPlanetaryCycles"};
constexpr std::string_view kIngressDrop[] = {"HotspotTransits", "SignIngresses", "HouseIngresses"};
constexpr std::string_view kDeclinationDrop[] = {"NodalTransits", "SolarLimitTransits", "HeliacalPhenomenon", "LatitudeExtrema"};
constexpr std::string_view kArcDrop[] = {"SpeedExtrema", "MaximumElongations", "MundaneArcs"};
constexpr std::string_view kSolarEclipseDrop[] = {"SolarEclipses", "SolarEclipseHotspots", "SolarEclipseActivations"};
constexpr std::string_view kLunarEclipseDrop[] = {"LunarEclipses", "LunarEclipseHotspots", "LunarEclipseActivations"};

// A drop-down before its stems are resolved: Name becomes the button's object name, and Stems are
// looked up in the menu tables by Toolbar.
struct DropDown {
    std::string_view Name;
    std::span<const std::string_view> Stems;
};

// Together the ten drop-downs hold the 28 mundane and 14 transit kinds of the menus, 42 in all;
// Timeline has a button of its own instead. The order here is the order on the toolbar, and
// kDropDownToolTips must keep to it.
constexpr DropDown kDropDowns[] = {
    {"AspectStudiesDropDownButton", kAspectDrop},
    {"AspectPatternsDropDownButton", kPatternDrop},
    {"ParallelStudiesDropDownButton", kParallelDrop},
    {"StationStudiesDropDownButton", kStationDrop},
    {"PlanetaryCycleStudiesDropDownButton", kCycleDrop},
    {"IngressStudiesDropDownButton", kIngressDrop},
    {"DeclinationStudiesDropDownButton", kDeclinationDrop},
    {"ArcStudiesDropDownButton", kArcDrop},
    {"SolarEclipseStudiesDropDownButton", kSolarEclipseDrop},
    {"LunarEclipseStudiesDropDownButton", kLunarEclipseDrop},
};

// Matched to kDropDowns by position alone: the fourth text, "Station Studies", belongs to the
// fourth drop-down. Adding, removing or moving a drop-down needs the same change here, because the
// window indexes this table with the drop-down's index.
constexpr std::string_view kDropDownToolTips[] = {
    "Aspect Studies",  "Aspect Pattern Studies",      "Parallel Studies",     "Station Studies",
    "Planetary Cycle Studies", "Critical Degree Transits", "Declination Studies", "Longitudinal Studies",
    "Solar Eclipse Studies", "Lunar Eclipse Studies"};

constexpr ToolbarButtonEntry kLeading[] = {
    {"NewWorkspaceButton", "NewItemGeometry", G::Type8, NewWorkspace, "New", 1},
    {"OpenWorkspaceButton", "OpenFolderGeometry", G::Type8, OpenWorkspace, "Open"},
    {"SaveWorkspaceButton", "SaveGeometry", G::Type8, SaveWorkspace, "Save"},
};

// A margin of 9 opens a new group and the default 3 continues it, so these seven buttons stand as
// Timeline, then Copy and Delete, then the four editors and tools.
constexpr ToolbarButtonEntry kTrailing[] = {
    {"NewTimelineStudyButton", "TimelineStudyGeometry", G::Type5, NewTimelineStudy, "Timeline Study", 9},
    {"CopyStudyButton", "CopyItemGeometry", G::Type8, CopyStudy, "Copy Study", 9},
    {"DeleteStudyButton", "TrashGeometry", G::Type7, DeleteStudy, "Delete Study"},
    {"OpenLocationsEditorButton", "LocationGeometry", G::Type2, OpenLocationsEditor, "Locations", 9},
    {"OpenNatalRecordsEditorButton", "BirthGeometry", G::Type2, OpenNatalRecordsEditor, "Natal Records"},
    {"OpenDefaultSettingsEditorButton", "WrenchGeometry", G::Type8, OpenDefaultSettingsEditor, "Default Settings"},
    {"OpenDateCalculatorButton", "CalculatorGeometry", G::Type1, OpenDateCalculator, "Date Calculator"},
};

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The name is asked of StudyKind at each call, so the stem is the single key that ties an entry to
// its kind and must be spelled as StudyKind knows it.
QString StudyMenuEntry::CommandName() const
{
    return QString::fromStdString(StudyKind::Named(Stem).CommandName());
}

QString StudyMenuEntry::IconKey() const
{
    return QString::fromStdString(StudyKind::Named(Stem).IconKey());
}

// Searches menus, groups and entries in order and returns the first match by exact, case-sensitive
// stem. The pointer leads into a constant table, so it stays valid for the whole run. Null means
// no menu lists the stem.
const StudyMenuEntry* MainCommands::MenuEntry(std::string_view stem)
{
    for (const StudyMenu& menu : kStudyMenus)
        for (const StudyGroup& group : menu.Groups)
            for (const StudyMenuEntry& entry : group.Entries)
                if (entry.Stem == stem)
                    return &entry;
    return nullptr;
}

std::span<const MainMenuEntry> MainCommands::FileMenu() { return kFileMenu; }
std::span<const MainMenuEntry> MainCommands::EditMenu() { return kEditMenu; }
std::span<const MainMenuEntry> MainCommands::ViewMenu() { return kViewMenu; }
std::span<const MainMenuEntry> MainCommands::HelpMenu() { return kHelpMenu; }
std::span<const StudyMenu> MainCommands::StudyMenus() { return kStudyMenus; }
// Returns spans, so what they view must outlive the call: the buttons are constant tables, and the
// drop-downs are function-local statics built at the first call. The window relies on this when
// its lambdas keep references to the entries.
ToolbarLayout MainCommands::Toolbar()
{
    // Each drop-down's entries are its kinds' menu entries, gathered once.
    static const std::vector<std::vector<StudyMenuEntry>> entries = [] {
        std::vector<std::vector<StudyMenuEntry>> all;
        for (const DropDown& dropDown : kDropDowns) {
            std::vector<StudyMenuEntry>& group = all.emplace_back();
            // A stem without a menu entry is left out rather than shown without a header, so a
            // drop-down may hold fewer entries than it has stems.
            for (std::string_view stem : dropDown.Stems)
                if (const StudyMenuEntry* entry = MenuEntry(stem))
                    group.push_back(*entry);
        }
        return all;
    }();
    // Must come after entries, whose inner vectors these groups view. Neither vector changes once
    // built, so the spans stay valid.
    static const std::vector<StudyGroup> dropDowns = [] {
        std::vector<StudyGroup> groups;
        for (std::size_t index = 0; index < std::size(kDropDowns); ++index)
            groups.push_back({kDropDowns[index].Name, entries[index]});
        return groups;
    }();
    return {kLeading, dropDowns, kTrailing};
}
std::span<const std::string_view> MainCommands::DropDownToolTips() { return kDropDownToolTips; }

// Without a workspace the result is null. The main view model is asked each time, so calling this
// again after a workspace change gives the new workspace's command.
ICommand* MainCommands::StudyCommand(const MainViewModel& mainViewModel, const StudyMenuEntry& entry)
{
    orbalt::WorkspaceViewModel* workspace = mainViewModel.WorkspaceViewModel();
    return workspace ? workspace->NewStudyCmd(entry.CommandName()) : nullptr;
}

// Removes every ampersand, not just the first: "Aspec&t Patterns" gives "Aspect Patterns", and a
// doubled one, which Qt would show as a literal ampersand, would vanish altogether.
QString MainCommands::PlainText(std::string_view header)
{
    return Text(header).remove(QLatin1Char('&'));
}

}  // namespace orbalt
