#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "models/ConfigurationActivationsStudy.h"

namespace orbalt {

// The grand trines of transiting bodies that fall on a natal body.
class GrandTrineActivationsStudy final : public ConfigurationActivationsStudy {
public:
    static constexpr std::string_view TypeName = "GrandTrineActivationsStudy";

    using ConfigurationActivationsStudy::ConfigurationActivationsStudy;

    std::string DefaultName() const override { return "Grand Trine Activations"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
