/*
 * Turns views into trees of QML objects. Building the table of files also registers the kit's
 * types, and the name of a view's class then picks a file from that table, whose component is kept
 * for reuse. A tree is either made at once by `Instantiate` or queued in `pending_`, where
 * `Prepare` builds entries bit by bit and `LoadPending` completes those whose parents are visible.
 * Both ways use `Adopt` to parent the root before its bindings run, and take their context from
 * `ContextFor`.
 */
#include "platform/engine/ui/QmlLibrary.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>
#include <QQuickItem>

#include "platform/engine/text/MissingContent.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/items/Icon.h"
#include "platform/engine/ui/items/Label.h"
#include "platform/engine/ui/items/RadialFill.h"
#include "platform/engine/ui/items/TouchArea.h"
#include "platform/engine/video/VideoSurface.h"

namespace zovu::engine {
namespace {

constexpr char kModule[] = "Zovu.Ui";

void RegisterKitFile(const QString& name, const QUrl& url) {
    if (name == "Theme") {
        qmlRegisterSingletonType(url, kModule, 1, 0, "Theme");
    } else {
        qmlRegisterType(url, kModule, 1, 0, qPrintable(name));
    }
}

/// Registers the kit, and returns the other files by their names.
QHash<QString, QUrl> RegisterTypes() {
    qmlRegisterType<Icon>(kModule, 1, 0, "Icon");
    qmlRegisterType<Label>(kModule, 1, 0, "Label");
    qmlRegisterType<RadialFill>(kModule, 1, 0, "RadialFill");
    qmlRegisterType<TouchArea>(kModule, 1, 0, "TouchArea");
    qmlRegisterType<VideoSurface>(kModule, 1, 0, "VideoSurface");

    QHash<QString, QUrl> files;
    for (QDirIterator resources(":/qml", QDir::Files, QDirIterator::Subdirectories); resources.hasNext();) {
        const QFileInfo file = resources.nextFileInfo();
        // `filePath` begins with a colon, so ":/qml/ui/kit/Button.qml" becomes
        // "qrc:/qml/ui/kit/Button.qml".
        const QUrl url("qrc" + file.filePath());
        if (file.path().endsWith("/ui/kit")) {
            RegisterKitFile(file.baseName(), url);
        } else {
            // The key is the bare file name without its folder, so names must be unique across
            // folders: a later file replaces an earlier one of the same name.
            files.insert(file.baseName(), url);
        }
    }
    return files;
}

const QHash<QString, QUrl>& Files() {
    // The static runs the registration once per process, however many libraries are made.
    static const QHash<QString, QUrl> files = RegisterTypes();
    return files;
}

void Adopt(QObject& root, QQuickItem& parent) {
    // The QObject parent owns the root, while the item parent makes it appear on screen. A root
    // that is no item gets only the owner.
    root.setParent(&parent);
    if (auto* item = qobject_cast<QQuickItem*>(&root)) item->setParentItem(&parent);
}

}  // namespace

/// Builds a file a few objects at a time. The root is given its parent before its bindings first run, as
/// `Instantiate` does.
class QmlLibrary::Incubator : public QQmlIncubator {
public:
    explicit Incubator(QQuickItem& parent) : QQmlIncubator(Asynchronous), parent_(&parent) {}

private:
    void setInitialState(QObject* root) override {
        if (parent_) Adopt(*root, *parent_);
    }

    void statusChanged(Status status) override {
        if (status != Error) return;
        for (const QQmlError& error : errors()) qWarning("%s", qUtf8Printable(error.toString()));
    }

