#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "models/ConfigurationActivationsStudy.h"

namespace orbalt {

// The T-squares of transiting bodies that fall on a natal body.
class TSquareActivationsStudy final : public ConfigurationActivationsStudy {
public:
    static constexpr std::string_view TypeName = "TSquareActivationsStudy";

    using ConfigurationActivationsStudy::ConfigurationActivationsStudy;

    std::string DefaultName() const override { return "T-Square Activations"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
