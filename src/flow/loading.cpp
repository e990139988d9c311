/*
 * Asks for the interstitial first, then queues next by name, so the string given to invokeLater
 * has to match the key in the methods table.
 */
#include "flow/loading.hpp"

#include "ads/ad_access.hpp"
#include "ads/google_admob_controller.hpp"
#include "flow/scene_table.hpp"

namespace flow {

const engine::Methods<Loading>& Loading::methods() {
    static const engine::Methods<Loading> table{{"next", &Loading::next}};
    return table;
}

void Loading::start() {
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.ShowInterstitialAd(); });
    invokeLater("next", 7);
}

void Loading::next() { loadScene(scenes::kFrameStation); }

}  // namespace flow
