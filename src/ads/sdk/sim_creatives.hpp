#pragma once
// The simulated network's test creatives: every text says it is a test ad, as the networks' test
// mode does.

#include "ads/sdk/admob.hpp"

#include <string>
#include <string_view>

namespace ads::sdk {

// The label of a full-screen ad or a banner, e.g. "Test Ad: admob interstitial #3".
std::string testAdLabel(std::string_view network, std::string_view kind, int serial);

// An icon, an ad-choices logo and, except for serials 2, 5, 8..., one main image, in a colour
// that changes with the serial; every text says it is a test ad.
NativeAdContent testNativeAdContent(int serial);

}  // namespace ads::sdk
