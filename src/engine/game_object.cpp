/*
 * Places an object in the world through its chain of parents and changes its components on
 * request. Local values are the source; the world placement is a cache built from them and the
 * parent's, and a stale flag in the engine's shared transform store says when to rebuild it. World
 * setters turn their value into a local one under the current parent. Component methods abort the
 * running step when the component is missing, and drawing and hit tests read the cached placement.
 */
#include "engine/game_object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/behaviour.hpp"
#include "engine/engine.hpp"
#include "engine/particles.hpp"
#include "engine/step_abort.hpp"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;

// Columns are where the x and y axes land: 90 degrees with scale (2, 1) gives about (0, 2) and
// (-1, 0). Depth is only shifted, never scaled.
Affine localMatrix(Vec3 position, float degrees, Vec3 scale) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, position.x, position.y, position.z};
}

// Under a parent scale of 0 no local value can give the wanted one, so the wanted value itself is
// kept instead of an infinity.
float safeDivide(float a, float b) { return b == 0 ? a : a / b; }

[[noreturn]] void missing(const GameObject& object, const char* component) {
    throw StepAbort("object '" + object.name() + "' has no " + component);
}

}  // namespace

// Applies `o` first and this one after it, so a parent's matrix stands on the left of its child's.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A flattened matrix has no inverse, so only the shift is undone: with the parent at x 5 and
    // scale 0, world x 7 becomes local 2.
    if (det == 0) return {1, 0, 0, 1, -tx, -ty, -tz};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
}

GameObject::GameObject(Engine& engine, ObjectId id, std::string name)
    : transforms_(engine.transforms_),
      slot_(transforms_.take(*this)),
      engine_(engine),
      id_(id),
      name_(std::move(name)) {}

GameObject::~GameObject() { transforms_.give(slot_); }

void GameObject::placeInWorld() const {
    const Vec3 position = localPosition(), rotation = localRotation(), scale = localScale();
    const Affine local = localMatrix(position, rotation.z, scale);
    if (parent_) {
        const World& p = parent_->world();
        // Angle and scale are carried beside the matrix, not read back out of it: a parent at 30
        // degrees and a child at 60 give 90.
        world_ = {p.matrix * local,
                  p.rotationZ + rotation.z,
                  {p.scale.x * scale.x, p.scale.y * scale.y, p.scale.z * scale.z}};
    } else {
        world_ = {local, rotation.z, scale};
    }
    transforms_.flags[slot_] &= static_cast<std::uint8_t>(~Transforms::kStale);
}

void GameObject::markStale() {
    // A stale object must have stale descendants: tween writes skip this method when the flag is
    // already set, so the children would not hear of the change.
    transforms_.flags[slot_] |= Transforms::kStale;
    for (GameObject* child : children_) child->moved();
}

// Changes the links and the parented flag only; setParent marks the placement stale and keeps the
// world values. Tween writes use that flag to tell whether a world value can be stored as a local
// one.
void GameObject::linkParent(GameObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    std::uint8_t& flags = transforms_.flags[slot_];
    flags = parent_ ? flags | Transforms::kParented : flags & static_cast<std::uint8_t>(~Transforms::kParented);
}

std::span<const Tween> GameObject::tweens() const { return engine_.tweensOf(*this); }

// Needs the parent's placement and the own local position, not the own cached placement.
Vec3 GameObject::position() const { return parent_ ? parent_->world().matrix.apply(localPosition()) : localPosition(); }

Vec3 GameObject::rotation() const {
    const Vec3 local = localRotation();
    if (!parent_) return local;
    // Only the turn about z adds up along the parents; x and y stay local.
    return {local.x, local.y, parent_->world().rotationZ + local.z};
}

Vec3 GameObject::lossyScale() const {
    const Vec3 local = localScale();
    if (!parent_) return local;
    const Vec3 p = parent_->world().scale;
    return {p.x * local.x, p.y * local.y, p.z * local.z};
}

void GameObject::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->worldMatrix().inverse().apply(world) : world);
}

