/*
 * Works out what a player sees of a sprite and where a tap on it lands, using boxes aligned to the
 * world's axes. sight() compares the sprite's box with the camera's view, cuts it down to the
 * visible part and then collects the shown sprites that are drawn later over that part. The box
 * comparisons share one small tolerance, so edges that merely meet count neither as overlapping
 * nor as sticking out.
 */
#include "support/on_screen.hpp"

#include <algorithm>
#include <stdexcept>

namespace testsupport {
namespace {

// Boxes that only touch, or meet by a rounding error, do not overlap.
constexpr float kTouch = 1e-4f;

bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
}

// Meaningful only for boxes that overlap; for others the result has its min beyond its max.
// sight() makes sure of this by returning early.
engine::Bounds clip(const engine::Bounds& b, const engine::Bounds& to) {
    return {{std::max(b.min.x, to.min.x), std::max(b.min.y, to.min.y), b.min.z},
            {std::min(b.max.x, to.max.x), std::min(b.max.y, to.max.y), b.max.z}};
}

}  // namespace

engine::Bounds view(const engine::Engine& engine) {
    const engine::Camera& camera = engine.camera();
    const float w = camera.halfWidth(), h = camera.orthographicSize;
    return {{camera.position.x - w, camera.position.y - h, 0}, {camera.position.x + w, camera.position.y + h, 0}};
}

// Says nothing about position: a sprite far outside the view still counts as shown.
bool shown(const engine::GameObject& object) {
    const auto& sprite = object.sprite;
    return sprite && !sprite->collection.empty() && sprite->colour.a > 0 && sprite->size.x > 0 && sprite->size.y > 0 &&
           !object.dying();
}

Sight sight(const engine::Engine& engine, const engine::GameObject& object) {
    if (!object.sprite) throw std::invalid_argument("'" + object.name() + "' has no sprite");
    Sight s{object.name(), object.rendererBounds()};
    const engine::Bounds screen = view(engine);
    s.wholeInView = contains(screen, s.bounds);
    s.outOfView = !overlap(screen, s.bounds);
    if (s.outOfView) return s;
    // Only the visible part is tested for cover, so a sprite lying over the off-screen part is not
    // reported.
    const engine::Bounds seen = clip(s.bounds, screen);
    // Names are collected in the order of engine.objects(), which need not be the order of
    // drawing.
    for (const auto& other : engine.objects())
        if (other.get() != &object && shown(*other) && engine::Engine::drawsBefore(object, *other) &&
            overlap(seen, other->rendererBounds()))
            s.coveredBy.push_back(other->name());
    return s;
}

std::ostream& operator<<(std::ostream& out, const Sight& s) {
    out << "'" << s.name << "' at x " << s.bounds.min.x << " to " << s.bounds.max.x << ", y " << s.bounds.min.y
        << " to " << s.bounds.max.y
        << (s.wholeInView ? ", whole in view"
            : s.outOfView ? ", out of view"
                          : ", partly in view");
    for (const std::string& name : s.coveredBy) out << ", under '" << name << "'";
    return out;
}

engine::Bounds tapArea(const engine::GameObject& object) {
    if (!object.collider) return object.rendererBounds();
    const engine::Affine m = object.worldMatrix();
    const engine::Vec2 size = object.collider->size, mid = object.collider->offset;
    // Starts inside out, so that the first corner sets both min and max.
    engine::Bounds box{{1e30f, 1e30f, 0}, {-1e30f, -1e30f, 0}};
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f}) {
            // All four corners go through the matrix because the object may be turned. The result
            // is the upright box around them: a 1 by 1 collider turned by 45 degrees gives a box
            // about 1.41 wide, larger than the collider itself.
            const engine::Vec3 p = m.apply({mid.x + sx * size.x / 2, mid.y + sy * size.y / 2, 0});
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), 0};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), 0};
        }
    return box;
}

// Edges may coincide, and the inner box may stick out by up to kTouch, so rounding does not fail a
// sprite that exactly fills the outer box.
bool contains(const engine::Bounds& outer, const engine::Bounds& inner) {
    return inner.min.x >= outer.min.x - kTouch && inner.max.x <= outer.max.x + kTouch &&
           inner.min.y >= outer.min.y - kTouch && inner.max.y <= outer.max.y + kTouch;
}

}  // namespace testsupport
