#pragma once

#include <string>

#include "base/Errors.h"

namespace orbalt {

// A file that a caller named and that does not exist; it carries the path.
class FileNotFoundError : public IOError {
public:
    FileNotFoundError(const std::string& message, std::string fileName)
        : IOError(message), fileName_(std::move(fileName))
    {
    }
    const std::string& FileName() const noexcept { return fileName_; }

private:
    std::string fileName_;
};

}  // namespace orbalt
