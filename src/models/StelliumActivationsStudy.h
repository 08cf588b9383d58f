#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "models/ConfigurationActivationsStudy.h"

namespace orbalt {

// The stelliums of transiting bodies that fall on a natal body.
class StelliumActivationsStudy final : public ConfigurationActivationsStudy {
public:
    static constexpr std::string_view TypeName = "StelliumActivationsStudy";

    using ConfigurationActivationsStudy::ConfigurationActivationsStudy;

    std::string DefaultName() const override { return "Stellium Activations"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
