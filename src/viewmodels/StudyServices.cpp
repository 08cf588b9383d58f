#include "viewmodels/StudyServices.h"

#include "services/Files/ProposedFileName.h"

namespace orbalt {

namespace {

StudyServices& CurrentServices()
{
    static StudyServices services;
    return services;
}

}  // namespace

QCoro::Task<std::optional<QString>> StudyServices::AskForCsvFile(QString title, QString suggestedName) const
{
    // The window service is held for the whole question: the bundle may be gone before it ends.
    const std::shared_ptr<IShowWindowService> windows = Windows;
    // Texts are made before the await: GCC 12 cannot keep literal arrays in a coroutine frame.
    const QString extension = QString::fromLatin1(".csv");
    const QString fileTypeName = QString::fromLatin1("CSV Files");
    const QStringList patterns{QString::fromLatin1("*.csv")};
    const QStringList mimeTypes{QString::fromLatin1("text/csv")};
    const QString proposed = ProposedFileName::For(suggestedName, extension);
    QCoro::Task<std::optional<QString>> picked = windows->ShowSaveFileDialogAsync(
        title, proposed, extension, fileTypeName, patterns, mimeTypes, QStringList());
    std::optional<QString> path = co_await std::move(picked);
    if (!path || path->isEmpty())
        co_return std::nullopt;
    co_return path;
}

const StudyServices& StudyServices::Current()
{
    return CurrentServices();
}

void StudyServices::SetCurrent(StudyServices services)
{
    CurrentServices() = std::move(services);
}

}  // namespace orbalt
