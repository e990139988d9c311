#pragma once
// The simulated network's native test creatives.

#include "ads/sdk/admob.hpp"

namespace ads::sdk {

// One image, icon and ad-choices logo in a colour that changes with the serial; every text says
// "Test Ad".
NativeAdContent testNativeAdContent(int serial);

}  // namespace ads::sdk
