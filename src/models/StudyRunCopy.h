#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "models/EventGeneratorStudy.h"

namespace orbalt {

// A copy of a study of one of the 42 kinds for one run: every stored member copied, the
// compiled filter shared. The run reads its settings from the copy, so what the run is given
// (only what the study's lists offer) can differ from what the study holds and will write
// back, and nothing the user does meanwhile reaches the run.
//
//     StudyRunCopy run(model);
//     if (std::vector<Body>* bodies = run.Counterpart(model.InnerBodies))  // the copy's list
//         *bodies = offered;
//     worker: run.Study()->GenerateEvents(progress, token);
class StudyRunCopy {
public:
    // A study of no known kind has no copy: Study() is null.
    explicit StudyRunCopy(EventGeneratorStudy& source);

    const std::shared_ptr<EventGeneratorStudy>& Study() const { return copy_; }

    // The copy's member that stands where `sourceMember` stands in the source; null for
    // anything that is no stored member of the source.
    template <class T>
    T* Counterpart(const T& sourceMember) const
    {
        return static_cast<T*>(CounterpartOf(&sourceMember));
    }
    // The same for a member whose type the caller keeps elsewhere.
    void* CounterpartOf(const void* sourceMember) const
    {
        for (const auto& [source, copy] : members_)
            if (source == sourceMember)
                return copy;
        return nullptr;
    }

private:
    std::shared_ptr<EventGeneratorStudy> copy_;
    std::vector<std::pair<const void*, void*>> members_;
};

}  // namespace orbalt
