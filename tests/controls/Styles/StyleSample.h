#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableWidget;

namespace orbalt::test {

// A sheet of styled controls, one of each look, for screenshots and for the pixel checks
// of the style tests. The members name the controls whose pixels the tests read.
class StyleSample : public QWidget {
public:
    StyleSample();

    // Shows the sheet with the focus on the sheet itself, so no control shows its focus look.
    void ShowUnfocused();

    QAbstractButton* RegularButton = nullptr;
    QAbstractButton* RunButton = nullptr;
    QAbstractButton* DisabledButton = nullptr;
    QAbstractButton* ToolbarButton = nullptr;
    QLineEdit* TextBox = nullptr;
    QCheckBox* CheckedBox = nullptr;
    QCheckBox* ThemeSwitch = nullptr;
    QTabWidget* Tabs = nullptr;
    QTableWidget* Grid = nullptr;
    QWidget* Background = nullptr;

    // A menu with icons, a submenu, a disabled entry and a separator, to be grabbed alone.
    static QMenu* BuildMenu(QWidget* parent);

    // Every icon at 16 pixels with its key, in its glyph family's colour.
    static QWidget* BuildIconSheet();
};

}  // namespace orbalt::test
