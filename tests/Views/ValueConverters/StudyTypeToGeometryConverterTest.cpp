/*
 * Checks the two cases with nothing to paint: a null kind, and a kind whose geometry is not found,
 * which also logs a warning naming the key "BrokenStudyGeometry".
 */
#include <gtest/gtest.h>

#include <QLoggingCategory>

#include "Views/ValueConverters/StudyTypeToGeometryConverter.h"
#include "models/StudyKind.h"

namespace orbalt {
namespace {

TEST(StudyTypeToGeometryConverter, NoKindOrAMissingIconPaintsEmptyAndTheMissingOneIsLogged)
{
    EXPECT_TRUE(StudyTypeToGeometryConverter::Convert(nullptr).isEmpty());
    EXPECT_TRUE(StudyTypeToGeometryConverter::Icon(nullptr).isNull());
    // Static, so the lambda captures nothing and converts to the plain function pointer Qt takes.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg)
                warnings << message;
        });
    const StudyKind broken = StudyKind::Named("Broken");
    EXPECT_TRUE(StudyTypeToGeometryConverter::Convert(&broken).isEmpty());
    EXPECT_TRUE(StudyTypeToGeometryConverter::Icon(&broken).isNull());
    // Restored before the assertion below, which returns from the test when it fails.
    qInstallMessageHandler(previous);
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("BrokenStudyGeometry"))) << warnings.front().toStdString();
}

}  // namespace
}  // namespace orbalt
