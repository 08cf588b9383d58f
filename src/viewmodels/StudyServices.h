#pragma once

// How to use
// ----------
// The services every study view model uses, in one bundle. The composition root fills one
// bundle from its registry and sets it as Current(); view models made by the catalogue or the
// document reader take Current() unless they are given one (tests give their own):
//
//     StudyServices services;
//     services.Dialogs = dialogs; services.Windows = windows; services.Clipboard = clipboard;
//     services.Activity = activity;
//     services.Locations = {locationsService, &locationsService->Locations()};   // keeps the service alive
//     services.NatalRecords = {natalRecordsService, &natalRecordsService->NatalRecords()};
//     services.AspectsPresets = registry.GetService<IPresetManager<AspectsPreset>>();   // and the other five
//     services.ExportColumns = [exporter](QString path, std::vector<ExportColumnSpec> columns, EventList events) {
//         return exporter->ExportToCsv(path, ToExportColumns(columns), events); };
//     StudyServices::SetCurrent(services);
//
// A missing status hook shows nothing; a missing export hook makes the export fail with a
// message, which the study shows like any export failure.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QCoro/QCoroTask>
#include <QString>

#include "ephemeris/Location.h"
#include "ephemeris/NatalRecord.h"
#include "events/EventMetric.h"
#include "services/Collections/ObservableCollection.h"
#include "services/Activity/IActivityReportingService.h"
#include "services/Dialogs/IClipboardService.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Dialogs/IShowWindowService.h"
#include "services/Presets/IPresetManager.h"
#include "models/GeneratorStudy.h"

namespace orbalt {

class ArcsPreset;
class AspectsPreset;
class EphemerisPreset;
class FilterScriptPreset;
class HotspotsPreset;
class SelectableBodiesPreset;

// One visible grid column to export, in display order.
struct ExportColumnSpec {
    QString Identifier;
    QString Header;
    int DisplayIndex = 0;
};

struct StudyServices {
    using StatusHook = std::function<void(const QString&)>;

    std::shared_ptr<IShowMessageDialogService> Dialogs;
    std::shared_ptr<IShowWindowService> Windows;
    std::shared_ptr<IClipboardService> Clipboard;
    // The status bar; the hooks below are told too (tests record through them).
    std::shared_ptr<IActivityReportingService> Activity;

    // The shared list of places the forms' Location drop-downs offer (the locations service's
    // list); none in tests that do not need it.
    std::shared_ptr<ObservableCollection<Location>> Locations;
    // The shared natal records the forms' Natal Record drop-downs offer (the natal-records
    // service's list); none in tests that do not need it.
    std::shared_ptr<ObservableCollection<NatalRecord>> NatalRecords;

    // The stored presets the forms' presets menus list and write; a kind left out offers
    // only Apply (the catalogue's defaults) and no menu.
    std::shared_ptr<IPresetManager<EphemerisPreset>> EphemerisPresets;
    std::shared_ptr<IPresetManager<FilterScriptPreset>> FilterScriptPresets;
    std::shared_ptr<IPresetManager<SelectableBodiesPreset>> SelectableBodiesPresets;
    std::shared_ptr<IPresetManager<AspectsPreset>> AspectsPresets;
    std::shared_ptr<IPresetManager<HotspotsPreset>> HotspotsPresets;
    std::shared_ptr<IPresetManager<ArcsPreset>> ArcsPresets;

    // The status bar: a text shown for a moment; a text that ends an activity; a busy text.
    StatusHook ShowTransientStatus;
    StatusHook ShowIdleStatus;
    StatusHook ShowBusyStatus;

    // The three CSV exports: by the grid's visible columns, by the kind's metric list, and
    // the timeline's date and description.
    std::function<QCoro::Task<>(QString path, std::vector<ExportColumnSpec> columns, EventList events)> ExportColumns;
    std::function<QCoro::Task<>(QString path, std::vector<EventMetric> metrics, EventList events)> ExportByMetrics;
    std::function<QCoro::Task<>(QString path, EventList events)> ExportTimeline;

    void Transient(const QString& text) const
    {
        if (Activity)
            Activity->TransientMessage(text);
        if (ShowTransientStatus)
            ShowTransientStatus(text);
    }
    void Idle(const QString& text) const
    {
        if (Activity)
            Activity->SetIdleState(text);
        if (ShowIdleStatus)
            ShowIdleStatus(text);
    }
    void Busy(const QString& text) const
    {
        if (Activity)
            Activity->ActivityUnderway(text);
        if (ShowBusyStatus)
            ShowBusyStatus(text);
    }

    // Asks for the CSV file an export writes: the save picker with the title, the study's name
    // as the suggested file name (as ProposedFileName makes it of the name, ending in ".csv")
    // and the one file type "CSV Files" (*.csv, text/csv). No path (the user cancelled) or an
    // empty one gives nothing.
    QCoro::Task<std::optional<QString>> AskForCsvFile(QString title, QString suggestedName) const;

    static const StudyServices& Current();
    static void SetCurrent(StudyServices services);
};

}  // namespace orbalt
