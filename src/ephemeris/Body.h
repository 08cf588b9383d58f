#pragma once

#include <functional>
#include <string>

#include "ephemeris/EphemerisEnums.h"

namespace orbalt {

// One entry of a body table. Two bodies are the same body when their numbers agree.
class Body {
public:
    Body() = default;
    Body(int nbr, std::string name, std::string shortName, orbalt::BodyType bodyType, bool goesRetrograde)
        : nbr_(nbr), name_(std::move(name)), shortName_(std::move(shortName)), bodyType_(bodyType),
          goesRetrograde_(goesRetrograde)
    {
    }

    int Nbr() const { return nbr_; }
    const std::string& Name() const { return name_; }
    const std::string& ShortName() const { return shortName_; }
    orbalt::BodyType BodyType() const { return bodyType_; }
    bool GoesRetrograde() const { return goesRetrograde_; }

    // Texts a stored body held as null (a file of another program of the family may): they
    // read as empty and are written back as null.
    bool NameNull() const { return nameNull_; }
    bool ShortNameNull() const { return shortNameNull_; }
    void KeepNullTexts(bool nameNull, bool shortNameNull)
    {
        nameNull_ = nameNull;
        shortNameNull_ = shortNameNull;
    }

    bool operator==(const Body& other) const { return nbr_ == other.nbr_; }

private:
    int nbr_ = 0;
    std::string name_;
    std::string shortName_;
    orbalt::BodyType bodyType_ = orbalt::BodyType::Undefined;
    bool goesRetrograde_ = false;
    bool nameNull_ = false;
    bool shortNameNull_ = false;
};

}  // namespace orbalt

template <>
struct std::hash<orbalt::Body> {
    std::size_t operator()(const orbalt::Body& body) const noexcept { return std::hash<int>{}(body.Nbr()); }
};
