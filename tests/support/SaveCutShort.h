#pragma once

// Leaves a file as a save of it would that the program's end cut short at a given step:
//
//     test::CutShortAt(path, "[1, 2", "final");   // the new content in, not yet final
//     test::CutShortAt(path, "[1, 2", "copying"); // the old content half copied
//
// The steps are those of FileStore::SetStepHookForTesting, and "final" (the new content
// written into the file, before it is made final). The save writes into the file, as it does
// for another user's file: the file is given a second name for that, taken away after.

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include <QFile>
#include <QString>

#include "services/Files/FileStore.h"

namespace orbalt::test {

inline void CutShortAt(const QString& path, const QByteArray& content, const char* step)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray second = name + ".second-name";
    ASSERT_EQ(::link(name.constData(), second.constData()), 0) << std::strerror(errno);
    const std::string at = step;
    auto end = [] { throw FileStore::EndedForTesting(); };
    if (at == "final")
        FileStore::SetBeforeReplaceHookForTesting([end](const QString&) { end(); });
    else
        FileStore::SetStepHookForTesting([at, end](const QString&, const char* reached) {
            if (at == reached)
                end();
        });
    bool ended = false;
    try {
        FileStore::WriteAll(path, content);
    } catch (const FileStore::EndedForTesting&) {
        ended = true;
    }
    FileStore::SetBeforeReplaceHookForTesting({});
    FileStore::SetStepHookForTesting({});
    ::unlink(second.constData());
    ASSERT_TRUE(ended) << "the save never reached the step " << at;
}

}  // namespace orbalt::test
