#pragma once

// How to use
// ----------
// The one form every event-generating study kind shows, built from the kind's description
// (StudyFormDescription): the settings rows in the description's order (plain, or "Study
// Name" above a tab control of the ephemeris and natal settings), the kind's lists, the
// "Event Filter" area (the editor, Compile and the filter presets), the events grid with its
// layout button, the statistics and the run bar (Run, Cancel, progress, Find date, Find, why
// Run is off: every box that refuses its value or still needs something, Export, Unlock), all
// bound to the study:
//
//     auto* form = new StudyForm(*StudyFormDescriptions::ByStem("NodalTransits"), parent);
//     form->SetDataContext(study);                           // binds everything; Cleanup unbinds
//     form->Input(SettingKind::EventType);                    // what the form built, for tests
//
// Each row and pane is bound through the control the form made for it, by the row kinds'
// and pane kinds' tables. Relabelling the grid on a plane change needs nothing from the
// kind: each column carries its equatorial header.

#include <memory>
#include <vector>

#include "Views/FittedTabWidget.h"
#include "Views/FormTabOrder.h"
#include "Views/Forms/StudyFormDescription.h"
#include "Views/GeneratorStudyViewBase.h"
#include "controls/RefusalLine.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QTabWidget;
class QVBoxLayout;

namespace orbalt {

class DataGridLayoutMenuButton;
class DateBoxPicker;
class Dropdown;
class EventFilterEditor;
class EventGeneratorStatsView;
class EventsDataGrid;
class FormBinder;
class PresetsFlyoutMenu;
class ProgressIndicator;
class StatusIndicator;

class StudyForm : public GeneratorStudyViewBase {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudyForm)

public:
    // The settings column's width, unless a list of fixed names needs more to show its
    // longest name whole.
    static constexpr int LeftPanelWidth = 300;
    static constexpr int PanelGap = 15;
    static constexpr int LabelColumnWidth = 90;
    static constexpr int RowGap = 10;
    static constexpr int TabControlTopMargin = 5;
    static constexpr int EventFilterControlHeight = 74;
    static constexpr int FilterPresetsHeight = 26;
    static constexpr int RunBarGap = 7;
    // A tab header after the first stands this far from the one before it.
    static constexpr int LaterTabHeaderPadding = 15;

    // A settings row or a pane, with the control the form made for it.
    struct BuiltRow {
        const SettingRow* Row;
        QWidget* Input;
    };
    struct BuiltPane {
        const KindPane* Pane;
        QWidget* Control;
    };

    explicit StudyForm(StudyFormDescription description, QWidget* parent = nullptr);
    ~StudyForm() override;

    const StudyFormDescription& Description() const { return *description_; }
    const std::vector<BuiltRow>& Rows() const { return rows_; }
    const std::vector<BuiltPane>& Panes() const { return panes_; }
    // The input of the first row of a kind; null when the form has none.
    QWidget* Input(SettingKind kind) const;
    template <typename Control>
    Control* InputAs(SettingKind kind) const
    {
        return qobject_cast<Control*>(Input(kind));
    }

    void UpdateColumnHeaders(GeneratorStudyViewModel& study) override;
    QWidget* FirstInput() const override;
    // Every control Tab reaches, in the order it reaches them.
    std::vector<QWidget*> TabOrder() const { return tabOrder_.Controls(); }

