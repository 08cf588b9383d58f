#pragma once

#include <memory>
#include <utility>

#include "base/Errors.h"
#include "base/LocalDateTime.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "ephemeris/Location.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt {

// What the generator factories of the two extremum studies share: one generator class,
// whatever the selection, since the generator holds the selection and applies it after its
// clean-up filters, which need both kinds.
template <typename Generator>
class ExtremaGeneratorFactory {
public:
    template <typename Selection>
    static std::shared_ptr<EventGeneratorBase> Create(std::shared_ptr<Ephemeris> ephemeris, const Location& location,
                                                      const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                                      std::shared_ptr<IFilterScriptRunner> filterRunner,
                                                      Selection eventType)
    {
        if (!ephemeris)
            throw ArgumentNullError("Value cannot be null.", "ephemeris");
        const CoordinateOrigin origin = ephemeris->CoordinateOrigin();
        auto generator = std::make_shared<Generator>(std::move(ephemeris), location, localStart, localEnd,
                                                     std::move(filterRunner));
        generator->SetBodyTable(EphemerisBodiesFactory::Build(origin));
        // Any value is kept; the search reads 1 and 2 as one kind and everything else as both.
        generator->SetSelectedKind(eventType);
        // The search widens its own range when it runs; until then both ranges are the study's.
        generator->SetRangeStart(generator->Start());
        generator->SetRangeEnd(generator->End());
        generator->SetSearchStart(generator->Start());
        generator->SetSearchEnd(generator->End());
        return generator;
    }
};

}  // namespace orbalt
