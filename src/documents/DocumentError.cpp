#include "documents/DocumentError.h"

#include "base/Json/JsonError.h"

namespace orbalt {

DocumentError DocumentError::FromReading(std::string_view document, const JsonError& error,
                                         const std::optional<std::string>& study)
{
    std::string message = std::string(document) + " is not valid:";
    // The reader cuts a long member name, so that the place and the reason below always show.
    const std::string& member = error.Member();
    if (!member.empty())
        message += " member \"" + member + "\"";
    if (study)
        message += std::string(member.empty() ? " in " : " of ") + *study;
    if (error.HasPosition())
        message += " at line " + std::to_string(error.Line()) + ", byte " + std::to_string(error.BytePositionInLine());
    message += ": " + error.Reason();
    return DocumentError(message);
}

DocumentError DocumentError::MissingMembers(std::string_view document, const std::string& members, bool plural,
                                            const std::optional<std::string>& study)
{
    std::string message = std::string(document) + " is not valid: " + (plural ? "members " : "member ") + members +
                          (plural ? " are missing" : " is missing");
    if (study)
        message += " in " + *study;
    return DocumentError(message + ".");
}

DocumentError DocumentError::FromWriting(std::string_view document, const std::string& reason,
                                         std::string_view member, const std::optional<std::string>& study)
{
    std::string message = std::string(document) + " cannot be saved:";
    if (!member.empty())
        message += " member \"" + std::string(member) + "\"";
    if (study)
        message += std::string(member.empty() ? " in " : " of ") + *study;
    return DocumentError(message + ": " + reason);
}

}  // namespace orbalt
