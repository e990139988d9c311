#pragma once
// The two ad networks the controller talks to, as the app sets them up (simulated here).

namespace ads {
namespace sdk {
class MobileAds;
class PelloraAds;
}  // namespace sdk

struct Networks {
    sdk::MobileAds* admob = nullptr;
    sdk::PelloraAds* pellora = nullptr;
};

void setNetworks(Networks networks);
const Networks& networks();

}  // namespace ads
