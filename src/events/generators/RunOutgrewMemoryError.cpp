/*
 * Builds the error that ends a search for lack of memory, carrying the event count both inside the
 * user's message and as a number for the code that catches it.
 */
#include "events/generators/RunOutgrewMemoryError.h"

#include <string>

#include "base/NumberFormat.h"

namespace orbalt {

namespace {

std::string OutgrewMemoryMessage(std::size_t eventCount)
{
    return "The search was stopped before its events filled the computer's memory. It had found " +
           NumberFormat::Format(static_cast<double>(eventCount), "#,##0") +
           " events by then. Shorten the date range or choose fewer bodies or aspects, then run it again.";
}

}  // namespace

// The base is initialised before eventCount_, so the message must come from the parameter.
RunOutgrewMemoryError::RunOutgrewMemoryError(std::size_t eventCount)
    : std::runtime_error(OutgrewMemoryMessage(eventCount)), eventCount_(eventCount)
{
}

}  // namespace orbalt