    QPointer<QQuickItem> parent_;
};

QmlLibrary::QmlLibrary(QObject& ui) {
    // The module must be registered before the first component that imports it is compiled.
    Files();
    // Without a controller the engine would complete asynchronous incubators at once, and
    // `Prepare` could not spread the work.
    engine_.setIncubationController(&incubation_);
    engine_.rootContext()->setContextObject(this);
    engine_.rootContext()->setContextProperty("ui", &ui);
}

void QmlLibrary::Instantiate(QObject& view, QQuickItem& parent) {
    QQmlComponent* component = ComponentFor(*view.metaObject());
    if (!component) return WarnMissingContent("QML file for", view.metaObject()->className());

    // `beginCreate` makes the objects but leaves their bindings waiting until `completeCreate`, so
    // the parent can be set in between.
    if (QObject* root = component->isReady() ? component->beginCreate(ContextFor(view, parent)) : nullptr) {
        Adopt(*root, parent);
        component->completeCreate();
    }
    if (component->isError()) qWarning("%s", qUtf8Printable(component->errorString()));
}

void QmlLibrary::InstantiateWhenSeen(QObject& view, QQuickItem& parent) {
    pending_.push_back({&view, &parent});
}

void QmlLibrary::PrepareWhileHidden(QObject& view, QQuickItem& parent) {
    // Having an incubator marks the entry for building ahead. It stays in the null state until
    // `Prepare` starts it.
    pending_.push_back({&view, &parent, std::make_shared<Incubator>(parent)});
}

QmlLibrary::~QmlLibrary() {
    for (const Pending& pending : pending_) {
        if (pending.Building) pending.Building->clear();
    }
}

bool QmlLibrary::IsPreparing() const {
    return std::ranges::any_of(pending_, [](const Pending& pending) {
        return pending.Building && pending.Parent && (pending.Building->isNull() || pending.Building->isLoading());
    });
}

void QmlLibrary::Prepare(int milliseconds) {
    // One file at a time, the oldest first, so that each is done as soon as it can be.
    for (Pending& pending : pending_) {
        if (!pending.Building || !pending.Parent || !(pending.Building->isNull() || pending.Building->isLoading())) {
            continue;
        }
        // The first call for an entry only starts its incubator; this call and later ones then
        // advance it below.
        if (pending.Building->isNull()) {
            QQmlComponent* component = ComponentFor(*pending.View->metaObject());
            if (!component || !component->isReady()) {
                pending.Building.reset();  // made at once when it shows, which reports what is wrong
                return;
            }
            component->create(*pending.Building, ContextFor(*pending.View, *pending.Parent));
        }
        // Returning after this entry keeps the later ones unstarted until it is ready, has failed
        // or has lost its parent.
        incubation_.incubateFor(milliseconds);
        return;
    }
}

void QmlLibrary::LoadPending() {
    // The queue is emptied first, because QML that runs below may queue new entries, which must
    // not change the vector being walked.
    for (Pending& pending : std::exchange(pending_, {})) {
        // `View` is a plain pointer, so the entry is used only while its guarded parent still
        // exists.
        if (!pending.Parent) {
            if (pending.Building) pending.Building->clear();
            continue;
        }
        const bool isBuilt = pending.Building && !pending.Building->isNull() && !pending.Building->isLoading();
        // A failed build counts as built here too: `statusChanged` has already reported it, and
        // the entry is dropped.
        if (isBuilt) continue;
        if (!pending.Parent->isVisible()) {
            pending_.push_back(std::move(pending));
        } else if (pending.Building && pending.Building->isLoading()) {
            pending.Building->forceCompletion();
        } else {
            Instantiate(*pending.View, *pending.Parent);
        }
    }
}

QVariant QmlLibrary::term(const QString& key, const QVariantMap& parameters) const {
    Term result(key);
    // `term("Steal.Sold", {PRICE: 3})` starts from the bare key and adds one parameter, PRICE,
    // holding `Term::From(3)`.
    for (const auto& [name, value] : parameters.asKeyValueRange()) result = result.With(name, Term::From(value));
    return QVariant::fromValue(result);
}

QQmlContext* QmlLibrary::ContextFor(QObject& view, QQuickItem& parent) {
    // Children are deleted oldest first: the context goes before the item, and all bindings with it.
    auto* context = new QQmlContext(&engine_, &parent);
    // Each view gets a context of its own, so `view` differs per tree while `ui` and `term` come
    // from the root context.
    context->setContextProperty("view", &view);
    return context;
}

QQmlComponent* QmlLibrary::ComponentFor(const QMetaObject& type) {
    if (QQmlComponent* known = components_.value(&type)) return known;
    // The namespace is cut off: "zovu::game::ShopWindow" looks for "ShopWindow".
    const QUrl url = Files().value(QString(type.className()).section(u':', -1));
    if (url.isEmpty()) return type.superClass() ? ComponentFor(*type.superClass()) : nullptr;
    // A class without a file gets its base's component through the recursion, so the component is
    // stored under the class that has the file. One that failed to compile is stored as well,
    // hence the callers' checks of `isReady`.
    return components_[&type] = new QQmlComponent(&engine_, url, &engine_);
}

}  // namespace zovu::engine

#include "moc_QmlLibrary.cpp"
