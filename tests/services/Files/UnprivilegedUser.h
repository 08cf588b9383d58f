#pragma once

// While it lives, the test acts as a user without privileges, so that the system checks its
// permissions and access lists as it would for anyone but the administrator:
//
//     {
//         test::UnprivilegedUser user;      // as root: every thread of the process is "nobody"
//         FileStore::WriteAll(path, "[]");  // the write pool's threads too
//     }                                     // root again
//
// As root, the real and effective user and group ids of the whole process become 65534
// (nobody, nogroup) with no supplementary groups, and the saved ids stay root's, so that the
// destructor can switch back. The C library hands such a change to every thread, so the work
// the test hands to a pool runs as that user too, and no second process is needed (a forked
// child of a threaded test program could not use the pool). Run as anyone else, it changes
// nothing: the test already runs without privileges.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace orbalt::test {

class UnprivilegedUser {
public:
    static constexpr uid_t Nobody = 65534;
    static constexpr gid_t NoGroup = 65534;

    static bool IsAdministrator() { return ::geteuid() == 0; }
    // The user id the system sees while an UnprivilegedUser lives.
    static uid_t Id() { return IsAdministrator() ? Nobody : ::geteuid(); }

    UnprivilegedUser() : active_(IsAdministrator())
    {
        if (!active_)
            return;
        ::getresuid(&uids_[0], &uids_[1], &uids_[2]);
        ::getresgid(&gids_[0], &gids_[1], &gids_[2]);
        groups_.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        groups_.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups_.size()), groups_.data()), 0)));
        dumpable_ = ::prctl(PR_GET_DUMPABLE);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(NoGroup, NoGroup, gids_[2]) != 0 ||
            ::setresuid(Nobody, Nobody, uids_[2]) != 0) {
            const std::string reason = std::strerror(errno);
            Restore();
            throw std::runtime_error("could not act as the user " + std::to_string(Nobody) + ": " + reason);
        }
    }

    ~UnprivilegedUser()
    {
        if (active_)
            Restore();
    }

    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

private:
    void Restore()
    {
        // The user first: only the administrator may give the groups back.
        if (::setresuid(uids_[0], uids_[1], uids_[2]) != 0 || ::setresgid(gids_[0], gids_[1], gids_[2]) != 0 ||
            ::setgroups(groups_.size(), groups_.data()) != 0)
            std::terminate();  // a test program left as another user would mislead every later test
        // A change of user makes the process undumpable, and then a leak checker that
        // attaches to its threads at exit may not.
        ::prctl(PR_SET_DUMPABLE, dumpable_);
    }

    bool active_;
    uid_t uids_[3] {};
    gid_t gids_[3] {};
    std::vector<gid_t> groups_;
    int dumpable_ = 1;
};

}  // namespace orbalt::test
