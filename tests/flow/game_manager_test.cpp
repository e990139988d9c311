// The shared colour state: made on first use with every flag false, the one object ever after,
// and untouched by scene loads. The first test here is the only one that reads it, so its first
// read is the process's first.

#include <type_traits>

#include "flow/game_manager.hpp"
#include "flow_fixture.hpp"

namespace flowtest {
namespace {

using flow::GameManager;

TEST_F(FlowTest, GameManagerStartsWithNoColourAndStaysTheSameObjectAcrossScenes) {
    GameManager& first = GameManager::Instance();
    for (bool GameManager::*flag : {&GameManager::red, &GameManager::yellow, &GameManager::purple, &GameManager::black,
                                    &GameManager::blue, &GameManager::pink})
        EXPECT_FALSE(first.*flag);
    EXPECT_EQ(first.tyre, 0);

    first.purple = true;
    boot();
    engine_->loadScene(kStation);
    frame();
    engine_->loadScene(kMenu);
    frame();

    EXPECT_EQ(&GameManager::Instance(), &first);
    EXPECT_TRUE(GameManager::Instance().purple);
    first.purple = false;
}

// A copy would be a second state: `auto state = GameManager::Instance();` must not compile.
TEST(GameManager, CannotBeCopied) {
    EXPECT_FALSE(std::is_copy_constructible_v<GameManager>);
    EXPECT_FALSE(std::is_copy_assignable_v<GameManager>);
}

}  // namespace
}  // namespace flowtest
