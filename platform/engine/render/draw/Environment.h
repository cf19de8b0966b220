#pragma once

#include "platform/engine/render/model/Palette.h"

namespace zovu::engine {

/// The sky, fog and light of a world. The defaults are a sunny day.
struct Environment {
    /// Without a sky the background is transparent, and there is no fog.
    bool HasSky = true;
    Rgb Zenith{0.2f, 0.56f, 1};
    Rgb Horizon{0.78f, 0.93f, 1};
    Rgb Nadir{0.5f, 0.78f, 1};
    float FogStart = 70;
    float FogEnd = 320;                                                      // nothing beyond it is drawn
    QVector3D SunDirection = QVector3D(-0.37f, -0.77f, 0.53f).normalized();  // in which the light travels
    Rgb SunColor{1, 0.95f, 0.82f};
    Rgb Ambient{0.72f, 0.77f, 0.94f};  // the light in the shade
    float ShadowRange = 60;            // metres from the camera

    /// Light for showing one thing on a transparent background, to a camera that looks along -Z.
    static Environment Studio();

    /// Reads the Keys of a look, and ignores its others. Throws JsonError.
    static Environment Read(const JsonReader& look, const Palette& palette);
    static std::vector<std::string> Keys() { return {"Sky", "Fog", "Sun", "SunColor", "Ambient", "ShadowRange"}; }
};

void ReadJson(const JsonReader& json, Environment& environment);

}  // namespace zovu::engine
