/*
 * Turns colour texts into Rgb values, looking in the palette itself before the common one. Names
 * are resolved when they are defined, so a later change to a colour does not reach those derived
 * from it.
 */
#include "platform/engine/render/model/Palette.h"

#include "platform/engine/storage/Content.h"

namespace zovu::engine {

Rgb Shade(Rgb color, float amount) {
    // An amount of 0.5 takes 0.2 to 0.6, and -0.5 takes it to 0.1.
    return amount > 0 ? color + (Rgb(1, 1, 1) - color) * amount : color * (1 + amount);
}

Rgb Palette::Resolve(const JsonReader& color) const {
    const std::string text = color.String();
    // The first sign ends the name: "red-20" is "red" at -20 percent, so names cannot contain a
    // hyphen.
    const size_t sign = text.find_first_of("+-");
    const Rgb base = Lookup(text.substr(0, sign), color);
    if (sign == std::string::npos) return base;

    bool isNumber = false;
    const int percent = QString::fromStdString(text.substr(sign)).toInt(&isNumber);
    if (!isNumber || std::abs(percent) > 100) color.Fail("a shade from -100 to +100 after the colour");
    return Shade(base, percent / 100.0f);
}

void Palette::Override(const JsonReader& colors) {
    for (const JsonReader& entry : colors.Fields()) Set(std::string(entry.Key()), Resolve(entry));
}

void Palette::AddDefaults(const JsonReader& colors) {
    // The colour is resolved even if the name is taken, so a faulty default still throws.
    for (const JsonReader& entry : colors.Fields()) colors_.emplace(entry.Key(), Resolve(entry));
}

const Palette& Palette::Common() {
    static const Palette common = [] {
        Palette palette;
        for (const auto& [name, color] : LoadContent<std::map<std::string, QColor>>("palette.json")) {
            palette.Set(name, ToRgb(color));
        }
        return palette;
    }();
    return common;
}

Rgb Palette::Lookup(const std::string& name, const JsonReader& source) const {
    if (name.starts_with('#')) {
        const QColor color(QString::fromStdString(name));
        if (!color.isValid()) source.Fail("a colour as #rrggbb");
        return ToRgb(color);
    }
    for (const Palette* palette : {this, &Common()}) {
        if (const auto entry = palette->colors_.find(name); entry != palette->colors_.end()) return entry->second;
    }
    source.Fail("a colour of the palette");
}

}  // namespace zovu::engine
