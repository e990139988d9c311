#pragma once
// What a player sees of the simulated ad networks: the banner strip at the top of the screen and
// full-screen ads with their close button, or the Pellora countdown and skip button.

#include <functional>

#include "ads/sdk/sim_network.hpp"
#include "app/recording.hpp"
#include "frontend/overlay.hpp"

namespace app {

class AdOverlay : public frontend::Overlay {
public:
    // `dismiss` closes or skips the ad on screen, so that the game keeps it with its inputs.
    AdOverlay(ads::sdk::SimNetwork& network, std::function<void(AdStep::Kind)> dismiss)
        : network_(network), dismiss_(std::move(dismiss)) {}

    void draw(frontend::OverlayCanvas& canvas) override;
    bool click(engine::Vec2 at) override;
    bool coversGame() const override { return network_.isCovering(); }

private:
    ads::sdk::SimNetwork& network_;
    std::function<void(AdStep::Kind)> dismiss_;
    frontend::OverlayRect button_;  // the close or skip button of the ad on screen, if any
};

}  // namespace app
