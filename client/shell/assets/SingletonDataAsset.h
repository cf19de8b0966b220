#pragma once

#include <QFile>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/storage/Content.h"

namespace zovu::client {

/// The base of a read-only record that exists once, as content/resources/<its class name>.json.
template <class T>
struct SingletonDataAsset {
    /// Read on first use. Without the file the asset is empty; with a bad one too, and the log says why.
    static const T& Instance() {
        if (const T* loaded = engine::App().Find<T>()) return *loaded;
        return engine::App().Provide<T>(Load());
    }

private:
    static T Load() {
        const QString name = engine::TypeName(typeid(T));
        const QString path = "resources/" + name + ".json";
        try {
            if (QFile::exists(engine::ContentPath(path))) return engine::LoadContent<T>(path);
        } catch (const engine::JsonError& error) {
            engine::Log::Error("[{}] {}", name, error.what());
        }
        return {};
    }
};

}  // namespace zovu::client