void GameObject::setLossyScale(Vec3 world) {
    // Divides per axis: a world scale of 6 under a parent scale of 2 is stored as 3.
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    setLocalScale(
        {safeDivide(world.x, parentScale.x), safeDivide(world.y, parentScale.y), safeDivide(world.z, parentScale.z)});
}

void GameObject::setRotation(Vec3 world) {
    setLocalRotation({world.x, world.y, world.z - (parent_ ? parent_->rotation().z : 0)});
}

void GameObject::setParent(GameObject* parent) {
    // A parent that is the object itself or one of its descendants would close a loop, and the
    // walks up the parents would not end.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
    // Read before the link changes, as these getters answer through the current parent. An object
    // at x 5 put under a plain parent at x 2 ends with local x 3.
    const Vec3 position = this->position(), rotation = this->rotation(), scale = lossyScale();
    linkParent(parent);
    markStale();
    setLossyScale(scale);
    setRotation(rotation);
    setPosition(position);
    engine_.trace().event(
        "parent", {{"object", name_}, parent_ ? TraceField("parent", parent_->name_) : TraceField("parent", nullptr)});
}

bool GameObject::dying() const {
    // The flag may sit on an ancestor alone, so the whole chain is asked.
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->dying_) return true;
    return false;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    // Only the own flag changes; children keep theirs and follow through activeInHierarchy.
    active_ = active;
    engine_.trace().event("active", {{"object", name_}, {"active", active}});
}

bool GameObject::isDescendantOf(const GameObject& other) const {
    // Starts at the parent, so an object is not its own descendant; setParent tests that case
    // itself.
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

void GameObject::setColour(Colour colour) {
    if (!sprite) missing(*this, "sprite");
    sprite->colour = colour;
    engine_.trace().event("colour",
                          {{"object", name_}, {"a", colour.a}, {"rgba", {colour.r, colour.g, colour.b, colour.a}}});
}

void GameObject::setSprite(const std::string& name) {
    if (!sprite) missing(*this, "sprite");
    // Checked before the change, so an unknown name leaves the sprite as it was.
    if (!engine_.collections().contains(sprite->collection, name))
        throw StepAbort("sprite '" + name + "' is not in collection '" + sprite->collection + "' of '" + name_ + "'");
    sprite->name = name;
    engine_.trace().event("sprite", {{"object", name_}, {"name", name}});
}

void GameObject::playSound() {
    if (!sound) missing(*this, "sound source");
    sound->playing = true;
    // Counts up even if the sound is already playing, which `playing` alone would not show.
    ++sound->plays;
    engine_.trace().event("sound.play", {{"object", name_}, {"clip", sound->clip}});
}

void GameObject::stopSound() {
    if (!sound) missing(*this, "sound source");
    sound->playing = false;
    engine_.trace().event("sound.stop", {{"object", name_}});
}

void GameObject::playParticles() {
    if (!particles) missing(*this, "particle system");
    engine::playParticles(*particles);
    // Needed on each play, because the engine stops following a system once it has stopped and run
    // empty. Watching one twice adds no second entry.
    engine_.watchParticles(*this);
    engine_.trace().event("particles.play", {{"object", name_}});
}

void GameObject::stopParticles() {
    if (!particles) missing(*this, "particle system");
    engine::stopParticles(*particles);
    engine_.trace().event("particles.stop", {{"object", name_}});
}

void GameObject::setButtonEnabled(bool enabled) {
    if (!button) missing(*this, "button");
    button->enabled = enabled;
    engine_.trace().event("button", {{"object", name_}, {"enabled", enabled}});
}

void GameObject::answer(AnswerLook look, std::string_view clip) {
    // The count carries over from the answer being replaced, while the start time begins anew.
    const std::uint32_t plays = answer_ ? answer_->plays + 1 : 1;
    answer_ = Answer{look, std::string(clip), engine_.now(), plays};
    engine_.trace().event("answer", {{"object", name_}, {"look", answerLookName(look)}, {"clip", clip}});
}

// A wave sways from the foot of the sprite, as a figure would from its feet; the others turn
// about the object's own position.
Affine GameObject::drawnMatrix() const {
    Affine m = worldMatrix();
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->answer_) continue;
        const Answer& a = *o->answer_;
        Vec3 pivot = o->position();
        // The middle of the sprite's lower edge, in world space: size (2, 4) with pivot (0.25,
        // 0.5) gives local (0.5, -2).
        if (a.look == AnswerLook::Wave && o->sprite)
            pivot = o->worldMatrix().apply(
                {(0.5f - o->sprite->pivot.x) * o->sprite->size.x, -o->sprite->pivot.y * o->sprite->size.y, 0});
        // On the left, so each pose acts on the world result so far: the object's own answer
        // first, then those of its ancestors.
        m = answerPose(a.look, engine_.now() - a.startedAt, pivot) * m;
    }
    return m;
}

