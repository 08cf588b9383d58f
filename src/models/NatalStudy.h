#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/LocalDateTime.h"
#include "ephemeris/NatalRecord.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// A study that relates the sky of its date range to a natal chart. The natal moment is
// NatalDate plus NatalTime, read in the natal record's time zone; the record's own birth
// date-time fills both when a record is chosen, after which the three change apart.
class NatalStudy : public EventGeneratorStudy {
public:
    using EventGeneratorStudy::EventGeneratorStudy;

    // Raises InvalidOperationError "NatalRecord has not been set" when there is none.
    const orbalt::NatalRecord& NatalRecord() const;
    // Whether a record is set: the question to ask before reading it (a study without
    // one is not ready to run).
    bool HasNatalRecord() const { return natalRecord_.has_value(); }
    void SetNatalRecord(std::optional<orbalt::NatalRecord> record) { natalRecord_ = std::move(record); }
    const LocalDateTime& NatalDate() const { return natalDate_; }
    void SetNatalDate(const LocalDateTime& value) { natalDate_ = value; }
    Ticks NatalTime() const { return natalTime_; }
    void SetNatalTime(Ticks value) { natalTime_ = value; }

    // NatalDate plus NatalTime, whatever time of day NatalDate holds.
    LocalDateTime NatalDateTime() const;

    // A chosen record: the study keeps its own copy, and takes the date (at midnight) and
    // the time of day of the record's birth date-time.
    void AssignNatalRecord(const orbalt::NatalRecord& record);

    // The default natal record; kinds with orbs on the model add theirs.
    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;

protected:
    // "NatalRecord", "NatalDate" and "NatalTime": the first members of every natal kind.
    template <class Visitor>
    void VisitNatalMembers(Visitor& visit)
    {
        // A study read without a record opens not ready to run, never fails the workspace.
        visit("NatalRecord", natalRecord_);
        visit("NatalDate", natalDate_, MemberRole::Required);
        visit("NatalTime", natalTime_, MemberRole::Required);
    }

private:
    std::optional<orbalt::NatalRecord> natalRecord_;
    // Zero until the creator assigns them: 0001-01-01 and no time of day.
    LocalDateTime natalDate_ = LocalDateTime::FromFields(1, 1, 1);
    Ticks natalTime_{0};
};

}  // namespace orbalt
