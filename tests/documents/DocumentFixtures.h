#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbalt::fixtures {

// Stored documents written out by hand from their stored forms. The sources use LF; the
// documents' text has CR LF, which Crlf puts in.
std::string Crlf(std::string_view text);

// A workspace of four studies (mundane stations with two events and a layout, T-square
// activations with a null layout, solar limit transits without a layout, a timeline),
// in the exact text the program writes.
std::string GoldenWorkspace();

// One of the values a study kind keeps of its own, each a distinct sample.
enum class Own {
    Bodies,
    InnerBodies,
    MiddleBodies,
    OuterBodies,
    NatalBodies,
    TransitingBodies,
    TransitBodies,
    Aspects,
    TransitingAspects,
    HotspotDegrees,
    Arcs,
    AspectOrb,
    TransitOrb,
    Orb,
    EventType,
    HouseSystem,
    StartTime,
    LunarEclipseTypes,
    SolarEclipseTypes,
    MoonPhaseTypes,
    Natal,
};

struct KindFixture {
    std::string_view Record;  // "SignIngressesStudy"
    std::vector<Own> Members;
    bool StoresPlane = true;
};

// The 42 event-generating kinds with their own members in stored order.
const std::vector<KindFixture>& Kinds();

// The text of one study entry of a kind at the depth of "StudyViewModels" elements, with no
// events and an empty layout.
std::string EntryText(const KindFixture& kind, std::string_view id, std::string_view name);

// A workspace document holding the given entries (texts from EntryText, LF line ends).
std::string WorkspaceText(const std::vector<std::string>& entries);

}  // namespace orbalt::fixtures
