/*
 * Declares a view that reads both balances afresh when it is enabled or started, and a shared
 * event object through which others can learn of a refresh without knowing the view.
 */
#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

class UICurrencyEvents : public QObject, public engine::Singleton<UICurrencyEvents> {
    Q_OBJECT

signals:
    void OnUICurrencyUpdated();
};

/// The counters of the wallet's coins and gems.
class UICurrency : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(int, Coins)
    ZOVU_PROPERTY(int, Gems)

protected:
    void OnCreate() override;

private:
    void OnEnable() override { ShowBalances(); }
    void OnStart() override { ShowBalances(); }
    void ShowBalances();
};

}  // namespace zovu::client
