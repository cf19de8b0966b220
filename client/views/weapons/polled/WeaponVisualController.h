#pragma once

#include <QPointer>

#include "client/session/binding/EntityView.h"
#include "client/views/weapons/WeaponDisplayData.h"
#include "platform/engine/async/Task.h"

namespace zovu::client {

/// Holds the weapon that the character's template lists at the current index, shrinking the old one away and growing
/// the new one. A change during a switch waits for its end.
class WeaponVisualController : public EntityView {
public:
    struct Settings {
        float WeaponSwitchAnimationTime = 0.3f;
        bool HideWeaponDuringTransition = true;
        ZOVU_RECORD(Settings, WeaponSwitchAnimationTime, HideWeaponDuringTransition)
    };

    explicit WeaponVisualController(const Settings& settings) : settings_(settings) {}

    /// The next frame shows the weapon anew.
    void ForceUpdateWeapon();
    void SetWeaponAttachPoint(engine::SceneObject* point) { attachPoint_ = point; }
    /// The catalogue must outlive it.
    void SetWeaponDisplayData(const WeaponDisplayData& catalogue) { catalogue_ = &catalogue; }

private:
    static constexpr int kNoIndex = -1;

    void OnStart() override;
    void OnUpdate() override;

    engine::Task<> SwitchTo(QString model);
    engine::Task<> ScaleWeapon(float from, float to);

    Settings settings_;
    const WeaponDisplayData* catalogue_ = &WeaponDisplayData::Instance();
    QPointer<engine::SceneObject> attachPoint_;
    QPointer<engine::SceneObject> weapon_;
    int index_ = kNoIndex;
    engine::Task<> switch_;
};

}  // namespace zovu::client
