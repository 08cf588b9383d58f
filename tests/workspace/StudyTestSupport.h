/*
 * Lets a test drive real study view models without real searches, dialogs or files. A test assigns
 * ScriptedStudy's Search, wraps the study in its view model with the services from
 * RecordingServices::Bundle, and adds it to a TestWorkspace, which owns it. The bundles share the
 * recorder's lists, so the test reads statuses and exported events from the recorder afterwards.
 * FailExport has to be set before Bundle is called, because the bundle takes a copy of it.
 */
#pragma once

// Stand-ins for the study view-model tests: a study kind whose search is scripted, its view
// model, a workspace, default presets, and a service bundle that records the status texts.

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QStringList>

#include "TestSupport.h"
#include "base/Errors.h"
#include "base/TaskFuture.h"
#include "base/TaskPromise.h"
#include "models/EventGeneratorStudy.h"
#include "models/SearchInputs.h"
#include "support/ScriptedDialogService.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "viewmodels/StudyViewModel.h"
#include "workspace/IDefaultPresets.h"
#include "workspace/StudyWorkspaceBase.h"

namespace orbalt::test {

// `count` events, one a day from 2024-01-01 12:00 UTC, in UTC.
inline std::vector<Event> DailyEvents(std::size_t count)
{
    std::vector<Event> events;
    events.reserve(count);
    // Julian days count whole days, so adding i moves on by i days at the same hour: i = 2 gives 3
    // January at 12:00.
    const double start = JulianDay(2024, 1, 1, 12);
    for (std::size_t i = 0; i < count; ++i)
        events.emplace_back(DateTimeUTC(start + static_cast<double>(i)), "UTC", EventType{}, "Event " + std::to_string(i),
                            std::vector<std::string>{std::to_string(i)});
    return events;
}

// A study whose search runs the script on the worker: it returns events, throws, or waits for
// the stop token.
class ScriptedStudy final : public EventGeneratorStudy {
public:
    // A complete set of parameters with a range of one month, so that a test can run the search
    // without setting anything.
    ScriptedStudy()
        : EventGeneratorStudy("Scripted", Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                              ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1))
    {
    }

    // Finds nothing until a test assigns its own script. A script may be replaced between runs,
    // and the next run uses the new one.
    std::function<std::vector<Event>(const std::stop_token&, const ProgressCallback&)> Search =
        [](const std::stop_token&, const ProgressCallback&) { return std::vector<Event>{}; };

    std::string DefaultName() const override { return "Scripted"; }
    std::vector<EventMetric> ExportMetrics() const override { return {EventMetric{"Number", 0}}; }

private:
    // Search is read when the lambda runs, not when the study is built. The script gets the token
    // and the progress callback of this very run, so it can watch for a stop.
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& inputs) override
    {
        TaskPromise<std::vector<Event>> promise;
        auto search = [this, &inputs] { return Search(inputs.Token, inputs.Progress); };
        promise.Complete(search);
        return promise.get_future();
    }
};

class ScriptedStudyViewModel final : public EventGeneratorStudyViewModel {
public:
    ScriptedStudyViewModel(std::shared_ptr<ScriptedStudy> model, StudyServices services)
        : EventGeneratorStudyViewModel(std::move(model), std::move(services))
    {
        // Set here because the model already has its parameters; the study can then run without
        // one being edited first.
        StoreIsParametersDefined(ParametersAreDefined());
    }
};

// The services of a study with the scripted dialogs, recording the status texts.
struct RecordingServices {
    // Shared pointers, so each bundle keeps writing to the same dialogs and lists, and they
    // outlive the recorder if a view model still holds them.
    std::shared_ptr<ScriptedDialogService> Dialogs = std::make_shared<ScriptedDialogService>();
    std::shared_ptr<QStringList> Statuses = std::make_shared<QStringList>();
    std::shared_ptr<std::vector<EventList>> Exported = std::make_shared<std::vector<EventList>>();
    bool FailExport = false;

