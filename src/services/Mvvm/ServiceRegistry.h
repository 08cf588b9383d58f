#pragma once

// How to use
// ----------
// The service container of the composition root. The application registers every service once,
// in the order its start-up gives, each as a factory; a singleton is built the first time it is
// asked for (or by BuildSingletons, in registration order) and then shared; a transient is built
// anew on every request. Factories take the registry and ask it for what they need:
//
//     ServiceRegistry services;
//     services.AddSingleton<IAppDataService>([](ServiceRegistry&) {
//         return std::make_shared<AppDataService>("Orbalt", "VexoData");
//     });
//     services.AddSingleton<IThemeSettingsService>([](ServiceRegistry& registry) {
//         return std::make_shared<ThemeSettingsService>(registry.GetRequiredService<IAppDataService>());
//     });
//     auto theme = services.GetRequiredService<IThemeSettingsService>();   // builds both, in that order
//     auto maybe = services.GetService<IClipboardService>();               // null when not registered
//
// GetRequiredService refuses an unregistered service with an invalid-operation error;
// GetService gives null. A factory that asks, directly or not, for the service it is building
// is refused with an invalid-operation error. The registry releases its singletons in the
// reverse order of their building when it is destroyed.
//
// Code that is not built by the composition root (a widget created by a form, a dialog) reaches
// the registry through ServiceRegistry::Current(), which the application sets once.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace orbalt {

class ServiceRegistry {
public:
    template <typename Service>
    using Factory = std::function<std::shared_ptr<Service>(ServiceRegistry&)>;

    ServiceRegistry() = default;
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    template <typename Service>
    void AddSingleton(Factory<Service> factory)
    {
        Add(typeid(Service), true, Erase<Service>(std::move(factory)), nullptr);
    }

    // A singleton that already exists.
    template <typename Service>
    void AddSingleton(std::shared_ptr<Service> instance)
    {
        Add(typeid(Service), true, nullptr, std::shared_ptr<void>(std::move(instance)));
    }

    template <typename Service>
    void AddTransient(Factory<Service> factory)
    {
        Add(typeid(Service), false, Erase<Service>(std::move(factory)), nullptr);
    }

    template <typename Service>
    bool IsRegistered() const
    {
        return Find(typeid(Service)) != nullptr;
    }

    template <typename Service>
    std::shared_ptr<Service> GetRequiredService()
    {
        return std::static_pointer_cast<Service>(Resolve(typeid(Service), true));
    }

    template <typename Service>
    std::shared_ptr<Service> GetService()
    {
        return std::static_pointer_cast<Service>(Resolve(typeid(Service), false));
    }

    // Builds every singleton not built yet, in registration order.
    void BuildSingletons();

    // The registry of the running application, for code the composition root does not build.
    static ServiceRegistry* Current();
    static void SetCurrent(ServiceRegistry* registry);

private:
    using ErasedFactory = std::function<std::shared_ptr<void>(ServiceRegistry&)>;

    struct Registration {
        std::type_index Type;
        bool Singleton;
        ErasedFactory Create;
        std::shared_ptr<void> Instance;
        bool Building = false;
    };

    template <typename Service>
    static ErasedFactory Erase(Factory<Service> factory)
    {
        return [factory = std::move(factory)](ServiceRegistry& registry) -> std::shared_ptr<void> {
            return factory(registry);
        };
    }

    void Add(std::type_index type, bool singleton, ErasedFactory create, std::shared_ptr<void> instance);
    const Registration* Find(std::type_index type) const;
    std::shared_ptr<void> Resolve(std::type_index type, bool required);
    std::shared_ptr<void> Build(Registration& registration);

    mutable std::recursive_mutex mutex_;
    std::vector<std::unique_ptr<Registration>> registrations_;
    std::vector<std::shared_ptr<void>> built_;
};

}  // namespace orbalt
