#include "documents/DocumentError.h"

#include "base/Json/JsonError.h"

namespace orbalt {

namespace {

// The last member named in a reading path such as "$.StudyViewModels[0].SignIngressesStudy.Events[3]".
std::string LastMemberOf(const std::string& path)
{
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string member = path.substr(dot + 1);
    std::size_t bracket = member.find('[');
    if (bracket != std::string::npos)
        member.erase(bracket);
    return member;
}

}  // namespace

DocumentError DocumentError::FromReading(std::string_view document, const JsonError& error,
                                         const std::optional<std::string>& study)
{
    std::string message = std::string(document) + " is not valid:";
    std::string member = LastMemberOf(error.Path());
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
