/*
 * Turns models and effects into captioned pictures for a sheet. SelectModels resolves the words of
 * the command line to names; DrawModel then draws a model for each turn, either at rest or at
 * several moments of each clip, and DrawEffect follows one particle cloud through time. Both
 * render through the shared OffscreenRenderer.
 */
#include "tests/tools/preview/ModelPreview.h"

#include <QRegularExpression>

#include "platform/engine/core/Math.h"
#include "platform/engine/render/animation/AnimationPlayer.h"
#include "platform/engine/render/animation/AnimatorLibrary.h"
#include "platform/engine/render/animation/Skeleton.h"
#include "platform/engine/render/draw/DrawList.h"
#include "platform/engine/render/draw/Portrait.h"
#include "platform/engine/render/effects/ParticleCloud.h"
#include "platform/engine/render/gl/OffscreenRenderer.h"
#include "platform/engine/render/model/ModelLibrary.h"
#include "platform/engine/storage/Content.h"

namespace zovu::client {

using namespace engine;

namespace {

QImage DrawPose(const Model& model, std::span<const JointPose> pose, float turn, int side) {
    constexpr float kRoomToMove = 1.35f;
    Portrait portrait = FramePortrait(model, turn, side);
    // A moving model may reach beyond the frame that fits it at rest, so the view is widened: 30
    // degrees become 40.5. The framing does not depend on the pose, so the scale stays the same
    // throughout a clip.
    if (!pose.empty()) portrait.View.FieldOfView *= kRoomToMove;
    std::vector<Affine> joints;
    PlaceJoints(model, pose, 0, joints);
    DrawList list(portrait.View, Environment::Studio(), 0);
    list.AddModel(model, portrait.Placement, joints, {});
    return OffscreenRenderer::Instance().Render(list);
}

/// A clip of the animator without its other layers, or else the animator of that name.
std::shared_ptr<const AnimatorController> ClipAlone(const QString& clip, const AnimatorController* animator) {
    // Also covers a model without an animator: the clip's name is then looked up as that of an
    // animator.
    if (!animator || !animator->Clips.contains(clip)) return AnimatorLibrary::Instance().Get(clip);
    return std::make_shared<AnimatorController>(clip, animator->Clips);
}

QString Describe(const QString& name, const Model& model) {
    size_t primitives = 0;
    for (const auto& piece : model.Pieces) primitives += piece->Primitives.size();
    // The bounds hold half the extent, so a half height of 0.85 is shown as 1.7 m.
    return QString("%1\n%2 m, %3 shapes").arg(name).arg(model.Bounds.HalfSize().y() * 2, 0, 'f', 1).arg(primitives);
}

}  // namespace

QStringList SelectModels(const QStringList& words) {
    QStringList names;
    for (const QString& word : words) {
        if (word.endsWith(".json")) {
            // Whatever precedes the last "models/" is dropped, so
            // "content/models/props/Nature.json" and "props/Nature.json" name the same file. Its
            // keys are the model names.
            for (const JsonReader& entry : ParseContent("models/" + word.section("models/", -1)).Fields()) {
                names.append(entry.KeyAsValue().As<QString>());
            }
        } else if (word.contains('*')) {
            // The pattern has to match the whole name, with its case. One that matches nothing
            // adds nothing.
            names += ModelLibrary::Instance().Names().filter(QRegularExpression::fromWildcard(word, Qt::CaseSensitive));
        } else {
            // Taken as it is; whether the model exists shows only when it is drawn. A name that
            // several words select is drawn several times.
            names.append(word);
        }
    }
    return names;
}

std::vector<SheetCell> DrawModel(const QString& name, const ModelShots& shots) {
    // With "A+B" and the name "Hat" the library is asked for "A+B+Hat".
    const auto model = ModelLibrary::Instance().Get(shots.With.isEmpty() ? name : shots.With + "+" + name);
    const auto animator = shots.Animator.isEmpty() ? model->Animator : AnimatorLibrary::Instance().Get(shots.Animator);
    std::vector<JointPose> pose(model->Joints.size());

    std::vector<SheetCell> cells;
    for (const float turn : shots.Turns) {
        if (shots.Clips.isEmpty()) cells.push_back({DrawPose(*model, {}, turn, shots.Side), Describe(name, *model)});
        for (const QString& clip : shots.Clips) {
            AnimationPlayer player;
            player.SetController(ClipAlone(clip, animator.get()));
            for (int step = 0; step < shots.Steps; ++step) {
                // Six steps start at 0, 1/6 and so on up to 5/6. The end is left out, since in a
                // looping clip it would repeat the first picture. The cast prevents an integer
                // division, which would give 0 each time.
                player.Play(clip, static_cast<float>(step) / shots.Steps, 0);
                player.Sample(model, pose);
                cells.push_back({DrawPose(*model, pose, turn, shots.Side), step == 0 ? name + "\n" + clip : ""});
            }
        }
    }
    return cells;
}

std::vector<SheetCell> DrawEffect(const QString& name, int side, int steps) {
    const Environment kNight{.Zenith = {0.1f, 0.1f, 0.3f}, .Horizon = {0.3f, 0.35f, 0.6f}, .Nadir = {0.2f, 0.3f, 0.4f}};
    constexpr float kStepSeconds = 1.0f / 60;
    ParticleCloud cloud(EffectLibrary::Instance().Get(name), 1);
    cloud.Play();

    std::vector<SheetCell> cells;
    float seconds = 0;
    for (int step = 1; step <= steps; ++step) {
        // The time runs on from picture to picture, so the cloud is never restarted. With a
        // longest life of 2 seconds and 3 steps the pictures come at about 0.5, 1 and 1.5 seconds,
        // which spares the moments when little is to be seen.
        for (; seconds < cloud.LongestLife() * step / (steps + 1); seconds += kStepSeconds) {
            cloud.Advance(kStepSeconds, {});
        }
        DrawList list({{0, 3.5f, -7}, Euler(15, 0, 0), 60, 0.2f, 50, QSizeF(side, side)}, kNight, 0);
        cloud.AddTo(list, {}, kOne);
        cells.push_back(
            {OffscreenRenderer::Instance().Render(list), QString("%1 %2 s").arg(name).arg(seconds, 0, 'f', 2)});
    }
    return cells;
}

}  // namespace zovu::client
