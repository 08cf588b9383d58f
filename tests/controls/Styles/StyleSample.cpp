/*
 * Builds one widget that shows the styled controls side by side in their various states: enabled,
 * disabled, checked, partly checked and selected. Small helpers create a control, give it its
 * style class and hand it back, and the constructor stacks the results in rows. Controls kept in
 * members can be reached directly afterwards; the rest belong to the widget tree alone. A menu and
 * a sheet of the icon table are built separately, by functions that don't need a sample. Texts,
 * values and dates are fixed, so two builds hold the same content.
 */
#include "StyleSample.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/DropDownCalendar.h"
#include "controls/Styles/ControlGeometry.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/IndicatorPainter.h"
#include "controls/Styles/StyleClass.h"

namespace orbalt::test {
namespace {

// Returns the pointer with its own type, so a control can be created, styled and passed on, or
// have its own methods called, in a single expression.
template <class Widget>
Widget* Styled(Widget* widget, const char* classes)
{
    StyleClass::Set(widget, QString::fromLatin1(classes));
    return widget;
}

QPushButton* Button(const QString& text, const char* classes)
{
    return Styled(new QPushButton(text), classes);
}

// The default class suits plain toolbar buttons; those with a drop-down arrow name their own. The
// glyph class picks the icon's colours.
QToolButton* ToolButton(const char* key, GlyphClass glyph, const char* classes = "toolbarButton")
{
    auto* button = Styled(new QToolButton, classes);
    button->setIcon(IconLibrary::Icon(key, glyph));
    return button;
}

// Three status lamps: no status, true and false.
class LampRow : public QWidget {
public:
    // Each lamp is 18 pixels wide in a 24 pixel step, so they start at 0, 24 and 48 with gaps of
    // 6. The widget is 72 wide, and the last lamp ends at 66.
    LampRow() { setFixedSize(3 * 24, 18); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const std::optional<bool> states[] = {std::nullopt, true, false};
        for (int i = 0; i < 3; ++i)
            IndicatorPainter::PaintStatusLamp(painter, QRectF(i * 24, 0, 18, 18), states[i]);
    }
};

// Adding the widgets to the layout makes the new row their parent, so they are deleted with it and
// the caller keeps no ownership. The closing stretch takes the spare width, which keeps the
// controls packed to the left at their own sizes. The row itself has no parent until it is added
// to a layout.
QWidget* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return row;
}

// The class goes on the outer widget; the field and the button inside carry none. With no margins
// or spacing the two touch, so they read as one control.
QWidget* DatePicker()
{
    auto* picker = Styled(new QWidget, "regularCalendarDatePicker");
    auto* layout = new QHBoxLayout(picker);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new QLineEdit(QStringLiteral("Thursday, 4 July 2024")));
    auto* button = new QToolButton;
    button->setIcon(IconLibrary::Icon(ControlGeometry::ChevronDown, ThemeColor::TextFillColorPrimary));
    button->setIconSize({12, 12});
    layout->addWidget(button);
    picker->setFixedWidth(190);
    return picker;
}

// Made like the date picker, but with three number boxes joined by colons. The class again sits on
// the outer widget only.
QWidget* TimePicker()
{
    auto* picker = Styled(new QWidget, "regularTimeBoxPicker");
    auto* layout = new QHBoxLayout(picker);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->setSpacing(0);
    // Part 0 is the hour, from 0 to 23 and set to 7. Parts 1 and 2 run from 0 to 59 and are set to
    // 5. A colon goes before each part but the first, so three parts get two colons.
    for (int part = 0; part < 3; ++part) {
        if (part > 0)
            layout->addWidget(new QLabel(QStringLiteral(":")));
        auto* box = new QSpinBox;
        box->setRange(0, part == 0 ? 23 : 59);
        box->setValue(part == 0 ? 7 : 5);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setAlignment(Qt::AlignCenter);
        layout->addWidget(box);
    }
    auto* button = new QToolButton;
    button->setIcon(IconLibrary::Icon(ControlGeometry::ChevronDown, ThemeColor::TextFillColorPrimary));
    button->setIconSize({12, 12});
    layout->addWidget(button);
    picker->setFixedWidth(120);
    return picker;
}

