/*
 * Registers factories and instances under interface types and checks when services are built,
 * shared and released. The factories receive the registry, so one service can request another
 * while it is being built. A shared log records constructions and destructions in order, which
 * makes lifetimes comparable as lists of text.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "services/Mvvm/ServiceRegistry.h"

namespace orbalt {
namespace {

// The virtual destructor makes the type polymorphic, which the cast back to the concrete class
// needs.
struct IFolders {
    virtual ~IFolders() = default;
};
struct ITheme {
    virtual ~ITheme() = default;
};
struct IClock {
    virtual ~IClock() = default;
};

// Notes its building and its release in a shared log.
struct Logged : IFolders, ITheme, IClock {
    Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name))
    {
        log_.push_back("build " + name_);
    }
    ~Logged() override { log_.push_back("release " + name_); }
    // Only a reference, and the destructor still writes to it: the log must outlive the registry
    // and is therefore declared before it.
    std::vector<std::string>& log_;
    std::string name_;
    std::shared_ptr<IFolders> folders;
};

TEST(ServiceRegistryTest, SingletonsAreBuiltOnFirstRequestAndShared)
{
    std::vector<std::string> log;
    ServiceRegistry services;
    services.AddSingleton<IFolders>([&](ServiceRegistry&) { return std::make_shared<Logged>(log, "folders"); });
    services.AddSingleton<ITheme>([&](ServiceRegistry& registry) {
        // The theme is constructed before it asks for its folders, so the log reads "build theme",
        // "build folders" although the folders were registered first.
        auto theme = std::make_shared<Logged>(log, "theme");
        theme->folders = registry.GetRequiredService<IFolders>();
        return theme;
    });
    EXPECT_TRUE(log.empty());

    auto theme = services.GetRequiredService<ITheme>();

    EXPECT_EQ(theme, services.GetRequiredService<ITheme>());
    EXPECT_EQ(std::dynamic_pointer_cast<Logged>(theme)->folders, services.GetRequiredService<IFolders>());
    EXPECT_EQ(log, (std::vector<std::string>{"build theme", "build folders"}));
}

TEST(ServiceRegistryTest, BuildSingletonsFollowsTheRegistrationOrderAndReleaseIsReversed)
{
    // The inner block ends the registry while the log lives on, so the releases can be read
    // afterwards.
    std::vector<std::string> log;
    {
        ServiceRegistry services;
        services.AddSingleton<IFolders>([&](ServiceRegistry&) { return std::make_shared<Logged>(log, "folders"); });
        // Registered between the two singletons to show that BuildSingletons passes over
        // transients: no "build clock" appears.
        services.AddTransient<IClock>([&](ServiceRegistry&) { return std::make_shared<Logged>(log, "clock"); });
        services.AddSingleton<ITheme>([&](ServiceRegistry&) { return std::make_shared<Logged>(log, "theme"); });
        services.BuildSingletons();
        EXPECT_EQ(log, (std::vector<std::string>{"build folders", "build theme"}));
        log.clear();
    }
    // The registry held the last references, and the theme, built last, goes first.
    EXPECT_EQ(log, (std::vector<std::string>{"release theme", "release folders"}));
}

TEST(ServiceRegistryTest, TransientsAreBuiltAnewEachTime)
{
    std::vector<std::string> log;
    ServiceRegistry services;
    services.AddTransient<IClock>([&](ServiceRegistry&) { return std::make_shared<Logged>(log, "clock"); });

    // Both results live until the comparison is done, so the second cannot reuse the address of a
    // freed first.
    EXPECT_NE(services.GetRequiredService<IClock>(), services.GetRequiredService<IClock>());
}

TEST(ServiceRegistryTest, RequiredAndOptionalLookUpsOfAnUnregisteredService)
{
    ServiceRegistry services;

    // The optional look-up answers null where the required one throws.
    EXPECT_EQ(services.GetService<ITheme>(), nullptr);
    try {
        services.GetRequiredService<ITheme>();
        FAIL() << "an unregistered required service must be refused";
    } catch (const InvalidOperationError& error) {
        // The message must name the service asked for, so that the missing registration can be
        // found.
        EXPECT_NE(std::string(error.what()).find("ITheme"), std::string::npos) << error.what();
    }
}

TEST(ServiceRegistryTest, ACircularDependencyIsRefused)
{
    ServiceRegistry services;
    // Folders need the theme and the theme needs folders, so the second request for folders comes
    // while their factory is still running. It must end in an error, not in endless recursion, and
    // that error passes out through both factories.
    services.AddSingleton<IFolders>([](ServiceRegistry& registry) {
        registry.GetRequiredService<ITheme>();
        return std::shared_ptr<IFolders>(std::make_shared<IFolders>());
    });
    services.AddSingleton<ITheme>([](ServiceRegistry& registry) {
        registry.GetRequiredService<IFolders>();
        return std::make_shared<ITheme>();
    });

    EXPECT_THROW(services.GetRequiredService<IFolders>(), InvalidOperationError);
}

TEST(ServiceRegistryTest, AServiceIsRegisteredOnce)
{
    ServiceRegistry services;
    services.AddSingleton<ITheme>(std::make_shared<ITheme>());

    // This overload takes a finished instance; a second one for the same interface is refused, not
    // put in place of the first.
    EXPECT_THROW(services.AddSingleton<ITheme>(std::make_shared<ITheme>()), InvalidOperationError);
}

}  // namespace
}  // namespace orbalt
