/*
 * Turns a study's choice of activation type into a generator. Create only names the candidate
 * classes and the error text; the shared SelectionGeneratorFactory does the choosing and building.
 */
#include "events/generators/ParallelActivationsGeneratorFactory.h"

#include <utility>

#include "events/generators/ContraparallelActivationGenerator.h"
#include "events/generators/ParallelActivationGenerator.h"
#include "events/generators/ParallelActivationsGenerator.h"
#include "events/generators/SelectionGeneratorFactory.h"

namespace orbalt {

// The template arguments below are positional: with the last two swapped, a request for parallels
// would build the contraparallel generator.
std::shared_ptr<EventGeneratorBase> ParallelActivationsGeneratorFactory::Create(
    std::shared_ptr<Ephemeris> ephemeris, const Location& location, const LocalDateTime& localStart,
    const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner,
    EventTypeEnums::ParallelActivationType eventType)
{
    // The classes for All, for the first kind and for the second kind, in that order.
    using Factory = SelectionGeneratorFactory<ParallelActivationsGeneratorBase, ParallelActivationsGenerator,
                                              ParallelActivationGenerator, ContraparallelActivationGenerator>;
    // ephemeris and filterRunner are given up to this call and must not be used after it.
    return Factory::Create(eventType, "Unsupported parallel activation type.", std::move(ephemeris), location,
                           localStart, localEnd, std::move(filterRunner));
}

}  // namespace orbalt
