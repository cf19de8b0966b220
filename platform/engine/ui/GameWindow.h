#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/ui/UiLayer.h"

class QQuickItem;
class QQuickWindow;
Q_MOC_INCLUDE(<QQuickItem>)

namespace zovu::engine {

class QmlLibrary;
class Rasterizer;

/// The game's one window: the 3D scene with the layers of the interface above it. The interface is laid out in units
/// of which the window always holds at least 1280 by 720, with y pointing down. QML sees this object as `ui`.
class GameWindow : public QObject, public Singleton<GameWindow> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* TopLayer READ TopLayer CONSTANT)
    Q_PROPERTY(QColor InkColor READ InkColor CONSTANT)
    /// Whether the last press came from a touch screen.
    Q_PROPERTY(bool UsesTouch MEMBER usesTouch_ NOTIFY UsesTouchChanged)

public:
    /// Chooses the graphics API and the render loop. Call it before the QGuiApplication is made.
    static void ConfigurePlatform();

    GameWindow();
    ~GameWindow() override;

    /// Shows the window, then steps the application and draws it until it quits or the window is closed.
    int Run();

    /// Lays out and draws one frame. Nothing else draws, so a test pays only for the frames that it asks for.
    void Draw();

    /// In layout units.
    QSizeF Size() const;
    double PixelsPerUnit() const { return pixelsPerUnit_; }

    QQuickItem& Layer(UiLayer layer) const;

    /// The topmost visible item with this object name, or null. "shopWindow/closeButton" looks within an item.
    Q_INVOKABLE QQuickItem* FindItem(const QString& path) const;

    /// Where an item is on the screen, in layout units.
    Q_INVOKABLE QRectF AreaOf(QQuickItem* item) const;

    /// The labels that follow the scene give way to this item while it shows, rather than run into it.
    Q_INVOKABLE void KeepClear(QQuickItem* item);
    /// Where the items kept clear are that show now, in layout units.
    std::vector<QRectF> AreasKeptClear() const;
    /// A shade that dims the scene beneath a window while it shows.
    Q_INVOKABLE void Dim(QQuickItem* shade);
    /// Whether a shade is up, under which the labels that follow the scene would still read.
    bool IsSceneCovered() const;

    /// A window of the kit. Escape closes the topmost one that shows, as its close button would.
    Q_INVOKABLE void AddWindow(QQuickItem* frame);
    /// Escape's work: asks the topmost window that shows to close. False when no window shows or the topmost one may
    /// not be closed, so that the key goes on to the game.
    bool CloseTopWindow();

    /// Brings the rows, columns and lists below an item up to date now, rather than before the next drawing.
    Q_INVOKABLE void SettleLayout(QQuickItem* item) const;

    /// For QML's own text input.
    Q_INVOKABLE QFont Font(double size) const;

    QQuickWindow& Native() const;
    QmlLibrary& Qml() const;
    Rasterizer& Raster() const;

signals:
    void ResolutionChanged();
    void UsesTouchChanged();

    /// Any button, card or switch was tapped, even a disabled one.
    void ControlTapped(bool enabled);

private:
    struct Parts;

    bool eventFilter(QObject* watched, QEvent* event) override;
    QQuickItem* TopLayer() const { return &Layer(UiLayer::Top); }
    QColor InkColor() const;
    void FitLayers();
    /// Builds windows that have not been on screen yet, in what time the frame leaves.
    void PrepareAhead();

    std::unique_ptr<Parts> parts_;
    std::vector<QPointer<QQuickItem>> keptClear_;
    std::vector<QPointer<QQuickItem>> shades_;
    std::vector<QPointer<QQuickItem>> windows_;
    double pixelsPerUnit_ = 1;
    bool drawing_ = false;
    bool usesTouch_ = false;
};

}  // namespace zovu::engine
