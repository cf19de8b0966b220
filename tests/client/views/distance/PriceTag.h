/*
 * Gives DistanceOptimizeController a Qt meta-object under a class name of its own.
 */
#pragma once

#include "client/views/distance/DistanceOptimizeController.h"

namespace zovu::client {

class PriceTag : public DistanceOptimizeController {
    Q_OBJECT
};

}  // namespace zovu::client
