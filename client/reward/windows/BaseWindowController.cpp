#include "client/reward/windows/BaseWindowController.h"

namespace zovu::client::reward::windows {

using namespace engine;

void BaseWindowController::SetView(BaseWindowView* view) {
    view_ = view;
    if (view) connect(view, &BaseWindowView::OnWindowClosed, this, [this] { Complete(ClosedResult()); });
}

Task<bool> BaseWindowController::Open(std::function<void()> prepare) {
    if (!view_) co_return false;
    // Asked for again while it shows: this opener waits for the same close as the first, and nothing is drawn anew.
    if (view_->IsShown() && !view_->IsClosing() && !tcs_.IsSet()) co_return co_await Completion<bool>(tcs_);
    co_await view_->FinishClosing();
    if (!view_) co_return false;
    view_->ShowWindow();
    if (prepare) prepare();
    tcs_ = Completion<bool>();
    co_return co_await Completion<bool>(tcs_);
}

}  // namespace zovu::client::reward::windows

#include "moc_BaseWindowController.cpp"