// Nests the classes from the outside in: the container border holds the header border and the
// list, and the header border holds the header with its title. The order of the two addWidget
// calls on the outer layout puts the header above the list.
QWidget* HeadedList()
{
    auto* frame = Styled(new QWidget, "containerBorder");
    auto* layout = new QVBoxLayout(frame);
    // The margin keeps the children one pixel inside the frame, so they don't cover its outermost
    // pixels.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto* headerBorder = Styled(new QWidget, "headerBorder");
    auto* headerLayout = new QVBoxLayout(headerBorder);
    headerLayout->setContentsMargins(0, 0, 0, 2);
    auto* header = Styled(new QWidget, "listBoxHeader");
    auto* title = new QLabel(QStringLiteral("Bodies"), header);
    (new QHBoxLayout(header))->addWidget(title);
    // The title's layout was created without a variable, so its margins are set through the header
    // that owns it.
    header->layout()->setContentsMargins(8, 0, 0, 0);
    headerLayout->addWidget(header);
    layout->addWidget(headerBorder);
    auto* list = Styled(new QListWidget, "listBox");
    for (const char* name : {"Sun", "Moon", "Mercury", "Venus", "Mars"}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(name), list);
        // Ticks Moon, Mercury and Mars and leaves Sun and Venus open. Setting either state is also
        // what makes the item show a check box at all.
        item->setCheckState(item->text().startsWith(u'M') ? Qt::Checked : Qt::Unchecked);
    }
    // Row 2 is Mercury, so the current row is a ticked one, with open and ticked rows around it.
    list->setCurrentRow(2);
    layout->addWidget(list);
    frame->setFixedSize(170, 160);
    return frame;
}

