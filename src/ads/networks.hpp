#pragma once
// The two ad networks the ad behaviours talk to, as the app sets them up (simulated here).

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

// The network that is set up; a step that needs a missing one ends there (StepAbort).
sdk::MobileAds& admob();
sdk::PelloraAds& pellora();

}  // namespace ads
