/*
 * Builds the row and sentence for a transiting body entering a natal house. BuildEvent fills the
 * columns in the constructor's order: body block, cusp angle and sign, house number. The cusp
 * appears in the row alone; the sentence names the body, its sign and the house.
 */
#include "events/factories/HouseIngressEventFactory.h"

#include <vector>

#include "events/MetricText.h"
#include "events/SentenceText.h"

namespace orbalt {

HouseIngressEventFactory::HouseIngressEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddPointColumns("House Cusp");
    AddColumn("Ingress House", EventMetric::WholeNumber);
    AddEventIntervalColumn();
}

Event HouseIngressEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                           orbalt::EventType eventType, const Body& body,
                                           const BodyPosition& position, double cuspDegree, int houseNumber) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);
    values.push_back(AngleText(cuspDegree));
    values.push_back(PointSign(cuspDegree));
    values.push_back(MetricText::Integer(houseNumber));

    // The house number is written a second time through SentenceText, since the sentence keeps its
    // own form of a number apart from the row's MetricText form.
    std::string description = "Transiting " + body.Name() + " " + values[2] + " ingresses natal House number " +
                              SentenceText::Integer(houseNumber) + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