// Both grid classes are filled with the same data, so the two tables differ by their style alone.
// The table takes ownership of the items. Row 1, the square at 90, is selected to show a
// highlighted row among plain ones.
QTableWidget* Grid(const char* classes)
{
    auto* grid = Styled(new QTableWidget(4, 2), classes);
    grid->setHorizontalHeaderLabels({QStringLiteral("Angle"), QStringLiteral("Name")});
    const char* rows[][2] = {{"0", "Conjunction"}, {"90", "Square"}, {"120", "Trine"}, {"180", "Opposition"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            grid->setItem(row, column, new QTableWidgetItem(QString::fromLatin1(rows[row][column])));
    grid->verticalHeader()->hide();
    grid->setShowGrid(true);
    grid->selectRow(1);
    grid->setFixedSize(190, 130);
    return grid;
}

}  // namespace

// Adds the rows from top to bottom. The layout makes the sample the parent of each row, so
// deleting the sample frees the whole tree.
StyleSample::StyleSample()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(15, 8, 15, 15);

    auto* menuBar = new QMenuBar;
    // The underscore is turned into Qt's mnemonic mark, giving "&File", which shows as File with F
    // as its access key.
    menuBar->addMenu(QStringLiteral("_File").replace(u'_', u'&'));
    menuBar->addMenu(QStringLiteral("E&dit"));
    // Disabling the menu that addMenu returns greys its title in the bar, so the bar shows both
    // states.
    menuBar->addMenu(QStringLiteral("&Studies"))->setEnabled(false);
    menuBar->addMenu(QStringLiteral("&Help"));
    layout->addWidget(menuBar);

    ToolbarButton = ToolButton("NewItemGeometry", GlyphClass::Type8);
    auto* aspects = ToolButton("MundaneAspectsStudyGeometry", GlyphClass::Type3, "dropDownToolbarButton");
    aspects->setPopupMode(QToolButton::InstantPopup);
    // The button is passed as the menu's parent because setMenu does not take ownership; without a
    // parent the menu would not be deleted with the button.
    aspects->setMenu(BuildMenu(aspects));
    auto* disabledSave = ToolButton("SaveGeometry", GlyphClass::Type8);
    disabledSave->setEnabled(false);
    layout->addWidget(Row({ToolbarButton, ToolButton("OpenFolderGeometry", GlyphClass::Type8), disabledSave, aspects,
        ToolButton("GrandTrinesStudyGeometry", GlyphClass::Type3, "dropDownToolbarButton"),
        ToolButton("TimelineStudyGeometry", GlyphClass::Type5), ToolButton("CopyItemGeometry", GlyphClass::Type8),
        ToolButton("TrashGeometry", GlyphClass::Type7), ToolButton("LocationGeometry", GlyphClass::Type2),
        ToolButton("BirthGeometry", GlyphClass::Type2), ToolButton("WrenchGeometry", GlyphClass::Type8),
        ToolButton("CalculatorGeometry", GlyphClass::Type1)}));

    RegularButton = Button(QStringLiteral("Compile"), "regularButton");
    RunButton = Button(QStringLiteral("Run"), "runButton");
    DisabledButton = Button(QStringLiteral("Unlock"), "regularButton");
    DisabledButton->setEnabled(false);
    // Buttons without a caption get an icon instead. The icon sizes are not square where the
    // chevron is not: 6 by 10 pointing right here, 8 by 6 pointing down on the layout button.
    auto* preset = Button(QString(), "presetButton");
    preset->setIcon(IconLibrary::Icon(ControlGeometry::ChevronRight, ThemeColor::TextFillColorPrimary));
    preset->setIconSize({6, 10});
    // The trailing underscore is needed because inline is a C++ keyword.
    auto* inline_ = Button(QString(), "inlineButton");
    inline_->setIcon(IconLibrary::Icon("CopyItemSimpleGeometry", ThemeColor::TextFillColorSecondary));
    auto* layoutButton = Button(QString(), "layoutButton");
    layoutButton->setIcon(IconLibrary::Icon(ControlGeometry::ChevronDown, ThemeColor::TextFillColorPrimary));
    layoutButton->setIconSize({8, 6});
    layout->addWidget(Row({RegularButton, RunButton, DisabledButton, preset, Button(QStringLiteral("E"), "editButton"),
        inline_, Button(QStringLiteral("..."), "textBoxButton"), layoutButton,
        Button(QStringLiteral("Menu entry"), "menuItemButton")}));

    TextBox = Styled(new QLineEdit(QStringLiteral("Sign Ingresses")), "regularTextBox");
    TextBox->setFixedWidth(150);
    auto* disabledText = Styled(new QLineEdit(QStringLiteral("Locked")), "regularTextBox");
    disabledText->setEnabled(false);
    disabledText->setFixedWidth(80);
    auto* combo = Styled(new QComboBox, "regularComboBox");
    combo->addItems({QStringLiteral("Tropical"), QStringLiteral("Sidereal")});
    combo->setFixedWidth(110);
    // A drop-down: its combo box under a text box that shows the choice.
    auto* dropdown = new QWidget;
    // The two parts overlap, which a layout would prevent, so both are placed by hand inside a
    // fixed size.
    dropdown->setFixedSize(120, ControlSizes::DataEntryControlHeight);
    auto* dropdownCombo = Styled(new QComboBox(dropdown), "dropdownComboBox");
    dropdownCombo->addItems({QStringLiteral("Placidus"), QStringLiteral("Koch")});
    dropdownCombo->setGeometry(0, 0, 120, ControlSizes::DataEntryControlHeight);
    // Created after the combo box and therefore stacked above it. It covers 96 of the 120 pixels,
    // which leaves the rightmost 24 of the combo box in view.
    auto* dropdownText = Styled(new QLineEdit(QStringLiteral("Placidus"), dropdown), "dropdownTextBox");
    dropdownText->setGeometry(0, 0, 96, ControlSizes::DataEntryControlHeight);
    // The text box is only a display. It takes no focus, and the mouse passes through it, so a
    // click on the text reaches the combo box underneath.
    dropdownText->setFocusPolicy(Qt::NoFocus);
    dropdownText->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* readOnly = Styled(new QLabel(QStringLiteral("Read-only text")), "readOnlyTextBox");
    readOnly->setFixedWidth(120);
    layout->addWidget(Row({Styled(new QLabel(QStringLiteral("Name")), "regularLabel"), TextBox, disabledText, combo, dropdown,
        Styled(new QLabel(QStringLiteral("Dates")), "titleLabel"), DatePicker(), TimePicker(), readOnly}));

    CheckedBox = new QCheckBox(QStringLiteral("Checked"));
    CheckedBox->setChecked(true);
    // The third state needs a box of its own; with the plain, checked and disabled ones the row
    // covers the check box's looks.
    auto* partial = new QCheckBox(QStringLiteral("Partial"));
    partial->setTristate(true);
    partial->setCheckState(Qt::PartiallyChecked);
    auto* disabledCheck = new QCheckBox(QStringLiteral("Disabled"));
    disabledCheck->setChecked(true);
    disabledCheck->setEnabled(false);
    auto* toggle = Styled(new QCheckBox(QStringLiteral("Receiver")), "toggleSwitch");
    auto* toggleOn = Styled(new QCheckBox(QStringLiteral("Receiver")), "toggleSwitch");
    toggleOn->setChecked(true);
    // The member holds the switch that is off; the one beside it shows the on position.
    ThemeSwitch = Styled(new QCheckBox, "themeSwitch");
    auto* themeSwitchOn = Styled(new QCheckBox, "themeSwitch");
    themeSwitchOn->setChecked(true);
    auto* progress = new QProgressBar;
    // The default range is 0 to 100, so the bar is 42 % full.
    progress->setValue(42);
    progress->setFixedSize(165, 24);
    layout->addWidget(Row({new QCheckBox(QStringLiteral("Unchecked")), CheckedBox, partial, disabledCheck, toggle,
        toggleOn, ThemeSwitch, themeSwitchOn, new LampRow, progress}));

    // The pages are empty because only the tabs and the frame matter here. The first tab added
    // becomes the current one, so one selected and two unselected tabs are shown.
    Tabs = Styled(new QTabWidget, "regularTabControl");
    Tabs->addTab(new QWidget, QStringLiteral("Date Range"));
    Tabs->addTab(new QWidget, QStringLiteral("Date Add"));
    Tabs->addTab(new QWidget, QStringLiteral("Time Factors"));
    Tabs->setFixedSize(300, 60);
    // A bare widget without a style class or content, which leaves a patch of plain background
    // beside the tabs.
    Background = new QWidget;
    Background->setFixedSize(40, 40);
    layout->addWidget(Row({Tabs, Background}));

    // Inside the class the member Grid hides the function of the same name, so the function has to
    // be called with its namespace.
    Grid = test::Grid("dataGrid");
    auto* calendar = new DropDownCalendar;
    // Matches the day spelled out in the date picker, and a fixed day keeps the selection from
    // following the clock.
    calendar->SetSelectedDate(QDate(2024, 7, 4));
    layout->addWidget(Row({HeadedList(), Grid, test::Grid("editorDataGrid"), calendar}));
}

