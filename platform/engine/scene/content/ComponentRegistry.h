#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/core/Application.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Json.h"

namespace zovu::engine {

/// The component classes that scenes and prefabs may name.
class ComponentRegistry : public Singleton<ComponentRegistry> {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    /// Checks a component's settings in content, once, and gives the means to make it.
    using Reader = std::function<Factory(const JsonReader& settings)>;

    /// A class with a record type `Settings` is constructed from one; any other takes no settings.
    template <class T>
    void Register(std::string name) {
        Register(std::move(name), [](const JsonReader& json) -> Factory {
            if constexpr (requires { typename T::Settings; }) {
                return [settings = json.As<typename T::Settings>()] { return std::make_unique<T>(settings); };
            } else {
                json.RejectUnknownFields({});
                return [] { return std::make_unique<T>(); };
            }
        });
    }

    void Register(std::string name, Reader reader);

    /// Reads one field of an object's "Components". Throws JsonError.
    Factory Read(const JsonReader& field) const;

private:
    std::map<std::string, Reader, std::less<>> readers_;
};

}  // namespace zovu::engine

/// Lets content name a component class: `ZOVU_REGISTER_COMPONENT(LevelManager);`.
#define ZOVU_REGISTER_COMPONENT(Class) ::zovu::engine::ComponentRegistry::Instance().Register<Class>(#Class)
