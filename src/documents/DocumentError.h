#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orbalt {

class JsonError;

// A stored document that cannot be read, or a document that cannot be written, in words
// the user can act on:
//     The workspace file is not valid: member "NatalTime" is missing in study "Venus Stations".
//     The workspace file is not valid: member "EventType" of study "Venus Stations" at line 40,
//     byte 22: The value 7 is not one of the choices of this member.
// Reading never leaves anything half-done behind such an error: the caller's state is as
// it was. `study` is the phrase that names a study: study "Venus Stations", or study 3 when
// its name could not be read.
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const std::string& message) : std::runtime_error(message) {}

    // "<document> is not valid: " and the place and reason of a reading failure; the study
    // is named when the failure lies inside one.
    static DocumentError FromReading(std::string_view document, const JsonError& error,
                                     const std::optional<std::string>& study = std::nullopt);
    // "<document> is not valid: members "A" and "B" are missing in study "S"."
    static DocumentError MissingMembers(std::string_view document, const std::string& members, bool plural,
                                        const std::optional<std::string>& study);
    // "<document> cannot be saved: " and the member and study of a value that cannot be written.
    static DocumentError FromWriting(std::string_view document, const std::string& reason,
                                     std::string_view member = {}, const std::optional<std::string>& study = std::nullopt);
};

}  // namespace orbalt
