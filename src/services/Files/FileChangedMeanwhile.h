#pragma once

#include <string>

#include "base/Errors.h"

namespace orbalt {

// A conditional write found that the file no longer holds what the caller last saw of it
// (another program wrote it meanwhile), so it wrote nothing. The caller reads the file again
// and decides anew. An IOError, so that a caller that does not look for it still reports
// that the save did not happen.
class FileChangedMeanwhile : public IOError {
public:
    using IOError::IOError;
};

}  // namespace orbalt
