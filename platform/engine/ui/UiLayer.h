#pragma once

namespace zovu::engine {

/// From the bottom, just above the 3D scene, to the top. Within a layer, the view shown last is on top.
enum class UiLayer {
    /// Labels that follow objects in the scene.
    World,
    /// The stick and the look area, which take the touches that nothing else wants.
    Controls,
    /// A menu screen, or the HUD of a match.
    Screen,
    Window,
    Dialog,
    /// Toasts, tutorial hints, flying coins.
    Effects,
    Loading,
    /// Videos, ads and whatever else covers the game.
    Overlay,
    /// Open dropdowns and the performance figures.
    Top,
};

}  // namespace zovu::engine
