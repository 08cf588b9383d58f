#pragma once

#include <memory>

#include "base/LocalDateTime.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"
#include "events/EventTypeEnums.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt {

// The latitude extrema generator of a study, whatever the selection: the generator holds the
// selection and applies it after its clean-up filters, which need both kinds.
class LatitudeExtremaGeneratorFactory {
public:
    static std::shared_ptr<EventGeneratorBase> Create(std::shared_ptr<Ephemeris> ephemeris, const Location& location,
                                                      const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                                      std::shared_ptr<IFilterScriptRunner> filterRunner,
                                                      EventTypeEnums::LatitudeExtremumType eventType);
};

}  // namespace orbalt
