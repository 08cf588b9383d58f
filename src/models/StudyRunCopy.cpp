/*
 * Makes a second study of the source's own class and notes which address in it answers to which in
 * the source. Two walks through the same VisitMembers do this: the first gathers the source's
 * addresses, the second assigns and pairs by position. The pairs are plain addresses, so a lookup
 * makes sense only while the source stays where it is.
 */
#include "models/StudyRunCopy.h"

#include <string_view>
#include <type_traits>

#include "models/StudyKinds.h"

namespace orbalt {

namespace {

struct MemberAddresses {
    std::vector<void*> Addresses;

    template <class T>
    void operator()(std::string_view, T& value, MemberRole = MemberRole::Stored)
    {
        Addresses.push_back(&value);
    }
};

// Assigns each member of the copy the source's member at the same place (one kind, so one
// type at each place).
struct MemberCopier {
    const std::vector<void*>& Sources;
    std::vector<std::pair<const void*, void*>>& Pairs;
    std::size_t Index = 0;

    template <class T>
    void operator()(std::string_view, T& value, MemberRole = MemberRole::Stored)
    {
        // The cast is unchecked: it holds only while VisitMembers visits the same members in the
        // same order for both studies.
        const T& source = *static_cast<const T*>(Sources[Index]);
        value = source;
        Pairs.emplace_back(&source, &value);
        ++Index;
    }
};

}  // namespace

StudyRunCopy::StudyRunCopy(EventGeneratorStudy& source)
{
    StudyKinds::Visit(source, [&](auto& kind) {
        using Kind = std::remove_cvref_t<decltype(kind)>;
        auto copy = std::make_shared<Kind>(kind.Name(), kind.Location(), kind.ZodiacSystem(), kind.CoordinateOrigin(),
                                           kind.ReferencePlane(), kind.StartDateTime(), kind.EndDateTime());
        MemberAddresses sources;
        kind.VisitMembers(sources);
        MemberCopier copier{sources.Addresses, members_};
        copy->VisitMembers(copier);
        copy->SetFilterScriptRunner(kind.FilterScriptRunner());
        // Only the pointer moves; the study itself stays put, so the addresses just paired remain
        // good.
        copy_ = std::move(copy);
    });
}

}  // namespace orbalt
