/*
 * Lists a triad's members other than the given body; a body outside the triad leaves all three.
 */
#include "events/generators/BodyTriad.h"

namespace orbalt {

std::vector<Body> BodyTriad::GetOtherBodies(const Body& body) const
{
    std::vector<Body> others;
    for (const Body* member : {&First, &Second, &Third})
        if (member->Nbr() != body.Nbr())
            others.push_back(*member);
    return others;
}

}  // namespace orbalt
