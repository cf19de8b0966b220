/*
 * Gives a view its frame, an item in the view's layer that holds the tree of its QML file, and
 * keeps the two in step. The frame is made when first needed, and takes over the opacity and scale
 * that were set before it existed. Windows and dialogs wait in `Unseen` so that `PrepareUnseen`
 * can make their frames early and hidden. A view that covers the game also holds one cover in
 * `DeviceInput` for as long as it does.
 */
#include "platform/engine/ui/View.h"

#include <QQuickItem>

#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/QmlLibrary.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::engine {
namespace {

/// The windows and dialogs whose files have not been made yet, oldest first.
std::vector<View*>& Unseen() {
    static std::vector<View*> views;
    return views;
}

}  // namespace

View::View(UiLayer layer) : layer_(layer) {
    // Only the pointer is noted: during this constructor `metaObject` would still name `View`, not
    // the subclass whose file is wanted.
    if (layer == UiLayer::Window || layer == UiLayer::Dialog) Unseen().push_back(this);
}

View::~View() {
    std::erase(Unseen(), this);
}

void View::PrepareUnseen() {
    QmlLibrary& qml = GameWindow::Instance().Qml();
    if (qml.IsPreparing()) return;
    std::vector<View*>& unseen = Unseen();
    while (!unseen.empty()) {
        View* view = unseen.front();
        unseen.erase(unseen.begin());
        if (view->frame_ || view->IsDestroyed()) continue;
        return view->CreateFrame(true);
    }
}

void View::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (frame_) frame_->setOpacity(alpha);
}

void View::SetScale(float scale) {
    scale_ = scale;
    if (frame_) frame_->setScale(scale);
}

void View::BringToFront() {
    if (!frame_) return;
    // The last child is painted on top among equals in z. An item cannot be stacked after itself,
    // hence the test.
    if (QQuickItem* top = frame_->parentItem()->childItems().back(); top != frame_.get()) frame_->stackAfter(top);
}

void View::Present(bool visible) {
    if (visible && !frame_) CreateFrame();
    // Hiding a view that has no frame makes none.
    if (frame_) frame_->setVisible(visible);
}

bool View::CoversGame() const {
    return layer_ == UiLayer::Window || layer_ == UiLayer::Dialog || layer_ == UiLayer::Overlay;
}

void View::UpdateCover() {
    Cover(IsActiveAndEnabled() && CoversGame());
}

void View::OnActiveAndEnabledChanged() {
    // This comes before the early returns, so a view that is switched off gives up its cover as
    // well.
    UpdateCover();
    if (!IsActiveAndEnabled()) return Present(false);
    if (!FillsLayer()) return;
    Present(true);
    BringToFront();
}

void View::AfterDestroy() {
    Cover(false);
    // The file goes first, or its bindings would see their parent vanish.
    if (frame_) qDeleteAll(QObjectList(frame_->children()));
    frame_.reset();
}

void View::Cover(bool covers) {
    // Repeated calls with the same value stop here, so each cover added is matched by one removal.
    if (std::exchange(covers_, covers) == covers) return;
    Application* app = RunningApp();
    DeviceInput* input = app ? app->Find<DeviceInput>() : nullptr;
    if (!input) return;
    if (covers) {
        input->AddCover();
    } else {
        input->RemoveCover();
    }
}

void View::CreateFrame(bool isAhead) {
    // However the frame comes about, the view leaves the list, so it is not prepared a second
    // time.
    std::erase(Unseen(), this);
    QQuickItem& layer = GameWindow::Instance().Layer(layer_);
    frame_ = std::make_unique<QQuickItem>();
    frame_->setObjectName(QString(metaObject()->className()).section(u':', -1));
    frame_->setParentItem(&layer);
    frame_->setOpacity(alpha_);
    frame_->setScale(scale_);
    if (!FillsLayer()) return GameWindow::Instance().Qml().Instantiate(*this, *frame_);

    const auto fill = [this, &layer] { frame_->setSize(layer.size()); };
    fill();
    // With the frame as the connection's context, the lambda is disconnected when the frame is
    // deleted.
    connect(&layer, &QQuickItem::widthChanged, frame_.get(), fill);
    connect(&layer, &QQuickItem::heightChanged, frame_.get(), fill);

    if (isAhead) {
        // It must be hidden before it is queued, or `LoadPending` would find it visible and
        // complete it at once.
        frame_->setVisible(false);
        return GameWindow::Instance().Qml().PrepareWhileHidden(*this, *frame_);
    }
    // The file waits for the end of the frame, so a view that is hidden as soon as it is created costs nothing.
    GameWindow::Instance().Qml().InstantiateWhenSeen(*this, *frame_);
}

}  // namespace zovu::engine

#include "moc_View.cpp"
