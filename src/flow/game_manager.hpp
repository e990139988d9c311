#pragma once
// The process-wide shared state: the colour picked in the paint shop, one flag per colour, and
// the tyre choice fitted in the body-parts station, so later scenes show the car as it was built.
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

    int tyre = 0;  // the choice fitted, 1 to 5; 0 until a choice is taken

private:
    GameManager() = default;
};

}  // namespace flow
