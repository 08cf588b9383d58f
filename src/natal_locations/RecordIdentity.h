#pragma once

#include <cstdint>

namespace orbalt {

// The identities that tell the records of a shared list apart through their edits
// (NatalRecord::ListIdentity, Location::ListIdentity): a new one for each record read from the
// file, taken in from another program or added in an editor, never 0, never given twice in a run.
class RecordIdentity {
public:
    RecordIdentity() = delete;

    // Any thread may take one.
    static std::uint64_t New();
};

}  // namespace orbalt
