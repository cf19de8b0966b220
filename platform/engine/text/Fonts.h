#pragma once

#include <QFont>

class QRawFont;

namespace zovu::engine {

/// The game's typeface, with colour emoji. Its files are loaded on first use.
QFont GameFont(double pixelSize, bool heavy);

bool IsEmojiFont(const QRawFont& font);

}  // namespace zovu::engine
