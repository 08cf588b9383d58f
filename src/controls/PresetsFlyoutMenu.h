#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidget>

#include "controls/PresetCommands.h"

class QMenu;
class QToolButton;

namespace orbalt {

class PresetMenuBuilder;

// The small presets button beside a group of settings: its menu lists the presets of one
// kind to apply, "New Preset" and "Clear Default", and a right click on a preset offers
// Set Default, Rename, Replace and Delete. It owns no preset logic: it forwards the user's
// choice to the host's commands. Locked, the button is disabled. A click on the button opens
// the menu on its right, tops aligned (on its left where the screen ends first, and always on
// the screen: PopupPlacement).
class PresetsFlyoutMenu : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PresetsFlyoutMenu)

public:
    explicit PresetsFlyoutMenu(QWidget* parent = nullptr);

    // The presets (display text the name, a role named "IsDefault" the default mark); not owned.
    void SetItemsSource(QAbstractItemModel* presets) { presets_ = presets; }
    QAbstractItemModel* ItemsSource() const { return presets_; }

    void SetCommands(PresetCommands commands) { commands_ = std::move(commands); }
    const PresetCommands& Commands() const { return commands_; }

    // The button's height (24 unless set).
    double ButtonHeight() const;
    void SetButtonHeight(double height);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    QToolButton* Button() const { return button_; }
    // The menu, filled afresh each time it opens.
    QMenu* Menu() const { return menu_; }
    // Opens the menu beside the button, as a click on it does.
    void OpenMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rebuild();

    QToolButton* button_;
    QMenu* menu_;
    PresetMenuBuilder* builder_;
    QPointer<QAbstractItemModel> presets_;
    PresetCommands commands_;
    bool isLocked_ = false;
};

}  // namespace orbalt
