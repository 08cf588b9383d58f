#pragma once

#include <QObject>

#include "controls/PresetCommands.h"

class QAbstractItemModel;
class QMenu;

namespace orbalt {

// Fills a menu with the entries every presets menu shares: "Presets" with one entry per
// preset (a chevron marks a default one; a click applies it; a right click offers Set
// Default, Rename, Replace and Delete for that preset), "New Preset" and "Clear Default".
// The menu is built when it is about to show, so it follows the list and the commands'
// can-execute at that moment; the default mark then follows the presets while it shows.
class PresetMenuBuilder : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PresetMenuBuilder)

public:
    // The texts of the entries, access keys marked with '&'.
    static constexpr const char* PresetsText = "Presets";
    static constexpr const char* NewPresetText = "New Preset";
    static constexpr const char* ClearDefaultText = "Clear Default";
    static constexpr const char* SetDefaultText = "&Set Default";
    static constexpr const char* RenameText = "&Rename";
    static constexpr const char* ReplaceText = "R&eplace";
    static constexpr const char* DeleteText = "&Delete";

    explicit PresetMenuBuilder(QObject* parent = nullptr);

    // The name of a preset is its display text; it is the default where its object's
    // IsDefault property (or the model's role named "IsDefault") holds true.
    static bool IsDefault(const QAbstractItemModel& presets, int row);

    // Appends the three entries to a menu.
    void AddEntries(QMenu* menu, QAbstractItemModel* presets, const PresetCommands& commands);

    // The context menu of one preset entry (for tests and for the keyboard: the menu key
    // on a highlighted preset opens it too).
    static QMenu* CreatePresetContextMenu(QWidget* parent, const PresetCommands& commands, const QVariant& preset);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const PresetCommands* commands_ = nullptr;
};

}  // namespace orbalt
