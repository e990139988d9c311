#pragma once
// The process-wide shared state: the colour picked in the paint shop, one flag per colour.
// At most one flag is true. Created on first use, untouched by scene loads.

namespace flow {

class GameManager {
public:
    static GameManager& Instance();
    // A copy would be a second, silently separate state.
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    bool red = false;
    bool yellow = false;
    bool purple = false;
    bool black = false;
    bool blue = false;
    bool pink = false;

private:
    GameManager() = default;
};

}  // namespace flow
