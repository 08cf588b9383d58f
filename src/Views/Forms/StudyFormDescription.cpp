#include "Views/Forms/StudyFormDescription.h"

#include <algorithm>

namespace orbalt {

bool StudyFormDescription::HasSetting(SettingKind kind) const
{
    return std::any_of(SettingRows.begin(), SettingRows.end(), [kind](const SettingRow& row) { return row.Kind == kind; });
}

std::vector<const KindPane*> StudyFormDescription::Panes() const
{
    std::vector<const KindPane*> panes;
    for (const KindTab& tab : Block.Tabs)
        for (const KindPane& pane : tab.Panes)
            panes.push_back(&pane);
    return panes;
}

QStringList StudyFormDescription::HeadersOn(ReferencePlane plane) const
{
    QStringList headers;
    for (const StudyFormColumn& column : Columns)
        headers.append(column.HeaderOn(plane));
    return headers;
}

QStringList StudyFormDescription::VisibleHeaders() const
{
    QStringList headers;
    for (const StudyFormColumn& column : Columns)
        if (column.Visible)
            headers.append(column.Header);
    return headers;
}

}  // namespace orbalt
