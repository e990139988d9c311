#pragma once
// The loading pause (scene 1): asks for an interstitial, and moves on to the frame station
// seven seconds after it starts, whatever the ads did.

#include "engine/behaviour.hpp"

namespace flow {

class Loading : public engine::Script<Loading> {
public:
    static constexpr std::string_view kType = "Loading";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<Loading>& methods();

    void start() override;
    void next();
};

}  // namespace flow
