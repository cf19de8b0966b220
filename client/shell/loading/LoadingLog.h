#pragma once

#include "platform/engine/core/Log.h"

namespace zovu::client {

/// The staged loader's account of what it does, which its settings can silence.
struct LoadingLog {
    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        if (Enabled) engine::Log::Debug("[SceneLoaderManager] {}", fmt::format(format, std::forward<Args>(args)...));
    }

    bool Enabled = true;
};

}  // namespace zovu::client
