/*
 * Fills the header row that CheckListBox provides and builds the context menu on request. The
 * setters only store commands and presets; CreateContextMenu reads them when called, so each new
 * menu reflects what was stored last.
 */
#include "controls/SelectableBodiesListBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>

#include "controls/PresetMenuBuilder.h"

namespace orbalt {

SelectableBodiesListBox::SelectableBodiesListBox(QWidget* parent)
    : CheckListBox(parent), builder_(new PresetMenuBuilder(this))
{
    setObjectName(QStringLiteral("SelectableBodiesListBoxControl"));
    auto* headerLayout = new QHBoxLayout(HeaderBorder());
    headerLayout->setContentsMargins(0, 2, 4, 2);
    headerLayout->setSpacing(0);
    HeaderLabel()->setProperty("styleClass", QStringLiteral("listBoxHeader"));
    headerLayout->addWidget(NewCheckMark(HeaderBorder()));
    // The stretch of 1 gives the title all the width that the check mark leaves.
    headerLayout->addWidget(HeaderLabel(), 1);

    List()->setObjectName(QStringLiteral("BodySelectionsListBox"));
}

QMenu* SelectableBodiesListBox::CreateContextMenu()
{
    QMenu* menu = NewContextMenu();
    menu->setObjectName(QStringLiteral("BodySelectionsContextMenu"));
    // Read once, so both entries carry the same rows.
    const QVariant highlighted = HighlightedRows();
    for (QAction* action : {AddCommandEntry(menu, QString::fromLatin1(SelectText), selectBodiesCmd_, highlighted),
                            AddCommandEntry(menu, QString::fromLatin1(DeselectText), deselectBodiesCmd_, highlighted)})
        action->setProperty("styleClass", QStringLiteral("contextMenuItem"));
    menu->addSeparator();
    // presets_ is a QPointer: a model destroyed meanwhile arrives here as null, not as a dangling
    // pointer.
    builder_->AddEntries(menu, presets_, presetCommands_);
    return menu;
}

}  // namespace orbalt
