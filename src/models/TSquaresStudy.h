#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "models/ConfigurationFiguresStudy.h"

namespace orbalt {

// The t-squares formed by one body of each of the three lists.
class TSquaresStudy final : public ConfigurationFiguresStudy {
public:
    static constexpr std::string_view TypeName = "TSquaresStudy";

    using ConfigurationFiguresStudy::ConfigurationFiguresStudy;

    std::string DefaultName() const override { return "T-Squares"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
