#pragma once

#include <QString>

class QQuickItem;
class QWindow;

namespace zovu::engine {

/// What the item and everything visible in it reads, with a space between labels.
QString TextIn(const QQuickItem& item);

/// Types over all that the focused text field holds.
void ReplaceText(QWindow& window, const QString& text);

}  // namespace zovu::engine
