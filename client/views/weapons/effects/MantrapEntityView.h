#pragma once

#include "client/session/binding/EntityView.h"

namespace zovu::client {

class DurationView;

/// A trap lies open until it is sprung; then it shuts on its victim and counts down.
class MantrapEntityView : public EntityView {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Shut();

    DurationView* duration_ = nullptr;
    bool isShut_ = false;
};

}  // namespace zovu::client
