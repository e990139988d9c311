/*
 * Gives every caller the same function-local static, constructed on first call.
 */
#include "flow/game_manager.hpp"

namespace flow {

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

}  // namespace flow
