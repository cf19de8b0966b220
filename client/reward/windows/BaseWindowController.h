#pragma once

#include <QPointer>

#include "client/reward/windows/BaseWindowView.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client::reward::windows {

/// What every reward window's controller shares: its view, on an inactive child of its object, and the completion
/// that its openers await. Others open a window only through the controller.
class BaseWindowController : public engine::Component {
    Q_OBJECT

public:
    /// Completes when the window closes.
    engine::Task<> ShowAsync() {
        co_await Open([this] { PrepareOpening(); });
    }

protected:
    /// The view, or null when it is missing or gone.
    BaseWindowView* BaseView() const { return view_; }
    void SetView(BaseWindowView* view);

    /// Waits for a close that runs, shows the window, calls `prepare` (which sets what the opening shows), and then
    /// awaits a fresh completion: that of this opening alone. Asked for while the window shows, it plays the opening
    /// again, and the opening before it completes with false.
    engine::Task<bool> Open(std::function<void()> prepare = {});
    /// Completes the latest opening; a completion already set stays.
    void Complete(bool value) const { tcs_.Set(value); }
    /// What a close gives the opener.
    virtual bool ClosedResult() const { return true; }
    /// Whether an opening asked for while the window shows plays it again. A window that says no completes such an
    /// opening at once, with false, and changes nothing.
    virtual bool OpensAgainWhileShown() const { return true; }
    /// What `ShowAsync` does once the window shows, such as asking for its data.
    virtual void PrepareOpening() {}

private:
    QPointer<BaseWindowView> view_;
    engine::Completion<bool> tcs_;
};

/// A controller of one view class, which it finds on its object's children.
template <class View>
class WindowController : public BaseWindowController {
public:
    View* view() const { return static_cast<View*>(BaseView()); }

protected:
    void OnCreate() override { SetView(Object().template GetInChildren<View>(engine::Inactive::Include)); }
};

}  // namespace zovu::client::reward::windows
