#pragma once

// Stand-ins for the workspace tests: a status bar that records what it is told, and a sandbox
// with per-user folders in a temporary folder, the scripted dialogs and a real repository over
// the real documents layer.

#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFuture>
#include <QStringList>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "events/Event.h"
#include "services/Activity/IActivityReportingService.h"
#include "services/AppData/AppDataService.h"
#include "services/Files/FileStore.h"
#include "support/ScriptedDialogService.h"
#include "models/GeneratorStudy.h"
#include "viewmodels/Services/DefaultSettingsService.h"
#include "workspace/WorkspaceRepository.h"
#include "workspace/WorkspaceServices.h"

namespace orbalt::test {

// The status bar: every text, in order, marked with how it was shown.
class RecordingActivity final : public IActivityReportingService {
public:
    QStringList Texts;

    QString ActivityText() const override { return Texts.isEmpty() ? QString() : Texts.back(); }
    void SetActivityText(const QString& text) override { Texts.append(text); }
    bool IsIdle() const override { return idle_; }
    void SetIsIdle(bool idle) override { idle_ = idle; }
    void ActivityUnderway(const QString& text) override
    {
        idle_ = false;
        Texts.append(QStringLiteral("Busy: ") + text);
    }
    QFuture<void> SetIdleState(const QString& text) override
    {
        idle_ = true;
        Texts.append(QStringLiteral("Idle: ") + text);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> TransientMessage(const QString& text) override
    {
        Texts.append(QStringLiteral("Transient: ") + text);
        return QtFuture::makeReadyFuture();
    }

private:
    bool idle_ = true;
};

// The test program's one time-zone lookup, as the services take it.
inline std::shared_ptr<const ITimeZoneLookup> SharedLookupPointer()
{
    return std::shared_ptr<const ITimeZoneLookup>(&SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {});
}

// `count` events of the kind's column count, one a day from 2024-01-01 12:00 UTC.
inline EventList EventsFor(const GeneratorStudy& study, std::size_t count)
{
    EventList events;
    const std::size_t columns = study.ExportMetrics().size();
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<std::string> metrics;
        for (std::size_t column = 0; column < columns; ++column)
            metrics.push_back(std::to_string(i * 10 + column) + ".5");
        events.push_back(std::make_shared<const Event>(DateTimeUTC(JulianDay(2024, 1, 1, 12) + static_cast<double>(i)),
                                                       "UTC", EventType{}, "Event " + std::to_string(i),
                                                       std::move(metrics)));
    }
    return events;
}

// Per-user folders in a temporary folder, the scripted dialogs, a status bar that records, the
// application defaults (built in: no file yet) and a repository over them.
struct WorkspaceSandbox {
    QTemporaryDir Root;
    std::shared_ptr<ScriptedDialogService> Dialogs = std::make_shared<ScriptedDialogService>();
    std::shared_ptr<RecordingActivity> Activity = std::make_shared<RecordingActivity>();
    std::shared_ptr<AppDataService> AppData;
    std::shared_ptr<DefaultSettingsService> Defaults;
    std::shared_ptr<WorkspaceRepository> Repository;

    WorkspaceSandbox()
    {
        AppData = std::make_shared<AppDataService>(QStringLiteral("Orbalt"), QStringLiteral("VexoData"), Root.path());
        Defaults = std::make_shared<DefaultSettingsService>(AppData->AppFolder(), SharedLookupPointer(),
                                                            DefaultSettingsFormat::Json());
        Repository = std::make_shared<WorkspaceRepository>(Defaults, Services());
    }

    WorkspaceServices Services() const
    {
        WorkspaceServices services;
        services.Study.Dialogs = Dialogs;
        services.Study.Windows = Dialogs;
        services.Study.Clipboard = Dialogs;
        services.Study.Activity = Activity;
        return services;
    }

    // A path in the sandbox's own documents folder.
    QString PathOf(const QString& fileName) const { return QDir(Root.path()).filePath(fileName); }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
};

}  // namespace orbalt::test
