// The music keeper: the first one plays on across scene loads; a scene that brings another keeper
// loses that copy's object as it is created, and the first one's music is not restarted.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "flow/bg_sound_controller.hpp"
#include "flow_fixture.hpp"

namespace flowtest {
namespace {

using flow::BgSoundController;

std::vector<engine::ObjectId> keepersIn(const engine::Engine& engine) {
    std::vector<engine::ObjectId> found;
    for (const auto& object : engine.objects())
        if (object->behaviour<BgSoundController>()) found.push_back(object->id());
    return found;
}

struct Entered {
    const char* name;
    int scene;
    const char* newcomer;  // the object of the scene's own keeper
    friend void PrintTo(const Entered& c, std::ostream* out) { *out << c.name; }
};

class SecondMusicKeeper : public FlowTest, public ::testing::WithParamInterface<Entered> {};

TEST_P(SecondMusicKeeper, LeavesExactlyTheFirstOnePlayingOnAndTheNewcomersObjectGone) {
    boot();
    engine::GameObject& music = engine_->find("music");
    ASSERT_EQ(music.sound->plays, 1u);
    BgSoundController* first = BgSoundController::Instance();
    ASSERT_EQ(first, music.behaviour<BgSoundController>());
    forgetTrace();

    engine_->loadScene(GetParam().scene);
    frame();
    run(4);

    EXPECT_EQ(keepersIn(*engine_), (std::vector<engine::ObjectId>{music.id()}));
    EXPECT_EQ(BgSoundController::Instance(), first);
    EXPECT_EQ(music.sound->plays, 1u);
    EXPECT_TRUE(music.sound->playing);
    EXPECT_TRUE(traced("sound.play").empty());
    std::vector<std::string> destroyed;
    for (const auto& event : traced("destroy")) destroyed.push_back(event["object"]);
    EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), GetParam().newcomer), destroyed.end());
    for (const auto& object : engine_->objects())
        EXPECT_FALSE(object->name() == GetParam().newcomer && object->id() != music.id()) << object->name();
}

INSTANTIATE_TEST_SUITE_P(Scenes, SecondMusicKeeper,
                         ::testing::Values(Entered{"WithAnotherKeeper", kRadio, "radio"},
                                           // Home again: the menu's own keeper, on an object of the same name.
                                           Entered{"BackInTheMenu", kMenu, "music"}),
                         byName);

}  // namespace
}  // namespace flowtest
