/*
 * Keeps one record per service type and turns a look-up into an instance by running the record's
 * factory, which may call back into the registry for what it needs. Singletons are stored in their
 * record and also appended to a build-order list, which the destructor unwinds from the back. One
 * recursive mutex covers registration, look-up and building, so a factory runs with it held and
 * can still ask for other services on its own thread.
 */
#include "services/Mvvm/ServiceRegistry.h"

#include <atomic>
#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "base/Errors.h"

namespace orbalt {

namespace {

std::atomic<ServiceRegistry*> currentRegistry{nullptr};

// The readable name of a service type, for the messages of refused look-ups.
std::string TypeName(std::type_index type)
{
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && demangled)
        return demangled.get();
#endif
    return type.name();
}

}  // namespace

ServiceRegistry::~ServiceRegistry()
{
    // A registry that is not the current one leaves the pointer alone when it goes.
    if (currentRegistry.load() == this)
        currentRegistry.store(nullptr);
    // Later services may hold earlier ones; release them newest first. built_ holds the last
    // reference of each singleton the registry owns alone.
    for (auto& registration : registrations_)
        registration->Instance.reset();
    // Popped one by one because a vector's own destruction promises no order. With A built first
    // and B holding A, B goes first and A is still alive while B is destroyed.
    while (!built_.empty())
        built_.pop_back();
}

void ServiceRegistry::Add(std::type_index type, bool singleton, ErasedFactory create, std::shared_ptr<void> instance)
{
    std::lock_guard lock(mutex_);
    // Find locks again on the same thread, which the recursive mutex allows.
    if (Find(type) != nullptr)
        throw InvalidOperationError("A service of type '" + TypeName(type) + "' has already been registered.");
    // Reached with both empty when a singleton is registered from a null pointer.
    if (!create && !instance)
        throw ArgumentNullError("Value cannot be null. (Parameter 'factory')", "factory");
    // Held by pointer so that a record keeps its address when the vector grows.
    auto registration = std::make_unique<Registration>(Registration{type, singleton, std::move(create), instance});
    if (instance)
        built_.push_back(instance);
    registrations_.push_back(std::move(registration));
}

const ServiceRegistry::Registration* ServiceRegistry::Find(std::type_index type) const
{
    std::lock_guard lock(mutex_);
    for (const auto& registration : registrations_)
        if (registration->Type == type)
            return registration.get();
    return nullptr;
}

std::shared_ptr<void> ServiceRegistry::Resolve(std::type_index type, bool required)
{
    std::lock_guard lock(mutex_);
    auto* registration = const_cast<Registration*>(Find(type));
    if (registration == nullptr) {
        if (required)
            throw InvalidOperationError("No service for type '" + TypeName(type) + "' has been registered.");
        return nullptr;
    }
    return Build(*registration);
}

std::shared_ptr<void> ServiceRegistry::Build(Registration& registration)
{
    // A transient never fills Instance, so it always goes on to its factory.
    if (registration.Singleton && registration.Instance)
        return registration.Instance;
    // Other threads wait at the mutex, so a set flag means this thread came back: A's factory asks
    // for B, B's asks for A, and the second Build of A stops here.
    if (registration.Building)
        throw InvalidOperationError("A circular dependency was detected for the service of type '" +
                                    TypeName(registration.Type) + "'.");
    registration.Building = true;
    std::shared_ptr<void> instance;
    try {
        instance = registration.Create(*this);
    } catch (...) {
        // Without this, a retry after a failed factory would be reported as a circular dependency.
        registration.Building = false;
        throw;
    }
    registration.Building = false;
    if (!instance)
        throw InvalidOperationError("The factory of the service of type '" + TypeName(registration.Type) +
                                    "' returned no instance.");
    if (registration.Singleton) {
        registration.Instance = instance;
        // Appended after the factory returns, so what it asked for is already listed: if A needs
        // B, the order is B, A.
        built_.push_back(instance);
    }
    return instance;
}

void ServiceRegistry::BuildSingletons()
{
    // A factory that throws ends the loop; singletons built before it stay built.
    std::lock_guard lock(mutex_);
    // Index-based: a factory may not register, but the vector is read only through indexes.
    for (std::size_t index = 0; index < registrations_.size(); ++index)
        if (registrations_[index]->Singleton)
            Build(*registrations_[index]);
}

ServiceRegistry* ServiceRegistry::Current() { return currentRegistry.load(); }

void ServiceRegistry::SetCurrent(ServiceRegistry* registry) { currentRegistry.store(registry); }

}  // namespace orbalt
