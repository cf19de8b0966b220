#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Ends the first login. It starts after the others of its scene, which may still ask.
class ApplicationManager : public engine::Component {
public:
    static bool IsFirstLogin();
    static void SetIsFirstLogin(bool isFirstLogin);

protected:
    void OnStart() override;
    int UpdateOrder() const override { return 1000; }
};

}  // namespace zovu::client