    // May be called once for each study: the studies then share one record, in the order things
    // happened.
    StudyServices Bundle()
    {
        StudyServices services;
        services.Dialogs = Dialogs;
        services.Windows = Dialogs;
        services.Clipboard = Dialogs;
        // The lambdas capture a copy of the pointer, not this, so they do not depend on the
        // recorder staying alive.
        auto statuses = Statuses;
        services.ShowTransientStatus = [statuses](const QString& text) { statuses->append(text); };
        // Transient, idle and busy texts go to one list, so its last entry is the latest status of
        // any kind.
        services.ShowIdleStatus = services.ShowTransientStatus;
        services.ShowBusyStatus = services.ShowTransientStatus;
        auto exported = Exported;
        const bool fail = FailExport;
        // The throw happens inside a coroutine, so the caller meets it when it awaits the task,
        // not at the call. The captures belong to the lambda object, not to the coroutine; that is
        // enough here because the body does not suspend. With a co_await added, the lambda would
        // have to live until the coroutine ends.
        services.ExportTimeline = [exported, fail](QString, EventList events) -> QCoro::Task<> {
            if (fail)
                throw IOError("The disk is full.");
            exported->push_back(std::move(events));
            co_return;
        };
        // The path and the columns are dropped; a test can see which events were exported, but not
        // by which of the three functions.
        services.ExportColumns = [exported, fail](QString, std::vector<ExportColumnSpec>, EventList events) -> QCoro::Task<> {
            if (fail)
                throw IOError("The disk is full.");
            exported->push_back(std::move(events));
            co_return;
        };
        services.ExportByMetrics = [exported, fail](QString, std::vector<EventMetric>, EventList events) -> QCoro::Task<> {
            if (fail)
                throw IOError("The disk is full.");
            exported->push_back(std::move(events));
            co_return;
        };
        return services;
    }
};

// A workspace that only holds studies.
class TestWorkspace final : public StudyWorkspaceBase {
public:
    DefaultSettingsModel Defaults;
    bool Locked = false;
    bool Dirty = false;
    StudyViewModel* Selected = nullptr;

    const DefaultSettingsModel& DefaultSettings() const override { return Defaults; }
    bool IsWorkspaceLocked() const override { return Locked; }
    // In the order they were added. The pointers are borrowed and stay valid until the study is
    // deleted.
    std::vector<StudyViewModel*> Studies() const override
    {
        std::vector<StudyViewModel*> studies;
        for (const auto& study : studies_)
            studies.push_back(study.get());
        return studies;
    }
    void AddStudy(std::unique_ptr<StudyViewModel> study) override
    {
        studies_.push_back(std::move(study));
        // Sent after the study is stored, so a listener that asks for Studies() finds it, but
        // before Selected and Dirty are set.
        emit StudyViewModelsChanged();
        Selected = studies_.back().get();
        Dirty = true;
    }
    // As the workspace deletes a study: its events cleared, removed, then announced.
    void DeleteStudy(StudyViewModel* study)
    {
        // Not every study need have events; the cast gives null for those that have none.
        if (auto* events = dynamic_cast<IEventStudyViewModel*>(study))
            events->ClearEvents();
        // Copied first, so that the last signal does not have to read it from a removed study.
        const QUuid id = study->Id();
        // Holds the study until the function returns. Listeners to both signals therefore no
        // longer find it in Studies(), yet a pointer they still keep is not dangling.
        std::unique_ptr<StudyViewModel> removed;
        for (auto it = studies_.begin(); it != studies_.end(); ++it)
            if (it->get() == study) {
                // Moved out before the erase, which would otherwise destroy it. The erase
                // invalidates the iterator, so the loop has to stop there.
                removed = std::move(*it);
                studies_.erase(it);
                break;
            }
        emit StudyViewModelsChanged();
        emit StudyDeleted(id);
    }

private:
    std::vector<std::unique_ptr<StudyViewModel>> studies_;
};

// Default presets as a test sets them.
struct TestDefaultPresets final : IDefaultPresets {
    // An optional left empty stands for no default preset, which differs from a preset holding an
    // empty list.
    std::optional<EphemerisSettings> Ephemeris;
    std::optional<std::vector<double>> Aspects, Hotspots, Arcs;
    std::optional<std::string> FilterScript;
    std::map<BodyPresetCategory, std::vector<int>> Bodies;

    std::optional<EphemerisSettings> DefaultEphemeris() const override { return Ephemeris; }
    std::optional<std::vector<double>> DefaultAspects() const override { return Aspects; }
    std::optional<std::vector<double>> DefaultHotspots() const override { return Hotspots; }
    std::optional<std::vector<double>> DefaultArcs() const override { return Arcs; }
    std::optional<std::string> DefaultFilterScript() const override { return FilterScript; }
    std::optional<std::vector<int>> DefaultBodies(BodyPresetCategory category) const override
    {
        const auto found = Bodies.find(category);
        // A category without an entry gives no preset; one stored with an empty list gives that
        // empty list.
        return found == Bodies.end() ? std::nullopt : std::optional<std::vector<int>>(found->second);
    }
};

}  // namespace orbalt::test
