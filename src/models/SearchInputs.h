#pragma once

#include <memory>
#include <stdexcept>
#include <stop_token>
#include <utility>

#include "base/LocalDateTime.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt {

// What one run of a study hands its generator: a fresh ephemeris, the place, the local
// date range, the compiled filter (or none), the progress callback and the stop token.
// Only the kinds' sources use it; the generator it builds stays inside the run.
struct SearchInputs {
    std::shared_ptr<orbalt::Ephemeris> Ephemeris;
    orbalt::Location Location;
    LocalDateTime Start;
    LocalDateTime End;
    std::shared_ptr<IFilterScriptRunner> FilterRunner;
    ProgressCallback Progress;
    std::stop_token Token;
    // The run's generator, kept until the run ends.
    std::shared_ptr<EventGeneratorBase> Generator;

    // A generator built with the common constructor.
    template <class Generator>
    Generator& Make()
    {
        auto generator = std::make_shared<Generator>(Ephemeris, Location, Start, End, FilterRunner);
        this->Generator = generator;
        return *generator;
    }

    // A generator a factory chose, seen as the family base whose search the kind calls.
    template <class FamilyBase>
    FamilyBase& Adopt(std::shared_ptr<EventGeneratorBase> made)
    {
        auto generator = std::dynamic_pointer_cast<FamilyBase>(made);
        if (!generator)
            throw std::logic_error("The generator factory built a generator of another family.");
        this->Generator = std::move(made);
        return *generator;
    }
};

}  // namespace orbalt
