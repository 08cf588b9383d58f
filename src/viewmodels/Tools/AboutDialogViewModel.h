#pragma once

// The About box's view model: the version it shows, taken once from the build's two version
// stamps: the informational version (free text such as "1.4.2-beta.3+build.7") and the
// numeric version of four numbers.

#include <array>
#include <optional>

#include <QString>

#include "services/Mvvm/ObservableObject.h"

namespace orbalt {

class AboutDialogViewModel final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString VersionNumber READ VersionNumber CONSTANT)

public:
    using NumericVersion = std::array<int, 4>;

    // The program's own stamps.
    explicit AboutDialogViewModel(QObject* parent = nullptr);
    // Given stamps (none: the program has no such stamp).
    AboutDialogViewModel(const QString& informationalVersion, std::optional<NumericVersion> numericVersion,
                         QObject* parent = nullptr);

    const QString& VersionNumber() const { return versionNumber_; }

    // The text shown: the first three dot-separated parts of the informational version before
    // its "-" and "+" tails (the whole text when it has fewer parts), else the numeric
    // version's major.minor.build, else nothing.
    static QString VersionNumberOf(const QString& informationalVersion, std::optional<NumericVersion> numericVersion);

private:
    QString versionNumber_;
};

}  // namespace orbalt
