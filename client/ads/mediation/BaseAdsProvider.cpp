#include "client/ads/mediation/BaseAdsProvider.h"

#include "moc_BaseAdsProvider.cpp"
