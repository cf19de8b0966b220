#include "client/ads/promo/PromoWindowView.h"

#include "moc_PromoWindowView.cpp"
