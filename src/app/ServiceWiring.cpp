/*
 * Fills the registry with the application's services and gathers those that studies and workspaces
 * use. AddServices registers mostly factories, so little is built at that point; a factory fetches
 * its own dependencies from the registry when its service is first wanted, which makes the order
 * of registration unimportant among them. WorkspaceServicesOf goes the other way: it looks
 * services up as optional and packs them into one struct. The workspace repository's factory calls
 * it, and so does App::Start for the services that studies take.
 */
#include "app/ServiceWiring.h"

#include <filesystem>
#include <utility>

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>

#include "controls/Dialogs/ClipboardService.h"
#include "controls/Dialogs/ShowMessageDialogService.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/LocationsEditorViewModel.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "natal_locations/NatalRecordsExchangeService.h"
#include "services/Activity/ActivityReportingService.h"
#include "services/AppData/AppDataService.h"
#include "services/Dialogs/DocumentHandlerService.h"
#include "services/Presets/PresetRegistration.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "services/Theme/ThemeSettingsService.h"
#include "time_zone_lookup/TimeZoneLookup.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/MainViewModel.h"
#include "workspace/PresetManagerDefaults.h"
#include "viewmodels/Services/DefaultSettingsService.h"
#include "viewmodels/Services/EventsExporterService.h"
#include "workspace/WorkspaceRepository.h"

