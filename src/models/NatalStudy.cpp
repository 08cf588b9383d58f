/*
 * Keeps the natal record beside a separate birth date and time of day. AssignNatalRecord sets the
 * three together, and NatalDateTime joins the last two again without consulting the record.
 */
#include "models/NatalStudy.h"

#include <chrono>

#include "base/Errors.h"
#include "models/DefaultSettingsModel.h"

namespace orbalt {

const orbalt::NatalRecord& NatalStudy::NatalRecord() const
{
    // Reading an unset record is an error, so callers must assign one first.
    if (!natalRecord_)
        throw InvalidOperationError("NatalRecord has not been set");
    return *natalRecord_;
}

LocalDateTime NatalStudy::NatalDateTime() const
{
    // This gives the full birth moment as long as natalDate_ is at midnight, which
    // AssignNatalRecord sees to.
    return LocalDateTime(natalDate_.Time() + natalTime_);
}

void NatalStudy::AssignNatalRecord(const orbalt::NatalRecord& record)
{
    natalRecord_ = record;
    const date::local_time<Ticks> birth = record.NatalDateTime().Time();
    // A birth on 17 May at 08:45 splits into 17 May 00:00 and 08:45. Flooring rounds down for
    // moments before 1970 too, where truncation would land on the next midnight and leave a
    // negative time.
    const auto midnight = std::chrono::floor<date::days>(birth);
    natalDate_ = LocalDateTime(date::local_time<Ticks>(midnight));
    natalTime_ = birth - midnight;
}

void NatalStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    AssignNatalRecord(defaults.NatalRecord);
}

}  // namespace orbalt
