#include "client/reward/windows/BaseWindowController.h"

namespace zovu::client::reward::windows {

using namespace engine;

void BaseWindowController::SetView(BaseWindowView* view) {
    view_ = view;
    if (view) connect(view, &BaseWindowView::OnWindowClosed, this, [this] { Complete(ClosedResult()); });
}

Task<bool> BaseWindowController::Open(std::function<void()> prepare) {
    if (!view_) co_return false;
    if (!OpensAgainWhileShown() && view_->IsShown() && !view_->IsClosing()) co_return false;
    co_await view_->FinishClosing();
    if (!view_) co_return false;
    // Asked for again while it shows, the window pops in anew and this opening takes the completion over. The one it
    // replaces would never be completed, so its opener is told false at once.
    view_->ShowWindow();
    if (prepare) prepare();
    const Completion<bool> replaced = std::exchange(tcs_, Completion<bool>());
    const Completion<bool> mine = tcs_;
    replaced.Set(false);
    co_return co_await mine;
}

}  // namespace zovu::client::reward::windows

#include "moc_BaseWindowController.cpp"
