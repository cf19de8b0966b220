#pragma once

#include <map>
#include <optional>

#include <QVector2D>

#include "platform/engine/async/Ease.h"
#include "platform/engine/audio/SoundRecipe.h"

namespace zovu::engine {

/// A short cut-out animation: SVG pictures that move over a stage, and a sound. docs/sounds.md describes the format.
struct VideoClip {
    struct Picture {
        QVector2D Size;
        std::vector<QString> Svg;  // Elements, with the origin in the picture's centre.
        ZOVU_RECORD(Picture, Size, Svg)
        void Validate(const JsonReader& json) const;
    };

    struct Key {
        float Time = 0;
        QVector2D At;  // From the stage's centre, y down.
        float Scale = 1;
        float Turn = 0;  // Degrees, clockwise.
        float Opacity = 1;
        engine::Ease Ease = Ease::InOutSine;  // Of the way to this key.
        ZOVU_RECORD(Key, Time, At, Scale, Turn, Opacity, Ease)
    };

    /// Keys in the order of their times. In JSON a key leaves out what it shares with the one before.
    struct Motion {
        std::vector<Key> Keys;

        /// Invisible before the first key; the last one holds.
        Key At(float time) const;
    };

    struct Layer {
        QString Picture;
        Motion Keys;
        ZOVU_RECORD(Layer, Picture, Keys)
    };

    QVector2D Size{1280, 720};
    float Duration = 0;
    std::optional<SoundRecipe> Sound;
    std::map<QString, Picture> Pictures;
    std::vector<Layer> Layers;  // From the back to the front.

    ZOVU_RECORD(VideoClip, Size, Duration, Sound, Pictures, Layers)
    void Validate(const JsonReader& json) const;
};

void ReadJson(const JsonReader& json, VideoClip::Motion& motion);

}  // namespace zovu::engine
