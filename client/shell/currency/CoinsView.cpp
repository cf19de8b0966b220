/*
 * Connects the counter to the provider's signal, then copies the current value, since an
 * announcement made before the connection is missed.
 */
#include "client/shell/currency/CoinsView.h"

#include "client/shell/currency/CoinsProvider.h"

namespace zovu::client {

void CoinsView::OnCreate() {
    const auto& provider = Object().Scene().Require<CoinsProvider>();
    connect(&provider, &CoinsProvider::OnCoinsValueChanged, this, &CoinsView::SetCoins);
    SetCoins(provider.CurrentCoinsValue());
}

}  // namespace zovu::client

#include "moc_CoinsView.cpp"
