#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QUuid>

#include "models/Study.h"

namespace orbalt {

// The stored part of a timeline: which studies it merges, by the identifiers of their
// models, in the order they were chosen. The merge itself is its view model's work.
class TimelineStudy final : public Study {
public:
    static constexpr std::string_view TypeName = "TimelineStudy";

    // A new timeline: a new identifier and no sources.
    explicit TimelineStudy(std::string name) : Study(std::move(name)) {}
    // As a document holds it; the list is kept as read, duplicates and all.
    TimelineStudy(const QUuid& id, std::string name, std::vector<QUuid> studyIds)
        : Study(id, std::move(name)), StudyIds(std::move(studyIds))
    {
    }

    std::vector<QUuid> StudyIds;

    // All three members are read through the document constructor.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("StudyIds", StudyIds, MemberRole::ConstructorArgument);
        VisitStudyMembers(visit, MemberRole::ConstructorArgument);
    }
};

}  // namespace orbalt
