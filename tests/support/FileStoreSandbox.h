#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "services/Files/FileStore.h"

namespace orbalt::test {

// A folder of its own for a test of the file store; the store's test hooks go with the test.
class FileStoreSandbox : public testing::Test {
protected:
    void TearDown() override
    {
        FileStore::SetBeforeReplaceHookForTesting({});
        FileStore::SetBeforeReadHookForTesting({});
        FileStore::SetStepHookForTesting({});
    }

    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    static void Put(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
    }

    // Everything in the folder, hidden entries, links and pipes included, by name.
    QStringList Entries() const
    {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                              QDir::Name);
    }

    QTemporaryDir folder_;
};

}  // namespace orbalt::test
