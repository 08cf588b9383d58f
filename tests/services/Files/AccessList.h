#pragma once

// A file's access list (POSIX ACL), set and read through its extended attribute, so that no
// tool of the system is needed:
//
//     int error = test::SetAccessList(path, "user::rw-,user:65534:rw-,group::r--,mask::rw-,other::r--");
//     if (error == ENOTSUP) GTEST_SKIP() << "...";   // the file system keeps no access lists
//     QByteArray list = test::AccessListOf(path);      // the kernel's form, for comparing
//
// The text is setfacl's short form: entries "kind:id:rwx" apart by commas, the id empty for
// the file's owner, its group, the mask and the others.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <sys/xattr.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace orbalt::test {

// The extended attribute that holds the list.
inline constexpr const char* AccessListAttribute = "system.posix_acl_access";

// Sets the list; gives 0, or the error of the system (ENOTSUP: the file system has none).
inline int SetAccessList(const QString& path, const QString& text)
{
    struct Entry {
        std::uint16_t Tag;
        std::uint16_t Permissions;
        std::uint32_t Id;
    };
    std::vector<Entry> entries;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QStringList parts = item.split(QLatin1Char(':'));
        if (parts.size() != 3)
            return EINVAL;
        const bool named = !parts[1].isEmpty();
        std::uint16_t tag = 0;
        if (parts[0] == QLatin1String("user"))
            tag = named ? 0x02 : 0x01;
        else if (parts[0] == QLatin1String("group"))
            tag = named ? 0x08 : 0x04;
        else if (parts[0] == QLatin1String("mask"))
            tag = 0x10;
        else if (parts[0] == QLatin1String("other"))
            tag = 0x20;
        std::uint16_t permissions = 0;
        for (QChar letter : parts[2])
            permissions |= letter == QLatin1Char('r') ? 4 : letter == QLatin1Char('w') ? 2 : letter == QLatin1Char('x') ? 1 : 0;
        entries.push_back({tag, permissions, named ? parts[1].toUInt() : UINT32_MAX});
    }
    // The kernel takes the entries in the order of their kind, then of their id.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return std::tie(a.Tag, a.Id) < std::tie(b.Tag, b.Id); });
    QByteArray bytes;
    const std::uint32_t version = 2;
    bytes.append(reinterpret_cast<const char*>(&version), sizeof version);
    for (const Entry& entry : entries)
        bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    if (::setxattr(QFile::encodeName(path).constData(), AccessListAttribute, bytes.constData(),
                   static_cast<std::size_t>(bytes.size()), 0) != 0)
        return errno;
    return 0;
}

// The list as the kernel keeps it; empty when the file has none.
inline QByteArray AccessListOf(const QString& path)
{
    QByteArray bytes(65536, '\0');
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), AccessListAttribute, bytes.data(),
                                    static_cast<std::size_t>(bytes.size()));
    bytes.resize(std::max<ssize_t>(size, 0));
    return bytes;
}

}  // namespace orbalt::test
