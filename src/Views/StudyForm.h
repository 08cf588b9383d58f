#pragma once

// How to use
// ----------
// The one form every event-generating study kind shows. The skeleton is built here once:
// the settings block (Study Name, Location with the ephemeris presets beside it, Zodiac,
// Coord. Origin, Ref. Plane, Start Date, End Date), the kind's own block, the "Event Filter"
// area (the editor, Compile and the filter presets), the events grid with its layout button,
// the statistics and the run bar (Run, Cancel, progress, Find date, Find, Export, Unlock),
// all bound to the study. A kind adds only what is its own, as data:
//
//     StudyFormParts parts;
//     parts.Stem = "MundaneStations";                       // layout key, root name
//     parts.Columns = {...};                                 // EventsGridColumn, both planes' headers
//     auto* form = new StudyForm(std::move(parts), parent);
//     auto* type = new Dropdown;                             // a setting row after End Date
//     form->AddSettingRow("Event Type", type);
//     form->SetKindBlock(bodiesList, 15);                    // the lists between settings and filter
//     form->AddBinder([=](GeneratorStudyViewModel& study, FormBindings& bindings) { ... });
//     form->SetDataContext(study);                           // binds everything; Cleanup unbinds
//
// Binders run, in the order added, each time a study is shown; the connections they add to
// `bindings` are dropped when the form stops showing it. Relabelling the grid on a plane
// change needs nothing from the kind: each column carries its equatorial header.

#include <functional>
#include <vector>

#include <QString>

#include "Views/EventsGridColumn.h"
#include "Views/GeneratorStudyViewBase.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace orbalt {

class DataGridLayoutMenuButton;
class DateBoxPicker;
class Dropdown;
class EventFilterEditor;
class EventGeneratorStatsView;
class EventsDataGrid;
class PresetsFlyoutMenu;
class ProgressIndicator;
class StatusIndicator;

struct StudyFormParts {
    // "MundaneStations": the layout key "MundaneStationsDataGridLayout", the form's name
    // "MundaneStationsStudyViewControl".
    QString Stem;
    std::vector<EventsGridColumn> Columns;
    // A kind whose plane is fixed hides the "Ref. Plane" row.
    bool ShowReferencePlane = true;
    // The layout button in the grid cell's top right corner instead of its top left.
    bool LayoutButtonTopRight = false;
};

class StudyForm : public GeneratorStudyViewBase {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudyForm)

public:
    using Binder = std::function<void(GeneratorStudyViewModel& study, FormBindings& bindings)>;

    static constexpr int LeftPanelWidth = 300;
    static constexpr int PanelGap = 15;
    static constexpr int LabelColumnWidth = 90;
    static constexpr int RowGap = 10;
    static constexpr int EventFilterControlHeight = 74;
    static constexpr int FilterPresetsHeight = 26;

    explicit StudyForm(StudyFormParts parts, QWidget* parent = nullptr);
    ~StudyForm() override;

    const StudyFormParts& Parts() const { return parts_; }

    // A row of the settings block after the last one (label, then the input, which the form
    // takes). The input's binding is the kind's (AddBinder).
    void AddSettingRow(const QString& label, QWidget* input);
    // The kind's block between the settings and the filter area, `topGap` pixels below the
    // settings; it takes the height the left panel has left.
    void SetKindBlock(QWidget* block, int topGap = 15);
    void AddBinder(Binder binder);

    void UpdateColumnHeaders(GeneratorStudyViewModel& study) override;

    // The shared controls, for the kind's binders and for tests.
    QLineEdit* StudyNameTextBox() const { return studyName_; }
    Dropdown* LocationDropdown() const { return location_; }
    PresetsFlyoutMenu* EphemerisPresetsMenu() const { return ephemerisPresets_; }
    Dropdown* ZodiacDropdown() const { return zodiac_; }
    Dropdown* CoordinateOriginDropdown() const { return origin_; }
    Dropdown* ReferencePlaneDropdown() const { return plane_; }
    DateBoxPicker* StartDateBoxPicker() const { return startDate_; }
    DateBoxPicker* EndDateBoxPicker() const { return endDate_; }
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

protected:
    void Bind(StudyViewModel& study) override;

private:
    QWidget* BuildLeftPanel();
    QWidget* BuildRightPanel();
    QWidget* BuildFilterArea();
    QWidget* BuildButtonBar();
    QLabel* AddLabel(const QString& text, int row);
    void BindSettings(GeneratorStudyViewModel& study);
    void BindFilterAndRun(GeneratorStudyViewModel& study);
    void UpdateRunState(GeneratorStudyViewModel& study);

    StudyFormParts parts_;
    std::vector<Binder> binders_;
    QGridLayout* settings_ = nullptr;
    int settingRows_ = 0;
    QVBoxLayout* leftLayout_ = nullptr;
    QWidget* kindBlock_ = nullptr;
    QLineEdit* studyName_ = nullptr;
    Dropdown* location_ = nullptr;
    PresetsFlyoutMenu* ephemerisPresets_ = nullptr;
    Dropdown* zodiac_ = nullptr;
    Dropdown* origin_ = nullptr;
    Dropdown* plane_ = nullptr;
    DateBoxPicker* startDate_ = nullptr;
    DateBoxPicker* endDate_ = nullptr;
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
};

}  // namespace orbalt
