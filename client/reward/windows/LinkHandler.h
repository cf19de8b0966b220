#pragma once

#include <QObject>
#include <QPointF>

class QQuickItem;

namespace zovu::client::reward::windows {

/// Makes the links of a reward window's rich text work: a web link opens outside the game, and any other link's id
/// is reported, for the window to act on. Only our own markup holds links.
class LinkHandler : public QObject {
    Q_OBJECT

public:
    /// A touch at a point of a label, in the label's units; a touch beside every link does nothing.
    void OnPointerClick(QQuickItem* textComponent, QPointF point);
    void Activate(const QString& link);

signals:
    void onLinkClicked(const QString& link);
};

}  // namespace zovu::client::reward::windows
