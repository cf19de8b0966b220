#include "platform/engine/text/Fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPointer>
#include <QRawFont>
#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"

namespace zovu::engine {
namespace {

const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

/// Fonts belong to Qt's application object, of which a benchmark makes several in turn.
void LoadFontsOnce() {
    static QPointer<QCoreApplication> loadedFor;
    if (std::exchange(loadedFor, qApp) == qApp) return;
    for (const char* file : {"fonts/Nunito-Bold.ttf", "fonts/Nunito-Black.ttf"}) {
        if (QFontDatabase::addApplicationFont(ContentPath(file)) < 0) Log::Error("[Fonts] Cannot load {}", file);
    }
}

}  // namespace

QFont GameFont(double pixelSize, bool heavy) {
    LoadFontsOnce();
    QFont font(QStringList{"Nunito", kEmojiFamily});
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setWeight(heavy ? QFont::Black : QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool IsEmojiFont(const QRawFont& font) {
    return font.familyName() == kEmojiFamily;
}

}  // namespace zovu::engine
