#pragma once

#include <functional>

#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

class WindowManager;

/// The connection menu's message box. It also shows over an online match.
class UIDialog : public engine::View, public engine::SceneSingleton<UIDialog> {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Headline)
    ZOVU_PROPERTY(engine::Term, Text)
    /// A warning's triangle, or a tick for good news.
    ZOVU_PROPERTY(QString, Icon, "warning")

public:
    UIDialog() : View(engine::UiLayer::Dialog) {}

    /// Returns false, and drops the message with its action, while another one is shown or the menu is not loaded.
    static bool Show(const engine::Term& header, const engine::Term& text, std::function<void()> onHide = {});
    /// The same, for good news.
    static bool ShowSuccess(const engine::Term& header, const engine::Term& text);

    Q_INVOKABLE void Close();

private:
    std::function<void()> onHide_;
    QPointer<WindowManager> matchWindows_;
};

}  // namespace zovu::client
