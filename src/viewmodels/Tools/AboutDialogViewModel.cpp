#include "viewmodels/Tools/AboutDialogViewModel.h"

#include <QStringList>

namespace orbalt {

namespace {

// The build writes both stamps from the project's version (CMake).
#ifndef ORBALT_INFORMATIONAL_VERSION
#define ORBALT_INFORMATIONAL_VERSION ""
#endif
#ifndef ORBALT_NUMERIC_VERSION
#define ORBALT_NUMERIC_VERSION 0, 0, 0, 0
#endif

constexpr AboutDialogViewModel::NumericVersion ProgramNumericVersion{ORBALT_NUMERIC_VERSION};

}  // namespace

AboutDialogViewModel::AboutDialogViewModel(QObject* parent)
    : AboutDialogViewModel(QStringLiteral(ORBALT_INFORMATIONAL_VERSION), ProgramNumericVersion, parent)
{
}

AboutDialogViewModel::AboutDialogViewModel(const QString& informationalVersion,
                                           std::optional<NumericVersion> numericVersion, QObject* parent)
    : ObservableObject(parent), versionNumber_(VersionNumberOf(informationalVersion, numericVersion))
{
}

QString AboutDialogViewModel::VersionNumberOf(const QString& informationalVersion,
                                              std::optional<NumericVersion> numericVersion)
{
    if (!informationalVersion.isEmpty()) {
        const QString withoutBuild = informationalVersion.section(QLatin1Char('+'), 0, 0);
        const QString withoutLabel = withoutBuild.section(QLatin1Char('-'), 0, 0);
        const QStringList parts = withoutLabel.split(QLatin1Char('.'));
        if (parts.size() >= 3)
            return parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2];
        return informationalVersion;
    }
    if (numericVersion) {
        const NumericVersion& version = *numericVersion;
        return QStringLiteral("%1.%2.%3").arg(version[0]).arg(version[1]).arg(version[2]);
    }
    return {};
}

}  // namespace orbalt
