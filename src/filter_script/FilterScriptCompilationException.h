#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace orbalt {

// A filter script that could not be compiled. The study framework catches it by type and
// shows its message; the inner error, when present, is the failure that caused it.
class FilterScriptCompilationException : public std::runtime_error {
public:
    explicit FilterScriptCompilationException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner))
    {
    }

    const std::exception_ptr& InnerError() const noexcept { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace orbalt
