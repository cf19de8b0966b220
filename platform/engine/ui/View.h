#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/UiLayer.h"

class QQuickItem;

namespace zovu::engine {

/// A component that is on screen while it is enabled on an active object. The class holds the state and raises the
/// events; the QML file of the same name, which sees it as `view`, only lays them out, within a parent that fills the
/// screen. The file is loaded in the first frame that shows it. A subclass needs Q_OBJECT.
class View : public Component {
    Q_OBJECT

public:
    explicit View(UiLayer layer = UiLayer::Screen);
    ~View() override;

    /// The opacity and the size of the whole view, for tweens.
    float Alpha() const { return alpha_; }
    float Scale() const { return scale_; }
    void SetAlpha(float alpha);
    void SetScale(float scale);

    /// Activates or deactivates the view's object.
    void SetShown(bool shown) { Object().SetActive(shown); }
    bool IsShown() const { return IsActiveAndEnabled(); }

    /// Puts the view above the others of its layer, as showing it also does.
    void BringToFront();

    /// Starts building the file of a window or a dialog that has not been on screen yet, hidden, unless one is being
    /// built: the window runs that on in its idle frames, so that the frame that first shows a view need not.
    static void PrepareUnseen();

protected:
    /// Whether the view lies over the game while it is shown, so that the cursor is free: a window, a dialog or an
    /// overlay does, unless it says otherwise.
    virtual bool CoversGame() const;
    /// Asks `CoversGame` again, for a view that opens and closes while it stays enabled.
    void UpdateCover();

    /// The parent of the QML file's root; null until the view has first been on screen.
    QQuickItem* Frame() const { return frame_.get(); }

    /// Makes the frame if need be, and shows or hides it.
    void Present(bool visible);

private:
    void OnActiveAndEnabledChanged() final;
    void AfterDestroy() final;

    /// A view of the World layer neither fills it nor shows by itself: `WorldView` places and presents it.
    bool FillsLayer() const { return layer_ != UiLayer::World; }

    /// A frame that is made hidden, ahead of its first showing, has its file built while it stays so.
    void CreateFrame(bool isAhead = false);
    void Cover(bool covers);

    UiLayer layer_;
    bool covers_ = false;
    float alpha_ = 1;
    float scale_ = 1;
    std::unique_ptr<QQuickItem> frame_;
};

}  // namespace zovu::engine