// Gives the focus to the sample itself, so none of its controls draws a caret or a focus frame.
// The window is shown and activated before the focus is requested, and the events are then
// processed once so that the pending changes can take effect before the caller goes on.
void StyleSample::ShowUnfocused()
{
    setFocusPolicy(Qt::StrongFocus);
    show();
    activateWindow();
    setFocus();
    QApplication::processEvents();
}

// Covers the kinds of menu entry: enabled ones with icons of two glyph classes, a disabled one, a
// separator and a submenu. The given parent owns the menu, and the menu owns its submenu.
QMenu* StyleSample::BuildMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->addAction(IconLibrary::Icon("MundaneAspectsStudyGeometry", GlyphClass::Type3), QStringLiteral("Mundane Aspects"));
    menu->addAction(IconLibrary::Icon("AspectHotspotsStudyGeometry", GlyphClass::Type3), QStringLiteral("Aspect Hotspots"));
    menu->addAction(IconLibrary::Icon("TransitingAspectsStudyGeometry", GlyphClass::Type4), QStringLiteral("Transiting Aspects"));
    auto* disabled = menu->addAction(IconLibrary::Icon("AspectActivationsStudyGeometry", GlyphClass::Type4),
        QStringLiteral("Aspect Activations"));
    disabled->setEnabled(false);
    menu->addSeparator();
    QMenu* recent = menu->addMenu(QStringLiteral("Recent Files"));
    // The entry gives the submenu something to open, since an empty one would have nothing to
    // show.
    recent->addAction(QStringLiteral("Saturn.orbalt"));
    return menu;
}

// Lays out the whole icon table with a name beside each icon. The sheet is returned without a
// parent, so the caller owns it.
QWidget* StyleSample::BuildIconSheet()
{
    auto* sheet = new QWidget;
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    int index = 0;
    for (const IconGeometry& geometry : ApplicationIconTable()) {
        const std::string_view key = geometry.Key;
        // Keys ending in "StudyGeometry" get Type3, except the one starting with "Timeline", which
        // gets Type5. The rest stay at Type8: "SunGeometry" is Type8 and "YodsStudyGeometry" is
        // Type3.
        GlyphClass glyph = GlyphClass::Type8;
        if (key.ends_with("StudyGeometry"))
            glyph = key.starts_with("Timeline") ? GlyphClass::Type5 : GlyphClass::Type3;
        auto* icon = new QLabel;
        // The label holds a finished picture, not the icon, so its colours are those of the theme
        // in force now. After a theme change the sheet has to be built again.
        icon->setPixmap(IconLibrary::Icon(key, glyph).pixmap(16, 16));
        // A string_view need not end in a null character, so the length is passed along. Removing
        // the suffix turns "SunGeometry" into "Sun".
        auto* name = new QLabel(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())).remove(QStringLiteral("Geometry")));
        // Fills downwards, 29 icons to a column, with two grid columns for each run: one for the
        // icon and one for the name. Index 28 lands in row 28, column 0; index 30 lands in row 1,
        // column 2, with its name in column 3.
        const int row = index % 29, column = (index / 29) * 2;
        grid->addWidget(icon, row, column);
        grid->addWidget(name, row, column + 1);
        ++index;
    }
    return sheet;
}

}  // namespace orbalt::test
