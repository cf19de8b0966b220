#include "platform/engine/ui/GameWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>
#include <algorithm>
#include <array>

#include "platform/engine/core/Time.h"
#include "platform/engine/render/quick/SceneView.h"
#include "platform/engine/text/Fonts.h"
#include "platform/engine/text/Localization.h"
#include "platform/engine/text/Rasterizer.h"
#include "platform/engine/ui/AnimationClock.h"
#include "platform/engine/ui/QmlLibrary.h"
#include "platform/engine/ui/View.h"
#include "platform/engine/ui/WorldView.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::engine {
namespace {

constexpr QSize kLayoutSize(1280, 720);
constexpr QSize kMinWindowSize(640, 360);
constexpr std::size_t kLayerCount = static_cast<std::size_t>(UiLayer::Top) + 1;
constexpr double kMinFrameRate = 60;
/// A frame of 60 Hz that took less than this, in milliseconds, goes on to build windows ahead of their showing until
/// then, but for no longer than the longest slice, since a single object may take a while.
constexpr qint64 kFrameBudget = 13;
constexpr qint64 kLongestSlice = 4;

QQuickItem* FindWithin(QQuickItem& item, const QStringList& names) {
    if (!item.isVisible()) return nullptr;
    const QStringList wanted = item.objectName() == names.front() ? names.mid(1) : names;
    if (wanted.isEmpty()) return &item;
    const QList<QQuickItem*> children = item.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = FindWithin(**child, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

struct GameWindow::Parts {
    explicit Parts(GameWindow& owner) : Qml(owner) {}

    AnimationClock Clock;
    Rasterizer Raster;
    QmlLibrary Qml;
    QQuickWindow Window;
    QQuickItem Root{Window.contentItem()};
    SceneView Scene{&Root};
    std::array<QQuickItem, kLayerCount> Layers;

    /// Since the application's frame started; and until its picture was drawn, before any wait for the display.
    QElapsedTimer FrameTime;
    qint64 FrameWork = 0;
};

void GameWindow::ConfigurePlatform() {
    // Everything runs on the main thread and on the application's clock, and a touch counts in the very next frame.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    // Room for every label of a crowded match: each one that misses the atlas costs a draw call of its own.
    qputenv("QSG_ATLAS_WIDTH", "4096");
    qputenv("QSG_ATLAS_HEIGHT", "2048");
    qputenv("QSG_ATLAS_SIZE_LIMIT", "512");

    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
    if (qgetenv("QT_QUICK_BACKEND") != "software") QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

GameWindow::GameWindow() {
    // Made before the window, these outlive everything in it.
    Localization::Instance();
    DeviceInput& input = DeviceInput::Instance();

    parts_ = std::make_unique<Parts>(*this);
    QQuickWindow& window = parts_->Window;
    window.setTitle(QGuiApplication::applicationDisplayName());
    window.setColor(kInkColor);
    window.setMinimumSize(kMinWindowSize);
    window.resize(kLayoutSize);
    window.installEventFilter(this);
    parts_->Root.setTransformOrigin(QQuickItem::TopLeft);
    for (QQuickItem& layer : parts_->Layers) layer.setParentItem(&parts_->Root);
    input.Attach(window, parts_->Root);
    input.SetEscapeHandler([this] { return CloseTopWindow(); });
    FitLayers();

    connect(&window, &QWindow::widthChanged, this, &GameWindow::FitLayers);
    connect(&window, &QWindow::heightChanged, this, &GameWindow::FitLayers);
    connect(&window, &QWindow::screenChanged, this, &GameWindow::FitLayers);
    connect(&App(), &Application::FrameStarted, this, [this] {
        parts_->FrameTime.start();
        parts_->FrameWork = -1;
    });
    connect(&window, &QQuickWindow::afterRendering, this, [this] {
        if (parts_->FrameTime.isValid()) parts_->FrameWork = parts_->FrameTime.elapsed();
    });
    connect(&App(), &Application::FrameEnded, this, [this] {
        if (const bool touch = DeviceInput::Instance().IsUsingTouch(); std::exchange(usesTouch_, touch) != touch)
            emit UsesTouchChanged();
        WorldView::PlaceAll();
        parts_->Qml.LoadPending();
        parts_->Clock.Advance(Time::RealDelta());
    });
}

GameWindow::~GameWindow() {
    parts_->Window.disconnect(this);
}

int GameWindow::Run() {
    QQuickWindow& window = Native();
    connect(&window, &QWindow::activeChanged, this, [&window] { App().SetFocus(window.isActive()); });
    connect(&window, &QWindow::windowStateChanged, this,
            [](Qt::WindowState state) { App().SetPaused(state == Qt::WindowMinimized); });
    connect(&App(), &Application::Quitting, qApp, [] { QCoreApplication::exit(); });
    window.show();

    // The timer runs slightly faster than the display, which then sets the pace wherever it can.
    QElapsedTimer sinceLastFrame;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    connect(&frames, &QTimer::timeout, this, [&] {
        const double seconds = static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.start();
        App().Step(seconds);
        Draw();
    });
    sinceLastFrame.start();
    frames.start(static_cast<int>(1000 / std::max(window.screen()->refreshRate(), kMinFrameRate)));

    const int exitCode = QCoreApplication::exec();
    App().Quit();
    return exitCode;
}

void GameWindow::Draw() {
    const QScopedValueRollback drawing(drawing_, true);
    Native().update();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Native(), &request);
    PrepareAhead();
}

void GameWindow::PrepareAhead() {
    // Only a window on screen has frames to keep on time; elsewhere, as in tests, every file is made when it shows.
    // The frame has been handed over by now, so what is built here waits for no picture.
    if (!Native().isExposed() || !parts_->FrameTime.isValid()) return;
    QElapsedTimer spent;
    spent.start();
    const qint64 work = parts_->FrameWork >= 0 ? parts_->FrameWork : parts_->FrameTime.elapsed();
    const qint64 slice = std::min(kLongestSlice, kFrameBudget - work);
    for (qint64 left = slice; left > 0; left = slice - spent.elapsed()) {
        View::PrepareUnseen();
        if (!parts_->Qml.IsPreparing()) return;
        parts_->Qml.Prepare(static_cast<int>(left));
    }
}

QSizeF GameWindow::Size() const {
    return parts_->Root.size();
}

QQuickItem& GameWindow::Layer(UiLayer layer) const {
    return parts_->Layers[static_cast<std::size_t>(layer)];
}

QQuickItem* GameWindow::FindItem(const QString& path) const {
    return path.isEmpty() ? nullptr : FindWithin(parts_->Root, path.split(u'/'));
}

QRectF GameWindow::AreaOf(QQuickItem* item) const {
    return item ? item->mapRectToItem(&parts_->Root, item->boundingRect()) : QRectF();
}

void GameWindow::KeepClear(QQuickItem* item) {
    std::erase(keptClear_, nullptr);
    if (item) keptClear_.emplace_back(item);
}

namespace {

bool IsSeen(const QQuickItem& item) {
    for (const QQuickItem* part = &item; part; part = part->parentItem()) {
        if (!part->isVisible() || part->opacity() < 0.05) return false;
    }
    return true;
}

}  // namespace

std::vector<QRectF> GameWindow::AreasKeptClear() const {
    std::vector<QRectF> areas;
    for (const QPointer<QQuickItem>& item : keptClear_) {
        if (item && IsSeen(*item)) areas.push_back(AreaOf(item));
    }
    return areas;
}

void GameWindow::Dim(QQuickItem* shade) {
    std::erase(shades_, nullptr);
    if (shade) shades_.emplace_back(shade);
}

bool GameWindow::IsSceneCovered() const {
    return std::ranges::any_of(shades_, [](const QPointer<QQuickItem>& shade) { return shade && IsSeen(*shade); });
}

void GameWindow::AddWindow(QQuickItem* frame) {
    std::erase(windows_, nullptr);
    if (frame) windows_.emplace_back(frame);
}

namespace {

/// Whether `a` is drawn over `b`: of the two ancestors that are siblings, the one with the higher z, or else the later.
bool IsDrawnOver(const QQuickItem* a, const QQuickItem* b) {
    std::vector<const QQuickItem*> aPath;
    std::vector<const QQuickItem*> bPath;
    for (const QQuickItem* item = a; item; item = item->parentItem()) aPath.push_back(item);
    for (const QQuickItem* item = b; item; item = item->parentItem()) bPath.push_back(item);
    auto aStep = aPath.rbegin();
    auto bStep = bPath.rbegin();
    while (aStep != aPath.rend() && bStep != bPath.rend() && *aStep == *bStep) ++aStep, ++bStep;
    // One within the other: the inner one is drawn over.
    if (aStep == aPath.rend() || bStep == bPath.rend()) return bStep == bPath.rend();
    if ((*aStep)->z() != (*bStep)->z()) return (*aStep)->z() > (*bStep)->z();
    const QList<QQuickItem*> siblings = (*aStep)->parentItem()->childItems();
    return siblings.indexOf(*aStep) > siblings.indexOf(*bStep);
}

}  // namespace

bool GameWindow::CloseTopWindow() {
    std::erase(windows_, nullptr);
    QQuickItem* top = nullptr;
    for (QQuickItem* frame : windows_) {
        if (IsSeen(*frame) && (!top || IsDrawnOver(frame, top))) top = frame;
    }
    // A window that may not be closed leaves the key to the game, as if it were not there.
    if (!top || !top->property("closesOnEscape").toBool()) return false;
    QMetaObject::invokeMethod(top, "closeClicked");
    return true;
}

void GameWindow::SettleLayout(QQuickItem* item) const {
    for (QQuickItem* child : item->childItems()) {
        if (child->isVisible()) SettleLayout(child);
    }
    item->ensurePolished();
}

QFont GameWindow::Font(double size) const {
    return GameFont(size, false);
}

QQuickWindow& GameWindow::Native() const {
    return parts_->Window;
}

QmlLibrary& GameWindow::Qml() const {
    return parts_->Qml;
}

Rasterizer& GameWindow::Raster() const {
    return parts_->Raster;
}

QColor GameWindow::InkColor() const {
    return kInkColor;
}

bool GameWindow::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest && !drawing_;
}

void GameWindow::FitLayers() {
    const QSizeF window = Native().size();
    if (window.isEmpty()) return;
    const double scale = std::min(window.width() / kLayoutSize.width(), window.height() / kLayoutSize.height());
    parts_->Root.setScale(scale);
    parts_->Root.setSize(window / scale);
    parts_->Scene.setSize(window / scale);
    for (QQuickItem& layer : parts_->Layers) layer.setSize(window / scale);

    const double pixelsPerUnit = scale * Native().effectiveDevicePixelRatio();
    if (std::exchange(pixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit) emit ResolutionChanged();
}

}  // namespace zovu::engine

#include "moc_GameWindow.cpp"
