/*
 * Counts the provider as initialized only once its mediation exists and reports ready.
 */
#include "client/ads/AdsProvider.h"

#include "client/ads/mediation/BaseAdsProvider.h"

namespace zovu::client {

bool AdsProvider::Initialized() const {
    return Mediation() && Mediation()->Initialized();
}

}  // namespace zovu::client

#include "moc_AdsProvider.cpp"
