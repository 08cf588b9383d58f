/*
 * Answers questions about a form description by walking its nested lists and by asking StudyKind
 * for the names its stem makes. The flattened lists hold pointers into the description's own
 * vectors, so they are valid only while the description lives and those vectors stay unchanged.
 */
#include "Views/Forms/StudyFormDescription.h"

#include <algorithm>

#include "models/StudyKind.h"

namespace orbalt {

QString StudyFormDescription::ModelTypeName() const
{
    const std::string stem = Stem.toStdString();
    return QString::fromStdString(StudyKind::Named(stem).ModelTypeName());
}

QString StudyFormDescription::LayoutKey() const
{
    const std::string stem = Stem.toStdString();
    return QString::fromStdString(StudyKind::Named(stem).LayoutKey());
}

std::vector<const SettingRow*> StudyFormDescription::AllSettingRows() const
{
    std::vector<const SettingRow*> rows;
    for (const SettingRow& row : SettingRows)
        rows.push_back(&row);
    for (const SettingsTab& tab : SettingTabs)
        for (const SettingRow& row : tab.Rows)
            rows.push_back(&row);
    return rows;
}

bool StudyFormDescription::HasSetting(SettingKind kind) const
{
    // Searches the flattened list, so a row on a settings tab counts just like one in the main
    // grid.
    const std::vector<const SettingRow*> rows = AllSettingRows();
    return std::any_of(rows.begin(), rows.end(), [kind](const SettingRow* row) { return row->Kind == kind; });
}

std::vector<const KindPane*> StudyFormDescription::Panes() const
{
    std::vector<const KindPane*> panes;
    for (const KindTab& tab : Block.Tabs)
        for (const KindPane& pane : tab.Panes)
            panes.push_back(&pane);
    return panes;
}

std::vector<StudyFormColumn> StudyFormDescription::Columns() const
{
    return Grid.Columns();
}

// Gives the ecliptic headers in grid order, whatever plane a study uses; columns hidden at first
// are left out.
QStringList StudyFormDescription::VisibleHeaders() const
{
    QStringList headers;
    for (const StudyFormColumn& column : Columns())
        if (column.Visible)
            headers.append(column.Header);
    return headers;
}

}  // namespace orbalt
