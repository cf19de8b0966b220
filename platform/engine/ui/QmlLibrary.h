#pragma once

#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <vector>

class QQuickItem;

namespace zovu::engine {

/// The program's QML files, and the engine that runs them. It provides the module `Zovu.Ui` and the function `term`.
class QmlLibrary : public QObject {
    Q_OBJECT

public:
    /// Every file sees the object as `ui`.
    explicit QmlLibrary(QObject& ui);

    /// Makes the file that is named after the view's class, or after its nearest base class that has one, as a child
    /// of the parent. The file sees the view as `view`. Faults are reported as warnings.
    void Instantiate(QObject& view, QQuickItem& parent);

    /// The same, but not before the parent is visible at the end of a frame.
    void InstantiateWhenSeen(QObject& view, QQuickItem& parent);

    /// Makes the waiting files whose parents are visible.
    void LoadPending();

    QQmlEngine& Engine() { return engine_; }

    /// For QML: `term("Steal.Sold")`, `term("Steal.Sold", {PRICE: 3})`.
    Q_INVOKABLE QVariant term(const QString& key, const QVariantMap& parameters = {}) const;

private:
    struct Pending {
        QObject* View;
        QPointer<QQuickItem> Parent;
    };

    QQmlComponent* ComponentFor(const QMetaObject& type);

    QQmlEngine engine_;
    QHash<const QMetaObject*, QQmlComponent*> components_;
    std::vector<Pending> pending_;
};

}  // namespace zovu::engine
