#pragma once

#include <string>

namespace orbalt {

enum class FilterDiagnosticSeverity { Warning, Error };

// One finding of the filter parser. Offset is the zero-based character offset (in UTF-16
// code units, as a text box counts) of the start of the offending text.
struct FilterDiagnostic {
    FilterDiagnosticSeverity Severity = FilterDiagnosticSeverity::Error;
    std::string Message;
    int Offset = 0;
};

}  // namespace orbalt
