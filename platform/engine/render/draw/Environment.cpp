/*
 * Turns the JSON look of a world into its sky, fog and light, and supplies a fixed light for
 * pictures of one thing. Reading starts from the defaults and replaces just what the JSON names,
 * so a partial look still gives a full environment.
 */
#include "platform/engine/render/draw/Environment.h"

#include "platform/engine/core/Math.h"
#include "platform/engine/render/model/ShapeReader.h"
#include "platform/engine/storage/Json.h"

namespace zovu::engine {

Environment Environment::Studio() {
    return {.HasSky = false, .SunDirection = Euler(38, 205, 0) * kForward, .Ambient = {0.8f, 0.81f, 0.92f}};
}

Environment Environment::Read(const JsonReader& look, const Palette& palette) {
    Environment environment;
    if (const auto sky = look.Find("Sky")) {
        const auto colors = sky->Elements(3);
        environment.Zenith = palette.Resolve(colors[0]);
        environment.Horizon = palette.Resolve(colors[1]);
        environment.Nadir = palette.Resolve(colors[2]);
    }
    if (const auto fog = look.Find("Fog")) {
        const auto [start, end] = fog->As<std::array<float, 2>>();
        // Equal distances are refused too: 70 and 70 fails, while 70 and 71 passes.
        if (start >= end) fog->Fail("a start before the end");
        environment.FogStart = start;
        environment.FogEnd = end;
    }
    if (const auto sun = look.Find("Sun")) {
        const auto [pitch, heading] = sun->As<std::array<float, 2>>();
        environment.SunDirection = Euler(pitch, heading, 0) * kForward;
    }
    if (const auto color = look.Find("SunColor")) environment.SunColor = palette.Resolve(*color);
    if (const auto color = look.Find("Ambient")) environment.Ambient = palette.Resolve(*color);
    if (const auto range = look.Find("ShadowRange")) environment.ShadowRange = ReadPositive(*range);
    return environment;
}

void ReadJson(const JsonReader& json, Environment& environment) {
    // Read passes over fields it does not know, so a misspelt one has to be caught first. A field
    // added to Read must join Keys too, or it is refused here.
    json.RejectUnknownFields(Environment::Keys());
    // Replaces the whole value: a field the JSON omits returns to its default, not to what
    // `environment` held before.
    environment = Environment::Read(json, {});
}

}  // namespace zovu::engine
