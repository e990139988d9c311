#pragma once
// A named object of the scene: a transform in a parent tree, optional components, behaviours
// and its running tweens. Operations the game performs are traced through the engine.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/answer.hpp"
#include "engine/components.hpp"
#include "engine/transforms.hpp"
#include "engine/tween.hpp"
#include "engine/vec.hpp"

namespace engine {

class Behaviour;
class Engine;

using ObjectId = std::uint32_t;

// World placement in the plane: a 2D affine map plus an additive depth.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
    float tz = 0;

    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Affine operator*(const Affine& o) const;
    Affine inverse() const;
};

struct Bounds {
    Vec3 min, max;
};

class GameObject : public Components {
public:
    GameObject(Engine& engine, ObjectId id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    // Transform. Rotation is Euler degrees; only z composes down the tree (the game is flat).
    Vec3 localPosition() const { return transforms_.position[slot_]; }
    Vec3 localRotation() const { return transforms_.rotation[slot_]; }
    Vec3 localScale() const { return transforms_.scale[slot_]; }
    void setLocalPosition(Vec3 p) {
        transforms_.position[slot_] = p;
        moved();
    }
    void setLocalRotation(Vec3 r) {
        transforms_.rotation[slot_] = r;
        moved();
    }
    void setLocalScale(Vec3 s) {
        transforms_.scale[slot_] = s;
        moved();
    }

    Vec3 position() const;
    Vec3 rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Vec3 world);
    void setLossyScale(Vec3 world);  // axis by axis, as lossyScale() composes it
    void rotateZ(float degrees) {
        transforms_.rotation[slot_].z += degrees;
        moved();
    }
    Affine worldMatrix() const { return world().matrix; }
    // The world placement as drawn: with the answers of this object and those above it over it.
    Affine drawnMatrix() const;
    // How far those answers light it up as drawn (answerGlow).
    float drawnGlow() const;

    // Parenting keeps the world placement; from then on the object moves with its parent.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent);
    bool isDescendantOf(const GameObject& other) const;

    // Component operations the game uses; each ends the step when the component is missing.
    void setColour(Colour colour);
    void show() { setColour(kWhite); }
    void hide() { setColour(kClear); }
    void setSprite(const std::string& name);  // swap within the sprite's own collection
    void playSound();
    void stopSound();
    void playParticles();
    void stopParticles();
    void setButtonEnabled(bool enabled);
    void setColliderSize(Vec2 size);
    void setText(const std::string& text);
    void setImage(const std::string& texture);
    void setImage(std::shared_ptr<const Bitmap> pixels);  // none: the element shows nothing
    // Shows that a press was heard (answer.hpp); changes nothing the game's steps read.
    void answer(AnswerLook look, std::string_view clip);
    const std::optional<Answer>& lastAnswer() const { return answer_; }

    Bounds rendererBounds() const;  // world box around the transformed sprite
    bool hitBy(Vec2 worldPoint) const;

    // Behaviours, in the order they were added.
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    template <class B>
    B* behaviour() const;  // defined beside Script, in behaviour.hpp

    // Its tweens in request order: waiting, running, or ended with a completion still to come.
    std::span<const Tween> tweens() const;

    // Shown or hidden as a whole, with its children: a hidden object is neither drawn nor hit.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    bool persistent() const { return persistent_; }
    // Destroyed, itself or through a parent, during this frame; it goes at the frame's end.
    bool dying() const;

private:
    friend class Engine;
    friend class ObjectRegistry;

    // The world placement, worked out again only after this object or one above it moved. An
    // object marked stale has every descendant marked too, so marking stops at a stale one.
    struct World {
        Affine matrix;
        float rotationZ = 0;
        Vec3 scale;
    };
    bool worldStale() const { return transforms_.flags[slot_] & Transforms::kStale; }
    const World& world() const {
        if (worldStale()) placeInWorld();
        return world_;
    }
    void placeInWorld() const;
    void moved() {
        if (!worldStale()) markStale();
    }
    void markStale();
    void linkParent(GameObject* parent);

    // The local placement lives in the engine's Transforms, where the tweens write it.
    Transforms& transforms_;
    std::uint32_t slot_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    mutable World world_;
    Engine& engine_;
    ObjectId id_;
    std::string name_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::optional<Answer> answer_;
    bool persistent_ = false;
    bool active_ = true;
    bool dying_ = false;
};

}  // namespace engine