float GameObject::drawnGlow() const {
    float glow = 0;
    // The strongest glow along the chain wins; glows do not add up.
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->answer_) glow = std::max(glow, answerGlow(o->answer_->look, engine_.now() - o->answer_->startedAt));
    return glow;
}

void GameObject::setColliderSize(Vec2 size) {
    if (!collider) missing(*this, "collider");
    collider->size = size;
    engine_.trace().event("collider", {{"object", name_}, {"size", {size.x, size.y}}});
}

void GameObject::setText(const std::string& value) {
    if (!text) missing(*this, "text element");
    text->text = value;
}

void GameObject::setImage(const std::string& texture) {
    if (!image) missing(*this, "image element");
    image->texture = texture;
    // Texture name and pixels exclude each other, so setting one clears the other.
    image->pixels.reset();
}

void GameObject::setImage(std::shared_ptr<const Bitmap> pixels) {
    if (!image) missing(*this, "image element");
    image->texture.clear();
    image->pixels = std::move(pixels);
}

Bounds GameObject::rendererBounds() const {
    if (!sprite) missing(*this, "renderer");
    const Affine m = worldMatrix();
    const float x0 = -sprite->pivot.x * sprite->size.x, x1 = x0 + sprite->size.x;
    const float y0 = -sprite->pivot.y * sprite->size.y, y1 = y0 + sprite->size.y;
    const float z = position().z;
    // Starts inside out, so the first corner sets all four sides. All corners are needed because a
    // turned sprite reaches further: a centred 2 by 2 one at 45 degrees spans about -1.41 to 1.41.
    Bounds b{{1e30f, 1e30f, z}, {-1e30f, -1e30f, z}};
    for (Vec3 corner : {Vec3{x0, y0, 0}, Vec3{x1, y0, 0}, Vec3{x0, y1, 0}, Vec3{x1, y1, 0}}) {
        const Vec3 w = m.apply(corner);
        b.min.x = std::min(b.min.x, w.x), b.min.y = std::min(b.min.y, w.y);
        b.max.x = std::max(b.max.x, w.x), b.max.y = std::max(b.max.y, w.y);
    }
    return b;
}

// Colliders are boxes in the object's own space; a button without one is hit by its sprite.
bool GameObject::hitBy(Vec2 worldPoint) const {
    if (collider) {
        // A box without area, or squashed flat by its scale, takes no pointer at all.
        const Affine m = worldMatrix();
        // Must come before inverse(), which for a flat matrix undoes only the shift and would test
        // the point in the wrong space.
        if (collider->size.x <= 0 || collider->size.y <= 0 || m.a * m.d - m.b * m.c == 0) return false;
        const Vec3 local = m.inverse().apply({worldPoint.x, worldPoint.y, 0});
        // Tested in local space, so the box turns with the object. Edges count: size 2 at offset 1
        // takes 0 to 2.
        return std::abs(local.x - collider->offset.x) <= collider->size.x / 2 &&
               std::abs(local.y - collider->offset.y) <= collider->size.y / 2;
    }
    if (button && sprite) {
        // This is the upright box around the sprite, so a turned button also takes points in the
        // box's corners.
        const Bounds b = rendererBounds();
        return worldPoint.x >= b.min.x && worldPoint.x <= b.max.x && worldPoint.y >= b.min.y && worldPoint.y <= b.max.y;
    }
    return false;
}

}  // namespace engine
