#pragma once
// What a player sees of one object: where its sprite lies against the camera's view, and which
// shown sprites are drawn over it. Boxes are the sprites' world bounds, so a sprite counts as
// covering where its box does, transparent corners included.
//
//   const testsupport::Sight frame = testsupport::sight(engine, engine.find("carFrame"));
//   EXPECT_TRUE(frame.wholeInView && frame.coveredBy.empty()) << frame;

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace testsupport {

// The camera's view in world units.
engine::Bounds view(const engine::Engine& engine);

// A sprite the player can see wherever it is on screen: one with art, not transparent, not going.
bool shown(const engine::GameObject& object);

struct Sight {
    std::string name;
    engine::Bounds bounds;               // the sprite's box in the world
    bool wholeInView = false;            // inside the view, edges included
    bool outOfView = false;              // nothing of it inside the view
    std::vector<std::string> coveredBy;  // shown sprites drawn after it over its part in the view
};

// The object's sight; it must have a sprite.
Sight sight(const engine::Engine& engine, const engine::GameObject& object);

std::ostream& operator<<(std::ostream& out, const Sight& sight);

// Where a tap on the object counts, in the world: its collider's box, else its sprite's box.
engine::Bounds tapArea(const engine::GameObject& object);

bool contains(const engine::Bounds& outer, const engine::Bounds& inner);

}  // namespace testsupport
