/*
 * Reads visible text depth first through an item's children, and replaces a field's text with key
 * events sent to its window.
 */
#include "tests/support/ScreenText.h"

#include <QTest>

#include "platform/engine/ui/items/Label.h"

namespace zovu::engine {

QString TextIn(const QQuickItem& item) {
    if (!item.isVisible()) return {};
    QStringList texts;
    if (const auto* label = qobject_cast<const Label*>(&item)) texts.push_back(label->ShownText());
    if (item.inherits("QQuickTextInput")) texts.push_back(item.property("displayText").toString());
    for (const QQuickItem* child : item.childItems()) texts.push_back(TextIn(*child));
    // Hidden or textless children return empty strings, which would otherwise leave doubled
    // spaces.
    texts.removeAll(QString());
    return texts.join(u' ');
}

void ReplaceText(QWindow& window, const QString& text) {
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Backspace);
    // Goes by code point, so that a character of two UTF-16 units arrives in one key event.
    for (const char32_t character : text.toStdU32String()) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(&window, &key);
    }
}

}  // namespace zovu::engine
