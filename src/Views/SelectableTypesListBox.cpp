/*
 * Supplies the names, header and context menu that turn the general CheckListBox into one concrete
 * list. Each static function returns a fixed Variant, and the constructor reads the names of the
 * box, its list and its header from it. CreateContextMenu reads the same Variant later for the
 * menu and its two entries, and hands them the commands stored by the setters with the rows
 * highlighted at that moment.
 */
#include "Views/SelectableTypesListBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>

#include "controls/Styles/StyleClass.h"

namespace orbalt {

// Variant is filled by position and its eight fields are all plain strings, so two swapped entries
// would still compile. The lunar and solar lists share their list name, menu name and header; the
// control name, the list's accessible name and the two menu item names tell them apart.
const SelectableTypesListBox::Variant& SelectableTypesListBox::LunarEclipseTypes()
{
    static const Variant variant{"SelectableLunarEclipseTypesListBoxControl", "EclipseTypeSelectionsListBox",
                                 "LunarEclipseTypesListBox", "EclipseTypeSelectionsContextMenu",
                                 "SelectLunarEclipseTypesMenuItem", "DeselectLunarEclipseTypesMenuItem",
                                 "EclipseTypeSelectionCheckBox", "Eclipse Types"};
    return variant;
}

const SelectableTypesListBox::Variant& SelectableTypesListBox::SolarEclipseTypes()
{
    static const Variant variant{"SelectableSolarEclipseTypesListBoxControl", "EclipseTypeSelectionsListBox",
                                 "SolarEclipseTypesListBox", "EclipseTypeSelectionsContextMenu",
                                 "SelectSolarEclipseTypesMenuItem", "DeselectSolarEclipseTypesMenuItem",
                                 "EclipseTypeSelectionCheckBox", "Eclipse Types"};
    return variant;
}

const SelectableTypesListBox::Variant& SelectableTypesListBox::MoonPhases()
{
    static const Variant variant{"SelectableMoonPhasesListBoxControl", "PhaseSelectionsListBox", "MoonPhasesListBox",
                                 "PhaseSelectionsContextMenu", "SelectMoonPhasesMenuItem",
                                 "DeselectMoonPhasesMenuItem", "PhaseSelectionCheckBox", "Moon Phase Types"};
    return variant;
}

const SelectableTypesListBox::Variant& SelectableTypesListBox::Studies()
{
    static const Variant variant{"SelectableStudiesListBoxControl", "StudySelectionsListBox", "StudySelectionsListBox",
                                 "StudySelectionsContextMenu", "SelectStudiesMenuItem", "DeselectStudiesMenuItem",
                                 "StudySelectionCheckBox", "Generator Studies"};
    return variant;
}

// The box keeps a reference to `variant`, not a copy, so it must outlive the box. The static
// objects above do, while a temporary would leave CreateContextMenu reading freed memory.
SelectableTypesListBox::SelectableTypesListBox(const Variant& variant, QWidget* parent)
    : CheckListBox(parent), variant_(variant)
{
    setObjectName(QString::fromLatin1(variant.ControlName));
    auto* headerGrid = new QWidget(HeaderBorder());
    StyleClass::Set(headerGrid, QStringLiteral("listBoxHeader"));
    auto* headerLayout = new QHBoxLayout(headerGrid);
    headerLayout->setContentsMargins(0, 2, 4, 2);
    headerLayout->setSpacing(0);
    headerLayout->addWidget(NewCheckMark(headerGrid));
    headerLayout->addWidget(HeaderLabel(), 1);
    // HeaderBorder() must have no layout yet, since a QWidget takes only one.
    auto* borderLayout = new QVBoxLayout(HeaderBorder());
    borderLayout->setContentsMargins(0, 0, 0, 0);
    borderLayout->addWidget(headerGrid);

    List()->setObjectName(QString::fromLatin1(variant.ListName));
    List()->setAccessibleName(QString::fromLatin1(variant.ListAutomationId));
    SetHeader(QString::fromLatin1(variant.Header));
}

QMenu* SelectableTypesListBox::CreateContextMenu()
{
    QMenu* menu = NewContextMenu();
    menu->setObjectName(QString::fromLatin1(variant_.MenuName));
    StyleClass::Set(menu, QStringLiteral("contextMenuItem"));
    // Read once, so both entries carry the same rows, fixed when the menu is built.
    const QVariant highlighted = HighlightedRows();
    AddCommandEntry(menu, QStringLiteral("Select"), selectCmd_, highlighted)
        ->setObjectName(QString::fromLatin1(variant_.SelectItemId));
    AddCommandEntry(menu, QStringLiteral("Deselect"), deselectCmd_, highlighted)
        ->setObjectName(QString::fromLatin1(variant_.DeselectItemId));
    return menu;
}

}  // namespace orbalt
