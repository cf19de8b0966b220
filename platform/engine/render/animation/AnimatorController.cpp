/*
 * Reads animator controllers and their conditions from JSON. The clips are read first, because the
 * layers refer to them by name, and each Clip and Then is checked against them. Without Layers,
 * the controller gets one layer that plays the first clip.
 */
#include "platform/engine/render/animation/AnimatorController.h"

#include <QRegularExpression>

#include "platform/engine/storage/Json.h"

namespace zovu::engine {

void ReadJson(const JsonReader& json, AnimatorCondition& condition) {
    // Groups 1 and 2 take the short form, 3 to 5 the comparison, where the spaces are required:
    // Speed>0.1 does not match.
    static const QRegularExpression form(R"(^(?:(!?)(\w+)|(\w+) ([<>]) (-?\d+(?:\.\d+)?))$)");
    const QRegularExpressionMatch match = form.match(json.As<QString>());
    if (!match.hasMatch()) json.Fail(R"(a condition like "Jump", "!Jump" or "Speed > 0.1")");
    condition = match.captured(2).isEmpty()
                    ? AnimatorCondition{match.captured(3), match.captured(5).toFloat(), match.captured(4) == ">"}
                    : AnimatorCondition{.Parameter = match.captured(2), .IsAbove = match.captured(1).isEmpty()};
}

void ReadJson(const JsonReader& json, AnimatorController& controller) {
    controller = {.Name = json.KeyAsValue().As<QString>()};
    // Without Clips the object is itself a clip, and its key names both the controller and the
    // clip.
    const bool isBareClip = !json.Find("Clips");
    if (!isBareClip) json.RejectUnknownFields(std::array<std::string, 2>{"Clips", "Layers"});

    for (const JsonReader& clip : isBareClip ? std::vector{json} : json.Require("Clips").Fields()) {
        const auto name = clip.KeyAsValue().As<QString>();
        controller.Clips[name] = std::make_shared<AnimationClip>(clip.As<AnimationClip>());
        if (controller.Layers.empty()) controller.Layers = {{{.Clip = name}}};
    }

    const auto layers = json.Find("Layers");
    if (!layers) return;
    ReadJson(*layers, controller.Layers);
    // Goes through the JSON again so that a failure is raised on the very field that names the
    // clip.
    for (const JsonReader& layer : layers->Elements()) {
        for (const JsonReader& state : layer.Elements()) {
            for (const auto& clip : {state.Find("Clip"), state.Find("Then")}) {
                if (clip && !controller.Clips.contains(clip->As<QString>())) clip->Fail("the name of one of the clips");
            }
        }
    }
}

}  // namespace zovu::engine