namespace orbalt {

namespace {

// Turns a pointer to the implementation into one to the interface, so that a factory lambda's
// deduced return type is the service's own. Ownership moves along, and a class that does not
// derive from the interface fails to compile.
template <typename Service, typename Implementation>
std::shared_ptr<Service> As(std::shared_ptr<Implementation> implementation)
{
    return std::shared_ptr<Service>(std::move(implementation));
}

// Hands out the registered lookup as a pointer to const, so its users share one instance and
// cannot change it through this pointer.
std::shared_ptr<const ITimeZoneLookup> LookupOf(ServiceRegistry& services)
{
    return services.GetRequiredService<ITimeZoneLookup>();
}

// Converts the Qt strings to UTF-8 standard strings. The order of the vector is kept and
// DisplayIndex is copied unchanged, so no sorting by display position happens here.
std::vector<ExportColumn> ToExportColumns(const std::vector<ExportColumnSpec>& columns)
{
    std::vector<ExportColumn> converted;
    converted.reserve(columns.size());
    for (const ExportColumnSpec& column : columns)
        converted.push_back({column.Identifier.toStdString(), column.Header.toStdString(), column.DisplayIndex});
    return converted;
}

}  // namespace

void ServiceWiring::AddServices(ServiceRegistry& services, const AppOptions& options, const AppWindows& windows,
                                AppWindows::MainWindowFunction mainWindow)
{
    // The locations, the natal records and the default settings give places their zones.
    auto createLookup = options.CreateTimeZoneLookup;
    // (The registry holds services as changeable; the lookup is only ever handed on as const.)
    services.AddSingleton<ITimeZoneLookup>([createLookup](ServiceRegistry&) {
        // A supplied function takes precedence, and the data folder beside the program is then not
        // consulted.
        if (createLookup)
            return std::const_pointer_cast<ITimeZoneLookup>(createLookup());
        // The path comes from the Qt application object, so the lookup must not be requested
        // before that object has been made.
        const std::filesystem::path program = QCoreApplication::applicationFilePath().toStdString();
        return As<ITimeZoneLookup>(std::make_shared<TimeZoneLookup>(TimeZoneLookup::DataFolderBeside(program)));
    });

    // These are copied by value because the factory runs after this method has returned, when the
    // options passed by reference may no longer exist.
    const QString product = options.ProductFolderName;
    const QString shared = options.SharedFolderName;
    const QString root = options.DataRoot;
    services.AddSingleton<IAppDataService>([product, shared, root](ServiceRegistry&) {
        // An empty root selects the constructor without a root, which leaves the choice of the
        // base folder to AppDataService.
        return As<IAppDataService>(root.isEmpty() ? std::make_shared<AppDataService>(product, shared)
                                                  : std::make_shared<AppDataService>(product, shared, root));
    });

    auto dialogs = options.MessageDialogs;
    services.AddSingleton<IShowMessageDialogService>([dialogs, mainWindow](ServiceRegistry&) {
        // Dialogs from the options are used as they are. Otherwise the function is passed on, not
        // its result: App asks for this service while installing its error handler, before there
        // is a main window.
        return dialogs ? dialogs : As<IShowMessageDialogService>(std::make_shared<ShowMessageDialogService>(mainWindow));
    });

    // Registered as a finished object instead of a factory; the window service's factory below
    // takes the function from it.
    services.AddSingleton<StorageProviderFunction>(std::make_shared<StorageProviderFunction>(mainWindow));

    auto createWindowService = windows.CreateWindowService;
    // Without the function nothing is registered. WorkspaceServicesOf then leaves Windows null,
    // but the main view model's factory asks for the service as required, so building that model
    // depends on this registration.
    if (createWindowService) {
        services.AddSingleton<IShowWindowService>([createWindowService](ServiceRegistry& registry) {
            return createWindowService(registry, *registry.GetRequiredService<StorageProviderFunction>());
        });
    }

    // Locations and natal records are kept in the shared folder, whereas the default settings
    // further down go to the product's own folder. Exchanging the two calls would make the program
    // look for existing data in the wrong place.
    services.AddSingleton<ILocationsDataService>([](ServiceRegistry& registry) {
        return As<ILocationsDataService>(std::make_shared<LocationsDataService>(
            registry.GetRequiredService<IAppDataService>()->SharedFolder(), LookupOf(registry)));
    });
    services.AddSingleton<INatalRecordsDataService>([](ServiceRegistry& registry) {
        return As<INatalRecordsDataService>(std::make_shared<NatalRecordsDataService>(
            registry.GetRequiredService<IAppDataService>()->SharedFolder(), LookupOf(registry)));
    });
    services.AddSingleton<INatalRecordsExchangeService>([](ServiceRegistry& registry) {
        return As<INatalRecordsExchangeService>(std::make_shared<NatalRecordsExchangeService>(LookupOf(registry)));
    });
    services.AddSingleton<IRecentFilesManager>([](ServiceRegistry& registry) {
        return As<IRecentFilesManager>(
            std::make_shared<RecentFilesManager>(registry.GetRequiredService<IAppDataService>()));
    });
    services.AddSingleton<IThemeSettingsService>([](ServiceRegistry& registry) {
        return As<IThemeSettingsService>(
            std::make_shared<ThemeSettingsService>(registry.GetRequiredService<IAppDataService>()));
    });
    services.AddSingleton<IDefaultSettingsService>([](ServiceRegistry& registry) {
        return As<IDefaultSettingsService>(std::make_shared<DefaultSettingsService>(
            registry.GetRequiredService<IAppDataService>()->AppFolder(), LookupOf(registry),
            DefaultSettingsFormat::Json()));
    });

    // App's start-up loads and WorkspaceServicesOf both look the managers up as optional, so a
    // kind that is not registered is skipped there without an error.
    PresetRegistration::AddPresetManagers(services);

    // The repository receives the services as they stand when it is first built; one registered
    // later does not reach its copy. Since this also runs while the main view model is being
    // built, WorkspaceServicesOf must not ask for the repository or for that view model, or the
    // construction would run in a circle.
    services.AddSingleton<IWorkspaceRepository>([](ServiceRegistry& registry) {
        return As<IWorkspaceRepository>(std::make_shared<WorkspaceRepository>(
            registry.GetRequiredService<IDefaultSettingsService>(), WorkspaceServicesOf(registry)));
    });

    // The address is put together once, at registration, so later changes to the options have no
    // effect on it.
    const QString documentation = options.DocumentationAddress();
    services.AddSingleton<IDocumentHandlerService>([documentation](ServiceRegistry&) {
        return As<IDocumentHandlerService>(std::make_shared<DocumentHandlerService>(
            documentation, [](const QUrl& address) { return QDesktopServices::openUrl(address); }));
    });

    // App::InstallWaitReport casts this service back to ActivityReportingService. Registering
    // another class here would silently end the display of waits.
    services.AddSingleton<IActivityReportingService>(
        [](ServiceRegistry&) { return As<IActivityReportingService>(std::make_shared<ActivityReportingService>()); });
    services.AddSingleton<IEventsExporterService>(
        [](ServiceRegistry&) { return As<IEventsExporterService>(std::make_shared<EventsExporterService>()); });

    services.AddSingleton<ClipboardFunction>(std::make_shared<ClipboardFunction>([mainWindow]() -> QClipboard* {
        // Evaluated at each call, so the result is null until the main window exists and becomes
        // the clipboard afterwards. The function itself is tested first, because calling an empty
        // std::function throws.
        return mainWindow && mainWindow() != nullptr ? QGuiApplication::clipboard() : nullptr;
    }));
    services.AddSingleton<IClipboardService>([](ServiceRegistry& registry) {
        return As<IClipboardService>(
            std::make_shared<ClipboardService>(*registry.GetRequiredService<ClipboardFunction>()));
    });

    // Asking for this service first resolves the seven it is built from, and through the
    // repository many more. None of their factories may need MainViewModel, which does not exist
    // until they have returned.
    services.AddSingleton<MainViewModel>([](ServiceRegistry& registry) {
        return std::make_shared<MainViewModel>(
            registry.GetRequiredService<IShowMessageDialogService>(), registry.GetRequiredService<IShowWindowService>(),
            registry.GetRequiredService<IWorkspaceRepository>(), registry.GetRequiredService<IRecentFilesManager>(),
            registry.GetRequiredService<IDocumentHandlerService>(),
            registry.GetRequiredService<IActivityReportingService>(),
            registry.GetRequiredService<IThemeSettingsService>());
    });

    // The editors' windows build their own view models (each over its window); these let the
    // registry supply one all the same, owned by the main window.
    services.AddTransient<LocationsEditorViewModel>([](ServiceRegistry& registry) {
        // Registered as transient, unlike the services above: each request builds a new view model
        // over the same shared data service.
        return std::make_shared<LocationsEditorViewModel>(
            nullptr, registry.GetRequiredService<ILocationsDataService>(),
            registry.GetRequiredService<IShowMessageDialogService>(), LookupOf(registry));
    });
    services.AddTransient<NatalRecordsEditorViewModel>([](ServiceRegistry& registry) {
        return std::make_shared<NatalRecordsEditorViewModel>(
            nullptr, registry.GetRequiredService<INatalRecordsDataService>(),
            registry.GetRequiredService<IShowMessageDialogService>(),
            registry.GetRequiredService<INatalRecordsExchangeService>(),
            registry.GetRequiredService<IShowWindowService>(), LookupOf(registry));
    });
    services.AddTransient<DefaultSettingsEditorViewModel>([](ServiceRegistry& registry) {
        // The main view model is passed by reference, which does not keep it alive, so this editor
        // model must not be used after the main one has gone.
        return std::make_shared<DefaultSettingsEditorViewModel>(
            nullptr, registry.GetRequiredService<IDefaultSettingsService>(), *registry.GetRequiredService<MainViewModel>(),
            registry.GetRequiredService<IShowMessageDialogService>(), registry.GetRequiredService<ILocationsDataService>(),
            registry.GetRequiredService<INatalRecordsDataService>());
    });
}

// Each call builds a new struct and a new PresetManagerDefaults around the shared services. A
// service that is not registered leaves its field empty, so whoever uses the struct has to test a
// field first.
WorkspaceServices ServiceWiring::WorkspaceServicesOf(ServiceRegistry& services)
{
    WorkspaceServices workspace;
    workspace.Study.Dialogs = services.GetService<IShowMessageDialogService>();
    workspace.Study.Windows = services.GetService<IShowWindowService>();
    workspace.Study.Clipboard = services.GetService<IClipboardService>();
    workspace.Study.Activity = services.GetService<IActivityReportingService>();
    // This pointer refers to the collection but shares ownership of the whole service, so the
    // collection cannot disappear while a study holds it. Nothing is copied: what the service
    // later changes in the collection is seen by every holder.
    if (std::shared_ptr<ILocationsDataService> locations = services.GetService<ILocationsDataService>())
        workspace.Study.Locations = std::shared_ptr<ObservableCollection<Location>>(locations, &locations->Locations());
    if (std::shared_ptr<INatalRecordsDataService> records = services.GetService<INatalRecordsDataService>())
        workspace.Study.NatalRecords =
            std::shared_ptr<ObservableCollection<NatalRecord>>(records, &records->NatalRecords());
    // The three functions capture the exporter and so keep it alive. Without an exporter they stay
    // unset.
    if (std::shared_ptr<IEventsExporterService> exporter = services.GetService<IEventsExporterService>()) {
        // The three fields lead to different overloads of ExportToCsv, chosen by the arguments:
        // columns, which are converted first, metrics, or the events alone.
        workspace.Study.ExportColumns = [exporter](QString path, std::vector<ExportColumnSpec> columns,
                                                   EventList events) {
            return exporter->ExportToCsv(std::move(path), ToExportColumns(columns), std::move(events));
        };
        workspace.Study.ExportByMetrics = [exporter](QString path, std::vector<EventMetric> metrics, EventList events) {
            return exporter->ExportToCsv(std::move(path), std::move(metrics), std::move(events));
        };
        workspace.Study.ExportTimeline = [exporter](QString path, EventList events) {
            return exporter->ExportToCsv(std::move(path), std::move(events));
        };
    }
    // Six preset kinds are gathered here. The date-add and time-factors presets, which App also
    // loads at start-up, are not among them.
    PresetManagerDefaults::Managers managers;
    managers.Ephemeris = services.GetService<IPresetManager<EphemerisPreset>>();
    managers.Aspects = services.GetService<IPresetManager<AspectsPreset>>();
    managers.Hotspots = services.GetService<IPresetManager<HotspotsPreset>>();
    managers.Arcs = services.GetService<IPresetManager<ArcsPreset>>();
    managers.FilterScript = services.GetService<IPresetManager<FilterScriptPreset>>();
    managers.SelectableBodies = services.GetService<IPresetManager<SelectableBodiesPreset>>();
    // The study forms' presets menus list and write the same presets.
    workspace.Study.EphemerisPresets = managers.Ephemeris;
    workspace.Study.AspectsPresets = managers.Aspects;
    workspace.Study.HotspotsPresets = managers.Hotspots;
    workspace.Study.ArcsPresets = managers.Arcs;
    workspace.Study.FilterScriptPresets = managers.FilterScript;
    workspace.Study.SelectableBodiesPresets = managers.SelectableBodies;
    // This move has to come last: it empties the local struct, and the assignments above still
    // read their pointers from it.
    workspace.DefaultPresets = std::make_shared<PresetManagerDefaults>(std::move(managers));
    return workspace;
}

}  // namespace orbalt
