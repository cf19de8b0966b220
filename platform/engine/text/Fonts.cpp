#include "platform/engine/text/Fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"

namespace zovu::engine {
namespace {

const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

QStringList LoadFamilies() {
    for (const char* file : {"fonts/Nunito-Bold.ttf", "fonts/Nunito-Black.ttf"}) {
        if (QFontDatabase::addApplicationFont(ContentPath(file)) < 0) Log::Error("[Fonts] Cannot load {}", file);
    }
    return {"Nunito", kEmojiFamily};
}

}  // namespace

QFont GameFont(double pixelSize, bool heavy) {
    static const QStringList families = LoadFamilies();
    QFont font(families);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setWeight(heavy ? QFont::Black : QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool IsEmojiFont(const QRawFont& font) {
    return font.familyName() == kEmojiFamily;
}

}  // namespace zovu::engine
