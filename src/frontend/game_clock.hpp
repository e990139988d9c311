#pragma once
// How real time becomes game time: fixed steps of 1/60 s accumulated from real time, with
// catch-up capped so a stall never snowballs, and nothing at all while the game is paused.

union SDL_Event;

namespace frontend {

class FixedStep {
public:
    static constexpr double kStep = 1.0 / 60;
    static constexpr int kMaxCatchUp = 5;  // steps per frame at most; older time is dropped

    // The number of steps of kStep to run for `realDt` seconds of real time. The first frame
    // after a pause runs none: its real time was spent paused.
    int advance(double realDt, bool paused);

private:
    double owed_ = 0;
    bool resuming_ = false;
};

// Whether the app is away (its window minimised or hidden, or the app in the background), and
// whether it is paused: away, or its window without the focus. A paused game keeps its picture
// on screen; an away one is not drawn at all.
class Lifecycle {
public:
    void handle(const SDL_Event& event);  // ignores events that are not about it
    bool away() const { return minimised_ || background_; }
    bool paused() const { return away() || unfocused_; }

private:
    bool minimised_ = false;
    bool background_ = false;
    bool unfocused_ = false;
};

}  // namespace frontend
