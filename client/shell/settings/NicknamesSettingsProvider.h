#pragma once

#include "platform/engine/core/Application.h"

namespace zovu::client {

/// Whether nicknames show above characters right now. It starts from the stored setting.
class NicknamesSettingsProvider : public QObject, public engine::Singleton<NicknamesSettingsProvider> {
    Q_OBJECT

public:
    NicknamesSettingsProvider();

    bool IsVisible() const { return isVisible_; }
    void ToggleVisibility(bool visible);

signals:
    void OnVisibilityToggle(bool visible);

private:
    bool isVisible_;
};

}  // namespace zovu::client
