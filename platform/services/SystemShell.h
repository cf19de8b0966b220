#pragma once

#include "platform/engine/core/Application.h"

namespace zovu::services {

/// What the device does for any application.
class SystemShell : public QObject, public engine::Singleton<SystemShell> {
public:
    /// Opens a web page or a store page outside the game.
    virtual void OpenUrl(const QString& url) = 0;
    virtual void CopyToClipboard(const QString& text) = 0;
    virtual void Share(const QString& chooserTitle, const QString& subject, const QString& text) = 0;
};

}  // namespace zovu::services
