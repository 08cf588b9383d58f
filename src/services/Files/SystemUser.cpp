/*
 * Looks users up by number in the system's user database. Outside Windows both methods start from
 * AccountOf, and the groups are then asked for by the login name and primary group it found. A
 * user who cannot be looked up is no error: the number stands in for the name, and the group list
 * is empty.
 */
#include "services/Files/SystemUser.h"

#include <optional>
#include <string>

#ifndef Q_OS_WIN
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

namespace orbalt {

#ifdef Q_OS_WIN
// The file store names no other users' files here.
QString SystemUser::NameOf(unsigned user) { return QString::number(user); }
std::vector<unsigned> SystemUser::GroupsOf(unsigned) { return {}; }
#else
namespace {

struct Account {
    std::string Name;
    gid_t Group = 0;
};

std::optional<Account> AccountOf(uid_t user)
{
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    // The name is copied into the Account, because pw_name points into the buffer, which ends with
    // this call.
    return Account{found->pw_name, found->pw_gid};
}

}  // namespace

QString SystemUser::NameOf(unsigned user)
{
    const std::optional<Account> account = AccountOf(user);
    return account ? QString::fromLocal8Bit(account->Name.c_str()) : QString::number(user);
}

std::vector<unsigned> SystemUser::GroupsOf(unsigned user)
{
    const std::optional<Account> account = AccountOf(user);
    if (!account)
        return {};
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // A negative result means the array was too small, and count then holds the number needed: for
    // 100 groups it goes from 64 to 100 and the second call has room. On success count is the
    // number filled in, to which the list is cut below.
    if (::getgrouplist(account->Name.c_str(), account->Group, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(account->Name.c_str(), account->Group, groups.data(), &count) < 0)
            return {account->Group};
    }
    groups.resize(static_cast<std::size_t>(count));
    return std::vector<unsigned>(groups.begin(), groups.end());
}
#endif

}  // namespace orbalt
