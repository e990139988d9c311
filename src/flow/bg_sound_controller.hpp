#pragma once
// The music keeper: the first one created survives every scene load and plays on; a later copy
// destroys its whole object as it is created, so the music is never restarted.

#include "engine/behaviour.hpp"

namespace flow {

class BgSoundController : public engine::Script<BgSoundController> {
public:
    static constexpr std::string_view kType = "BgSoundController";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<BgSoundController>& methods();

    static BgSoundController* Instance() { return instance_; }

    void awake() override;
    void onDestroy() override;

private:
    static BgSoundController* instance_;
};

}  // namespace flow
