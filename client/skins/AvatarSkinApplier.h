#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Dresses the character model on its object. All appliers work on one shared part list, so a slot that a text does
/// not name keeps what the previous application left there.
class AvatarSkinApplier : public engine::Component {
public:
    struct Settings {
        bool ApplyOnStart = false;  // the locally saved character
        ZOVU_RECORD(Settings, ApplyOnStart)
    };

    explicit AvatarSkinApplier(const Settings& settings) : settings_(settings) {}

    /// The locally saved character.
    static QString GetJsonData();
    void UpdateSkin() { ApplySkinFromJson(GetJsonData()); }

    /// The text may come from another player: a bad one is logged and changes nothing, and an unknown skin is none.
    void ApplySkinFromJson(const QString& jsonData);

    /// A body, and something in each other slot with a chance of one half.
    static void RandomizeSkin();
    void GenerateRandomSkin();

    void DrawMesh();

private:
    void OnStart() override;

    Settings settings_;
};

}  // namespace zovu::client
