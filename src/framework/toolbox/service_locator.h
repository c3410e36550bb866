#pragma once

#include <map>
#include <stdexcept>
#include <typeindex>

#include "framework/singletons/auto_instantiate_singleton.h"

namespace QorExtension::Common {

/// A component that can be found by its class once it has been created.
class Service : public Component {
protected:
    void OnCreate() override;
};

class ServiceLocator final : public AutoInstantiateSingleton<ServiceLocator> {
public:
    /// Replaces an earlier service of the same class.
    void RegisterService(Service& service) { _services[typeid(service)] = service; }

    template <class T>
    bool IsRegistered() const {
        const auto found = _services.find(typeid(T));
        return found != _services.end() && found->second;
    }

    /// With no such service, throws when `isSafe` and gives null otherwise.
    template <class T>
    T* GetService(bool isSafe) const {
        if (IsRegistered<T>()) return static_cast<T*>(_services.at(typeid(T)).Get());
        if (isSafe)
            throw std::runtime_error(fmt::format("Not yet registered for {} service", SimpleTypeName(typeid(T))));
        return nullptr;
    }

private:
    std::map<std::type_index, Ref<Service>> _services;
};

inline void Service::OnCreate() { ServiceLocator::Instance().RegisterService(*this); }

}  // namespace QorExtension::Common