    // The shared controls, for tests. A form without the row gives null.
    QLineEdit* StudyNameTextBox() const;
    Dropdown* LocationDropdown() const;
    PresetsFlyoutMenu* EphemerisPresetsMenu() const;
    Dropdown* ZodiacDropdown() const;
    Dropdown* CoordinateOriginDropdown() const;
    Dropdown* ReferencePlaneDropdown() const;
    DateBoxPicker* StartDateBoxPicker() const;
    DateBoxPicker* EndDateBoxPicker() const;
    // The tabbed form's settings tab control, and the tab control of the kind's lists.
    QTabWidget* SettingsTabs() const { return settingsTabs_; }
    // The scrolled column of the settings, the lists and the filter.
    QScrollArea* SettingsColumn() const { return settingsColumn_; }
    QTabWidget* KindTabs() const { return kindTabs_; }
    EventFilterEditor* FilterEditor() const { return filterEditor_; }
    QPushButton* CompileButton() const { return compile_; }
    PresetsFlyoutMenu* FilterScriptPresetsMenu() const { return filterPresets_; }
    StatusIndicator* FilterStatus() const { return filterStatus_; }
    EventsDataGrid* Grid() const { return grid_; }
    DataGridLayoutMenuButton* LayoutButton() const { return layoutButton_; }
    EventGeneratorStatsView* StatsView() const { return stats_; }
    QPushButton* RunButton() const { return run_; }
    QPushButton* CancelButton() const { return cancel_; }
    ProgressIndicator* Progress() const { return progress_; }
    DateBoxPicker* FindDateBoxPicker() const { return findDate_; }
    QPushButton* FindButton() const { return find_; }
    QPushButton* ExportButton() const { return export_; }
    QPushButton* UnlockButton() const { return unlock_; }
    // Why boxes refuse their values or what they still need, over the run bar's buttons
    // (hidden while nothing keeps Run back, its room kept).
    RefusalLine* RefusalText() const { return refusal_; }

protected:
    void Bind(StudyViewModel& study) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* BuildLeftPanel();
    // tab: the header of the tab the rows are on; empty for rows outside the tabs.
    QWidget* BuildSettingsGrid(const std::vector<SettingRow>& rows, bool firstRowGap, const QString& tab = QString());
    QWidget* BuildSettingsTabs();
    QWidget* BuildKindBlock();
    // tabbed: the panes are on a tab of their own, which the reasons name.
    QWidget* BuildPaneRow(const KindTab& tab, int topMargin, bool tabbed);
    QWidget* BuildRightPanel();
    QWidget* BuildFilterArea();
    QWidget* BuildButtonBar();
    void BindFilterAndRun(FormBinder& bind);
    void UpdateRunState(GeneratorStudyViewModel& study);
    // Gives the keyboard to the first control of the run bar that can take it.
    void KeepFocusInRunBar();
    // Every input of the settings, the lists and the filter that refuses its value (an orb
    // that is no number, a date past the last day, an end before the start) or still needs
    // something (a list the kind needs, empty), in the form's order.
    std::vector<QWidget*> MarkedInputs() const;
    // The first of them that refuses its value, or null.
    QWidget* RefusedInput() const;
    // Run and the reason beside it after a box's refusal or need came or went.
    void UpdateRefusals();
    // The boxes whose reasons show over the run bar: every marked input, and a refused find
    // date while Find shows.
    std::vector<const QWidget*> ShownReasons() const;
    // Widens the settings column past LeftPanelWidth where a list of fixed names needs it
    // to show its longest name whole.
    void FitSettingsColumn();

    std::shared_ptr<const StudyFormDescription> description_;
    std::vector<BuiltRow> rows_;
    std::vector<BuiltPane> panes_;
    // Top to bottom: the settings, the kind's lists, the filter, the run bar, the grid.
    std::vector<QWidget*> parts_;
    FormTabOrder tabOrder_{{}};
    QScrollArea* settingsColumn_ = nullptr;
    QMetaObject::Connection keepFocusInRunBar_;
    QMetaObject::Connection refusalWatch_;
    FittedTabWidget* settingsTabs_ = nullptr;
    QTabWidget* kindTabs_ = nullptr;
    EventFilterEditor* filterEditor_ = nullptr;
    QPushButton* compile_ = nullptr;
    PresetsFlyoutMenu* filterPresets_ = nullptr;
    StatusIndicator* filterStatus_ = nullptr;
    EventsDataGrid* grid_ = nullptr;
    DataGridLayoutMenuButton* layoutButton_ = nullptr;
    EventGeneratorStatsView* stats_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    ProgressIndicator* progress_ = nullptr;
    DateBoxPicker* findDate_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* unlock_ = nullptr;
    // Run, Cancel and the progress, or the find date and Find.
    QStackedLayout* runTurns_ = nullptr;
    RefusalLine* refusal_ = nullptr;
};

}  // namespace orbalt
