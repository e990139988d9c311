#pragma once
// What a player sees of the simulated ad networks: the banner strip at the top of the screen and
// full-screen ads with their close button, or the Pellora countdown and skip button. The back key
// (Escape) acts as that button, like a phone's; during the countdown it does nothing.

#include <functional>

#include "ads/sdk/sim_network.hpp"
#include "app/recording.hpp"
#include "frontend/overlay_button.hpp"

namespace app {

class AdOverlay : public frontend::Overlay {
public:
    // `dismiss` closes or skips the ad on screen, so that the game keeps it with its inputs;
    // without one the overlay tells the network itself.
    explicit AdOverlay(ads::sdk::SimNetwork& network, std::function<void(AdStep::Kind)> dismiss = {})
        : network_(network), dismiss_(std::move(dismiss)) {}

    // Where the banner strip, a full-screen ad's card and its close or skip button lie in a view
    // of `view` overlay units.
    struct Layout {
        frontend::OverlayRect banner, card, button;
    };
    static Layout layout(engine::Vec2 view);

    void draw(frontend::OverlayCanvas& canvas) override;
    void prepare(frontend::OverlayCanvas& canvas) override;
    bool click(engine::Vec2 at) override;
    void drag(engine::Vec2 at) override { button_.drag(at); }
    void release(engine::Vec2 at) override;
    bool back() override;
    bool coversGame() const override { return network_.isCovering(); }

private:
    void closeByButton();

    ads::sdk::SimNetwork& network_;
    std::function<void(AdStep::Kind)> dismiss_;
    frontend::OverlayButton button_;  // the close or skip button of the ad on screen, if any
    // What the last frame drew, kept so that a steady frame copies the texts without allocating.
    std::string banner_;
    ads::sdk::FullScreenAd shown_;
};

}  // namespace app
