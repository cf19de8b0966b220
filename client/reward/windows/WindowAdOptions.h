#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace zovu::client::reward::windows {

/// The banner that a window wants while it is the top window.
BOOST_DEFINE_FIXED_ENUM_CLASS(WindowAdOptions, std::int32_t, None, Banner, MediumRectangle)

/// The banner that the stack asks the ad layer to show or hide.
BOOST_DEFINE_FIXED_ENUM_CLASS(WindowBannerType, std::int32_t, Banner, MediumRectangle)

}  // namespace zovu::client::reward::windows
