/*
 * Finds the link under a touch and sorts it by its start: a web link goes to the system shell, and
 * any other, such as "chat", goes out as a signal.
 */
#include "client/reward/windows/LinkHandler.h"

#include "platform/engine/ui/items/Label.h"
#include "platform/services/SystemShell.h"

namespace zovu::client::reward::windows {

void LinkHandler::OnPointerClick(QQuickItem* textComponent, QPointF point) {
    // The cast gives null for a null item as well as for one that is not a Label.
    auto* label = qobject_cast<engine::Label*>(textComponent);
    if (!label) return;
    if (const QString link = label->linkAt(point); !link.isEmpty()) Activate(link);
}

void LinkHandler::Activate(const QString& link) {
    if (link.startsWith("http://") || link.startsWith("https://"))
        return services::SystemShell::Instance().OpenUrl(link);
    emit onLinkClicked(link);
}

}  // namespace zovu::client::reward::windows

#include "moc_LinkHandler.cpp"
