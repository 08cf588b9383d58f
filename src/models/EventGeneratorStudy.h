#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "filter_script/IFilterScriptRunner.h"
#include "models/GeneratorStudy.h"

namespace orbalt {

class DefaultSettingsModel;
struct SearchInputs;

// A study whose search may be narrowed by a filter expression. Base of the 42 study kinds:
// each kind adds its own members (listed once, in stored order, by its VisitMembers) and
// the call of its generator (its StartSearch); the run itself is the same for all.
class EventGeneratorStudy : public GeneratorStudy {
public:
    // A filter stored as null is no filter, written back as null until it is set.
    const std::string& FilterScript() const { return filterScript_ ? *filterScript_ : NoText(); }
    // Any new text, even the same, drops the compiled filter.
    void SetFilterScript(std::string text);
    // The compiled filter of the current text, or none; not stored.
    const std::shared_ptr<IFilterScriptRunner>& FilterScriptRunner() const { return filterScriptRunner_; }
    void SetFilterScriptRunner(std::shared_ptr<IFilterScriptRunner> runner) { filterScriptRunner_ = std::move(runner); }

    // The settings a new study of the kind takes on its model from the defaults, beyond
    // the location, ephemeris and dates of its constructor: a natal kind's natal record,
    // date and time, and the orbs or house system that its kind keeps on the model.
    // Nothing for the kinds that take their defaults through their view models.
    virtual void AssignModelDefaults(const DefaultSettingsModel& defaults);

    void GenerateEvents(std::function<void(int)> progress, std::stop_token token) final;

    // The one constructor of every kind: a new identifier, no events, the empty filter.
    EventGeneratorStudy(std::string name, orbalt::Location location, orbalt::ZodiacSystem zodiacSystem,
                        orbalt::CoordinateOrigin coordinateOrigin, orbalt::ReferencePlane referencePlane,
                        const LocalDateTime& startDateTime, const LocalDateTime& endDateTime);

protected:
    // The members every kind stores after its own: "FilterScript", "Location" to "Events",
    // "Id" and "Name".
    template <class Visitor>
    void VisitCommonMembers(Visitor& visit, PlaneMember plane = PlaneMember::Stored)
    {
        visit("FilterScript", filterScript_, MemberRole::Stored);
        VisitGeneratorMembers(visit, plane);
        VisitStudyMembers(visit, MemberRole::Stored);
    }

private:
    // Builds the kind's generator from the inputs (keeping it in them for the length of the
    // run) and starts its search with the kind's own members in the generator's order.
    virtual TaskFuture<std::vector<Event>> StartSearch(SearchInputs& inputs) = 0;

    std::optional<std::string> filterScript_ = std::string();
    std::shared_ptr<IFilterScriptRunner> filterScriptRunner_;
};

}  // namespace orbalt
