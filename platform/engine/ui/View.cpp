#include "platform/engine/ui/View.h"

#include <QQuickItem>

#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/QmlLibrary.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::engine {

View::View(UiLayer layer) : layer_(layer) {}

View::~View() = default;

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
    if (QQuickItem* top = frame_->parentItem()->childItems().back(); top != frame_.get()) frame_->stackAfter(top);
}

void View::Present(bool visible) {
    if (visible && !frame_) CreateFrame();
    if (frame_) frame_->setVisible(visible);
}

bool View::CoversGame() const {
    return layer_ == UiLayer::Window || layer_ == UiLayer::Dialog || layer_ == UiLayer::Overlay;
}

void View::UpdateCover() {
    Cover(IsActiveAndEnabled() && CoversGame());
}

void View::OnActiveAndEnabledChanged() {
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

void View::CreateFrame() {
    QQuickItem& layer = GameWindow::Instance().Layer(layer_);
    frame_ = std::make_unique<QQuickItem>();
    frame_->setObjectName(QString(metaObject()->className()).section(u':', -1));
    frame_->setParentItem(&layer);
    frame_->setOpacity(alpha_);
    frame_->setScale(scale_);
    if (!FillsLayer()) return GameWindow::Instance().Qml().Instantiate(*this, *frame_);

    const auto fill = [this, &layer] { frame_->setSize(layer.size()); };
    fill();
    connect(&layer, &QQuickItem::widthChanged, frame_.get(), fill);
    connect(&layer, &QQuickItem::heightChanged, frame_.get(), fill);

    // The file waits for the end of the frame, so a view that is hidden as soon as it is created costs nothing.
    GameWindow::Instance().Qml().InstantiateWhenSeen(*this, *frame_);
}

}  // namespace zovu::engine

#include "moc_View.cpp"
