#pragma once

#include <QFlags>
#include <optional>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/collision/Volume.h"
#include "platform/engine/storage/Record.h"

namespace zovu::engine {

enum class Layer { Scenery = 1, Character = 2, Interactable = 4, Zone = 8, Prop = 16 };
BOOST_DESCRIBE_ENUM(Layer, Scenery, Character, Interactable, Zone, Prop)
Q_DECLARE_FLAGS(LayerMask, Layer)
Q_DECLARE_OPERATORS_FOR_FLAGS(LayerMask)

/// A box or a sphere that rays, overlaps and triggers find while it is enabled. It follows its object and pushes
/// nothing: what really collides is the simulation's business.
class Collider : public Component {
public:
    struct Settings {
        engine::Layer Layer = engine::Layer::Scenery;
        QVector3D Center;
        QVector3D Size = kOne;
        float Radius = 0;  // above 0 it is a sphere, and Size is ignored
        ZOVU_RECORD(Settings, Layer, Center, Size, Radius)
    };

    explicit Collider(const Settings& settings) : settings_(settings) {}

    const Settings& GetSettings() const { return settings_; }
    const Volume& WorldVolume() const;

private:
    void OnActiveAndEnabledChanged() final;

    Settings settings_;
    mutable std::optional<unsigned> placementVersion_;
    mutable Volume volume_;
};

}  // namespace zovu::engine
