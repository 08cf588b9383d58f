#pragma once

#include <vector>

#include <QString>

namespace orbalt {

// What the system's user database says of a user, looked up in one place for every file
// message that names a user and every check of what a user may do.
class SystemUser {
public:
    SystemUser() = delete;

    // The user's login name, or their number when the system knows no name for it.
    static QString NameOf(unsigned user);
    // The groups the user belongs to, their primary group first; empty when the system knows no
    // such user.
    static std::vector<unsigned> GroupsOf(unsigned user);
};

}  // namespace orbalt
