#pragma once

// Puts something other than a regular file at a path, as another program could, for a test of
// what the program does with it:
//
//     ASSERT_TRUE(test::MakePipe(path));
//
// Each gives false when it could not.

#include <cstddef>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace orbalt::test {

inline bool MakePipe(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

inline bool MakeFolder(const QString& path) { return QDir().mkpath(path); }

// A socket stays in the folder once the program that made it closes it; it cannot be opened.
inline bool MakeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct sockaddr_un address {};
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        handle >= 0 && ::bind(handle, reinterpret_cast<const struct sockaddr*>(&address), sizeof address) == 0;
    if (handle >= 0)
        ::close(handle);
    return bound;
}

}  // namespace orbalt::test
