#pragma once

#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <memory>
#include <vector>

class QQuickItem;

namespace zovu::engine {

/// The program's QML files, and the engine that runs them. It provides the module `Zovu.Ui` and the function `term`.
class QmlLibrary : public QObject {
    Q_OBJECT

public:
    /// Every file sees the object as `ui`.
    explicit QmlLibrary(QObject& ui);
    ~QmlLibrary() override;

    /// Makes the file that is named after the view's class, or after its nearest base class that has one, as a child
    /// of the parent. The file sees the view as `view`. Faults are reported as warnings.
    void Instantiate(QObject& view, QQuickItem& parent);

    /// The same, but not before the parent is visible at the end of a frame.
    void InstantiateWhenSeen(QObject& view, QQuickItem& parent);

    /// The same, but built a little at a time by `Prepare` while the parent stays hidden, and finished at once when
    /// it shows: for a view that has not been on screen yet, so that the frame that first shows it has less to do.
    void PrepareWhileHidden(QObject& view, QQuickItem& parent);

    /// Whether a file is being built for a hidden parent.
    bool IsPreparing() const;

    /// Builds the files that `PrepareWhileHidden` began for up to `milliseconds`.
    void Prepare(int milliseconds);

    /// Makes the waiting files whose parents are visible.
    void LoadPending();

    QQmlEngine& Engine() { return engine_; }

    /// For QML: `term("Steal.Sold")`, `term("Steal.Sold", {PRICE: 3})`.
    Q_INVOKABLE QVariant term(const QString& key, const QVariantMap& parameters = {}) const;

private:
    class Incubator;

    struct Pending {
        QObject* View;
        QPointer<QQuickItem> Parent;
        std::shared_ptr<Incubator> Building;  // null until the file is begun
    };

    QQmlComponent* ComponentFor(const QMetaObject& type);
    QQmlContext* ContextFor(QObject& view, QQuickItem& parent);

    QQmlIncubationController incubation_;  // outlives the engine, which only points to it
    QQmlEngine engine_;
    QHash<const QMetaObject*, QQmlComponent*> components_;
    std::vector<Pending> pending_;
};

}  // namespace zovu::engine
