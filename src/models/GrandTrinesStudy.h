#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "models/ConfigurationFiguresStudy.h"

namespace orbalt {

// The grand trines formed by one body of each of the three lists.
class GrandTrinesStudy final : public ConfigurationFiguresStudy {
public:
    static constexpr std::string_view TypeName = "GrandTrinesStudy";

    using ConfigurationFiguresStudy::ConfigurationFiguresStudy;

    std::string DefaultName() const override { return "Grand Trines"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
