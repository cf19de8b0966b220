#pragma once

#include "platform/engine/render/animation/AnimationClip.h"
#include "platform/engine/render/components/Drawable.h"
#include "platform/engine/render/draw/DrawList.h"

namespace zovu::engine {

class Animator;

/// Shows a model at its object.
class ModelRenderer : public Drawable {
public:
    struct Settings {
        /// The name of a model, or a model node written in place.
        std::optional<JsonReader> Model;
        /// Worn by the model of the nearest ancestor, whose joints of the same names and whose look it follows.
        bool Worn = false;
        /// Real shadows are for what stands still; give what moves a DecalProjector.
        bool CastsShadow = false;
        bool TakesDecals = false;
        ZOVU_RECORD(Settings, Model, Worn, CastsShadow, TakesDecals)
    };

    ModelRenderer() = default;
    explicit ModelRenderer(const Settings& settings);
    explicit ModelRenderer(const QString& modelName);

    /// An empty name shows nothing, and so does an unknown one, which is logged.
    void SetModel(const QString& name);
    void SetModel(std::shared_ptr<const Model> model);
    const std::shared_ptr<const Model>& GetModel() const { return model_; }

    /// Empty for a model that was not set by name.
    const QString& ModelName() const { return modelName_; }

    /// Blends all colours towards one; an amount of 0 gives them back.
    void SetTint(const QColor& color, float amount = 1);
    void ClearTint() { Style.Look.TintAmount = 0; }
    void SetOpacity(float opacity) { Style.Look.Opacity = opacity; }

    /// Added to the object on first use, which a model with an animator of its own is.
    Animator& GetAnimator();

    /// A child object of the joint's name that follows it, to hang things on. Null when there is no such joint.
    SceneObject* Socket(const QString& joint);

    void AddTo(DrawList& list) override;

    ModelStyle Style;

private:
    struct JointSocket {
        QPointer<SceneObject> Object;
        QString Joint;
    };

    void OnCreate() override;
    int UpdateOrder() const override;
    void OnUpdate() override;

    void AdoptAnimator();
    void MoveSocket(const JointSocket& socket);
    std::span<const Affine> PlacedJoints();
    std::span<const Affine> WornJoints(ModelRenderer& wearer);

    std::shared_ptr<const Model> model_;
    QString modelName_;
    bool isWorn_ = false;
    bool isCreated_ = false;
    QPointer<ModelRenderer> wearer_;
    QPointer<Animator> animator_;
    std::vector<JointSocket> sockets_;

    std::vector<JointPose> pose_;
    std::vector<Affine> joints_;  // empty until they are placed for the current model
    double placedAt_ = 0;
    std::shared_ptr<const Model> matchedWearerModel_;
    std::vector<int> wearerJoints_;
};

}  // namespace zovu::engine
