#pragma once

#include <QColor>
#include <map>
#include <string>

#include <QVector3D>

#include "platform/engine/storage/JsonReader.h"

namespace zovu::engine {

/// Red, green and blue from 0 to 1.
using Rgb = QVector3D;

inline Rgb ToRgb(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF()};
}

/// Towards white for an amount above 0, towards black below; from -1 to 1.
Rgb Shade(Rgb color, float amount);

/// Names for colours: those of `content/palette.json`, and on top of them those that a map or a model defines.
class Palette {
public:
    /// Reads "#rrggbb" or a name, either with an optional "+20" or "-20" for a shade. Throws JsonError.
    Rgb Resolve(const JsonReader& color) const;

    /// Takes an object of names and colours, which may refer to the names before them.
    void Override(const JsonReader& colors);

    /// The same, but leaves alone the names that have been given already.
    void AddDefaults(const JsonReader& colors);

    void Set(const std::string& name, Rgb color) { colors_[name] = color; }

private:
    static const Palette& Common();
    Rgb Lookup(const std::string& name, const JsonReader& source) const;

    std::map<std::string, Rgb> colors_;
};

}  // namespace zovu::engine
