#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json/JsonError.h"

namespace orbalt {

// A record that lacks members it cannot do without. Raised while reading inside a record,
// which does not know the study it belongs to; the entry reader names the study.
class MissingMembersError : public JsonError {
public:
    explicit MissingMembersError(const std::vector<std::string_view>& members)
        : JsonError(Describe(members)), members_(Describe(members)), plural_(members.size() > 1)
    {
    }

    // The names quoted and joined: "NatalRecord", "NatalDate" and "NatalTime".
    const std::string& Members() const noexcept { return members_; }
    bool Plural() const noexcept { return plural_; }

private:
    static std::string Describe(const std::vector<std::string_view>& members)
    {
        std::string text;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0)
                text += i + 1 == members.size() ? " and " : ", ";
            text += "\"" + std::string(members[i]) + "\"";
        }
        return text;
    }

    std::string members_;
    bool plural_;
};

}  // namespace orbalt
