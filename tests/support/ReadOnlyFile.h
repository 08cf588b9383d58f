#pragma once

// A file the user has protected from changes, and the check that a save leaves it alone.
//
//     test::ProtectFile(path, "[1]");                       // mode 0444
//     test::ExpectSaveRefused(path, [&] { Await(service.SaveAsync()); });

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/Errors.h"

namespace orbalt::test {

// Writes the file (and its folder) and takes every write permission off it: read-only for
// its owner, its group and everyone else.
inline void ProtectFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
}

inline QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The save fails with an IOError that names the file and says it is read-only, and the file
// keeps its bytes and its mode. (The file's permissions, not a failed write, are what refuse
// it: a file with no write bit at all is refused to the administrator too.)
inline void ExpectSaveRefused(const QString& path, const std::function<void()>& save)
{
    const QByteArray before = BytesOf(path);
    const QFileDevice::Permissions mode = QFile::permissions(path);
    try {
        save();
        ADD_FAILURE() << "the save of " << path.toStdString() << " was not refused";
    } catch (const IOError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(QDir::toNativeSeparators(path).toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find("read-only"), std::string::npos) << message;
    }
    EXPECT_EQ(BytesOf(path), before);
    EXPECT_EQ(QFile::permissions(path), mode);
    // Nothing of the write is left beside it.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList({QFileInfo(path).fileName() + QStringLiteral(".*")}, QDir::Files),
              QStringList());
}

}  // namespace orbalt::test
