#pragma once

#include <boost/describe/enum.hpp>

namespace zovu::engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InQuint, OutQuint, InBack, OutBack, InOutBack, OutElastic,
                        OutBounce)

/// The curve's value at t in [0, 1]: exactly 0 and 1 at the ends, and beyond them in between where it overshoots.
float Eased(Ease ease, float t);

}  // namespace zovu::engine
