/*
 * Runs an ad step at once on the current controller, looked up anew at each call, or reports that
 * there is none.
 */
#include "ads/ad_access.hpp"

#include "ads/google_admob_controller.hpp"
#include "engine/engine.hpp"

namespace ads {

void withController(engine::Engine& engine, const std::function<void(GoogleAdMobController&)>& use) {
    if (GoogleAdMobController* controller = GoogleAdMobController::Instance())
        use(*controller);
    else
        engine.debug().report("no ad controller: the ad step is skipped");
}

}  // namespace ads
