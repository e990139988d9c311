#pragma once
// Behaviours: classes attached to scene objects, with methods callable by name from tween
// completions, delayed and repeating calls, button taps and routine starts.
//
// A behaviour derives from Script<Self> and lists its named methods once:
//
//   class Loading : public engine::Script<Loading> {
//   public:
//       static constexpr std::string_view kType = "Loading";
//       static const engine::Methods<Loading>& methods();
//       static constexpr bool kOnePerScene = true;  // a controller: one in a scene (optional)
//       void start() override;
//       void next();
//   };

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/routine.hpp"
#include "engine/settings.hpp"
#include "engine/tween.hpp"

namespace engine {

class Engine;
class GameObject;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    virtual std::string_view typeName() const = 0;
    // The same for every behaviour built on one Script<Self>, none for others.
    virtual const void* scriptKey() const { return nullptr; }
    virtual bool hasMethod(std::string_view name) const = 0;
    // Calls the named method (a routine method starts its routine). False when there is none.
    virtual bool invoke(std::string_view name) = 0;
    // A controller: a scene may hold only one behaviour of its type.
    virtual bool onePerScene() const { return false; }

    virtual void configure(Settings&) {}
    virtual void awake() {}  // as the object is created
    virtual void start() {}  // once, before the behaviour's first frame
    virtual void onDestroy() {}

    // Pointer callbacks for the object's collider.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    // True when a press on the object does this behaviour's work now (a drag picks up its part):
    // such a press needs no answer (answer.hpp).
    virtual bool takesPress() const { return false; }

    BehaviourId id() const { return id_; }
    GameObject& object() const { return *object_; }
    Engine& engine() const;
    bool removed() const { return removed_; }

protected:
    Behaviour() = default;

    // Helpers for steps; a missing object ends the step (StepAbort).
    GameObject& find(std::string_view name) const;
    void tween(std::string_view objectName, TweenRequest request);
    void tween(GameObject& target, TweenRequest request);
    void invokeLater(std::string_view method, double seconds);
    void invokeRepeating(std::string_view method, double first, double interval);
    void startRoutine(std::string_view method);
    void loadScene(int index);
    static Wait wait(double seconds) { return Wait{seconds}; }

private:
    friend class Engine;
    friend class ObjectRegistry;
    GameObject* object_ = nullptr;
    BehaviourId id_ = 0;
    bool started_ = false;
    bool removed_ = false;
    bool forgotten_ = false;  // its destruction hook has run
};

template <class Self>
struct Method {
    using Step = void (Self::*)();
    using Timed = Routine (Self::*)();

    Method(std::string_view n, Step s) : name(n), fn(s) {}
    Method(std::string_view n, Timed r) : name(n), fn(r) {}

    std::string_view name;
    std::variant<Step, Timed> fn;
};

template <class Self>
using Methods = std::vector<Method<Self>>;

// Starts a routine on behalf of its behaviour; defined by the engine.
void adoptRoutine(Behaviour& owner, Routine routine);

template <class Self>
class Script : public Behaviour {
public:
    std::string_view typeName() const override { return Self::kType; }
    const void* scriptKey() const final { return key(); }
    static const void* key() { return &kKey; }

    bool hasMethod(std::string_view name) const override { return lookup(name) != nullptr; }
    bool onePerScene() const override {
        if constexpr (requires { Self::kOnePerScene; })
            return Self::kOnePerScene;
        else
            return false;
    }

    bool invoke(std::string_view name) override {
        const Method<Self>* m = lookup(name);
        if (!m) return false;
        auto& self = static_cast<Self&>(*this);
        if (auto* step = std::get_if<typename Method<Self>::Step>(&m->fn))
            (self.**step)();
        else
            adoptRoutine(*this, (self.*std::get<typename Method<Self>::Timed>(m->fn))());
        return true;
    }

private:
    static constexpr char kKey = 0;

    static const Method<Self>* lookup(std::string_view name) {
        for (const auto& m : Self::methods())
            if (m.name == name) return &m;
        return nullptr;
    }
};

template <class B>
B* GameObject::behaviour() const {
    for (const auto& b : behaviours_) {
        // A script type is known by its key, which every class built on it shares: no cast to search.
        if constexpr (std::is_base_of_v<Script<B>, B>) {
            if (b->scriptKey() == Script<B>::key()) return static_cast<B*>(b.get());
        } else if (auto* typed = dynamic_cast<B*>(b.get())) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace engine
