#include "platform/engine/ui/QmlLibrary.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>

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
        const QUrl url("qrc" + file.filePath());
        if (file.path().endsWith("/ui/kit")) {
            RegisterKitFile(file.baseName(), url);
        } else {
            files.insert(file.baseName(), url);
        }
    }
    return files;
}

const QHash<QString, QUrl>& Files() {
    static const QHash<QString, QUrl> files = RegisterTypes();
    return files;
}

}  // namespace

QmlLibrary::QmlLibrary(QObject& ui) {
    Files();
    engine_.rootContext()->setContextObject(this);
    engine_.rootContext()->setContextProperty("ui", &ui);
}

void QmlLibrary::Instantiate(QObject& view, QQuickItem& parent) {
    QQmlComponent* component = ComponentFor(*view.metaObject());
    if (!component) return WarnMissingContent("QML file for", view.metaObject()->className());

    // Children are deleted oldest first: the context goes before the item, and all bindings with it.
    auto* context = new QQmlContext(&engine_, &parent);
    context->setContextProperty("view", &view);
    if (QObject* root = component->isReady() ? component->beginCreate(context) : nullptr) {
        root->setParent(&parent);
        if (auto* item = qobject_cast<QQuickItem*>(root)) item->setParentItem(&parent);
        component->completeCreate();
    }
    if (component->isError()) qWarning("%s", qUtf8Printable(component->errorString()));
}

void QmlLibrary::InstantiateWhenSeen(QObject& view, QQuickItem& parent) {
    pending_.push_back({&view, &parent});
}

void QmlLibrary::LoadPending() {
    for (const Pending& pending : std::exchange(pending_, {})) {
        if (!pending.Parent) continue;
        if (pending.Parent->isVisible()) {
            Instantiate(*pending.View, *pending.Parent);
        } else {
            pending_.push_back(pending);
        }
    }
}

QVariant QmlLibrary::term(const QString& key, const QVariantMap& parameters) const {
    Term result(key);
    for (const auto& [name, value] : parameters.asKeyValueRange()) result = result.With(name, Term::From(value));
    return QVariant::fromValue(result);
}

QQmlComponent* QmlLibrary::ComponentFor(const QMetaObject& type) {
    if (QQmlComponent* known = components_.value(&type)) return known;
    const QUrl url = Files().value(QString(type.className()).section(u':', -1));
    if (url.isEmpty()) return type.superClass() ? ComponentFor(*type.superClass()) : nullptr;
    return components_[&type] = new QQmlComponent(&engine_, url, &engine_);
}

}  // namespace zovu::engine

#include "moc_QmlLibrary.cpp"
