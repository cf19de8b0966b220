#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

class MenuEvents : public QObject, public engine::Singleton<MenuEvents> {
    Q_OBJECT

signals:
    void OnMenuVisibilityChanged(bool visible);
};

/// The main menu: the logo, the ways to play and the way to the settings.
class MenuManager : public engine::View {
    Q_OBJECT

public:
    Q_INVOKABLE void QuickPlay() const;
    Q_INVOKABLE void PlayOnline() const;
    Q_INVOKABLE void PlayWithFriends() const;
    Q_INVOKABLE void PlayOffline() const;
    Q_INVOKABLE void OpenSettings() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    T& Part() const {
        return Object().Scene().Require<T>();
    }
};

}  // namespace zovu::client
