/*
 * Searches for the sign ingresses of the chosen bodies and names the metrics of the resulting
 * events.
 */
#include "models/SignIngressesStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/SignIngressEventFactory.h"
#include "events/generators/SignIngressesGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> SignIngressesStudy::ExportMetrics() const
{
    // The plane is read at each call, so the metrics follow a later change of it.
    return SignIngressEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> SignIngressesStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<SignIngressesGenerator>();
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
