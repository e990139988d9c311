#pragma once
// The headless, deterministic game engine. The game advances by frames of a given length; one
// frame runs, in this order (Engine::step, and docs/engine.md):
//
//   1. events handed over from other threads (ad networks) run
//   2. pointer: press, drag or release on the topmost collider; taps on enabled buttons
//   3. delayed and repeating calls that are due, then routines whose wait has ended
//   4. tweens: completions of tweens that ended on an earlier frame, then every tween advances
//   5. particle systems advance
//   6. end of frame: removals take effect, start hooks of behaviours attached during the frame
//      run (addBehaviour starts its behaviour at once), then a pending scene load takes effect
//
// Nothing started during a frame (tween, call, wait) counts time before the next frame.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/behaviour_registry.hpp"
#include "engine/camera.hpp"
#include "engine/content_path.hpp"
#include "engine/function_ref.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/object_registry.hpp"
#include "engine/platform.hpp"
#include "engine/pointer_dispatch.hpp"
#include "engine/random.hpp"
#include "engine/scene_cache.hpp"
#include "engine/scene_file.hpp"
#include "engine/scheduler.hpp"
#include "engine/sprite_collections.hpp"
#include "engine/trace.hpp"
#include "engine/tween_store.hpp"

namespace engine {

struct EngineConfig {
    std::string scenesFolder;  // holds scenes.json and the scene files
    BehaviourRegistry registry;
    SpriteCollections collections;
    std::uint64_t seed = 1;
};

// Why a method was called by name, for the trace.
enum class CallCause { Completion, Delayed, Repeating, Tap, Direct };

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Scenes. boot() loads the first scene at once; with a first scene other than 0, the objects
    // of scene 0 that make themselves persistent are created first. Throws SceneError.
    void boot(int firstScene = 0);
    // Reads every scene of the table, throwing SceneError for the first bad one.
    void checkScenes() const;
    // Reads and checks the file of one scene of the table as it stands on disk; throws SceneError.
    SceneData readScene(int index) const;
    void loadScene(int index);  // takes effect at the end of the frame
    int sceneIndex() const { return sceneIndex_; }
    // The frame at whose end the current scene was loaded (0 for the first): none of the scene's
    // own frames has run while frame() still equals it.
    std::uint64_t sceneLoadFrame() const { return sceneLoadFrame_; }
    int sceneCount() const { return static_cast<int>(sceneTable_.size()); }
    const SceneData& sceneData() const { return scene_; }

    // One frame of `dt` seconds.
    void step(double dt);
    // Called at the start of every step, before the frame counts: where a recorder reads the inputs.
    void setStepObserver(std::function<void()> observer) { stepObserver_ = std::move(observer); }
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

    // Objects, in creation order.
    GameObject* tryFind(std::string_view name) const;
    GameObject& find(std::string_view name) const;  // StepAbort when missing
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_.all(); }
    // Changes whenever an object or a behaviour comes or goes: what is worked out from which
    // objects exist and which behaviours they hold stays true for as long as it stands still.
    std::uint64_t compositionVersion() const { return objects_.compositionVersion(); }
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject& object);  // at the end of the frame, with the children it has then
    void keepAcrossLoads(GameObject& object);

    // Behaviours.
    // Runs the behaviour's creation hook and then its start hook at once, so it starts from the
    // scene as it stands at that moment. While a scene's objects are being created, the start
    // hook waits with the scene's own until every object exists.
    template <class B>
    B& addBehaviour(GameObject& object) {
        return static_cast<B&>(addBehaviour(object, std::make_unique<B>()));
    }
    Behaviour& addBehaviour(GameObject& object, std::unique_ptr<Behaviour> behaviour);
    // Attaches without the creation hook, which is left to the caller; starts at the end of the frame.
    Behaviour& attach(GameObject& object, std::unique_ptr<Behaviour> behaviour);
    void removeBehaviour(Behaviour& behaviour);  // at the end of the frame
    Behaviour* behaviourById(BehaviourId id) const;

    // Calls a method by name; a missing method is reported, a StepAbort ends the step quietly.
    void call(Behaviour& behaviour, std::string_view method, CallCause cause);
    // Runs `fn` as one step: a StepAbort inside it ends it and is reported on the debug channel.
    // `object` is the one the step runs on, for strict mode's report.
    void runStep(const char* what, FunctionRef<void()> fn) { runStep(what, nullptr, fn); }
    void runStep(const char* what, const GameObject* object, FunctionRef<void()> fn);

    // Strict mode (strict.hpp): fault() throws StrictStop naming the step running now, its object,
    // the scene and the game time, followed by `why`; without strict mode it does nothing.
    void setStrict(bool on) { strict_ = on; }
    bool strict() const { return strict_; }
    void fault(std::string_view why) const;

    // Tweens (a request starts after its delay) and their control per object.
    void tween(GameObject& target, TweenRequest request, BehaviourId owner);
    void pauseTweens(GameObject& target);
    void resumeTweens(GameObject& target);
    void stopTweens(GameObject& target);
    std::size_t runningTweens() const { return tweens_.size(); }
    std::span<const Tween> tweensOf(const GameObject& target) const;

    // Delayed and repeating calls, and routines, all owned by a behaviour.
    void invokeLater(Behaviour& owner, std::string_view method, double seconds);
    void invokeRepeating(Behaviour& owner, std::string_view method, double first, double interval);
    void startRoutine(Behaviour& owner, Routine routine);
    void scheduleWake(Routine::Handle handle, double seconds);
    std::size_t runningRoutines() const { return scheduler_.routineCount(); }

    // Pointer: the state the next frame reads, in view pixels, held within the numbers a file may
    // hold, so that a recording of it replays (a scripted point far off the view lies further out).
    void setPointer(Vec2 screen, bool down) { pointer_.set(screen, down); }
    Vec2 pointerScreen() const { return pointer_.screen(); }
    bool pointerDown() const { return pointer_.down(); }
    Vec3 pointerWorld() const { return camera().screenToWorld({pointerScreen().x, pointerScreen().y, 0}, viewport_); }
    GameObject* pressedObject() const { return tryFindId(pointer_.pressed()); }
    // What a tap on `button` does: its method called on its target, traced as a tap.
    void tapButton(GameObject& button);
    // The button the pointer holds: pressed while enabled, still enabled, and the pointer, still
    // down, on it, so that a release now would tap it. None once it slides off or lets go.
    GameObject* heldButton() const { return pointer_.heldButton(); }
    // The hold button whose ring is filling or emptying, and how full it is (0 to 1).
    GameObject* holdButton() const { return tryFindId(pointer_.holding()); }
    double holdProgress() const { return pointer_.holdProgress(); }
    GameObject* topmostHit(Vec2 world) const;
    void setViewport(Vec2 pixels) { viewport_ = pixels; }

    // For a run that looks at particles only now and then (a headless run's pictures): frames
    // leave particle motion undone until settleParticles() does it, to the same floats.
    void deferParticleMotion(bool on);
    void settleParticles();
    Vec2 viewport() const { return viewport_; }
    const Camera& camera() const { return scene_.camera; }

    // Draw order: sprite order first, then depth (nearer the camera later), then creation.
    static bool drawsBefore(const GameObject& a, const GameObject& b);
    // Sorts `objects` into that order, each one's key worked out once rather than in every comparison.
    void sortForDrawing(std::vector<const GameObject*>& objects) const;

    // Services.
    Log& log() { return log_; }
    Debug& debug() { return debug_; }
    Trace& trace() { return trace_; }
    Random& random() { return random_; }
    const SpriteCollections& collections() const { return config_.collections; }
    void setPlatform(Platform* platform) { platform_ = platform ? platform : &noPlatform_; }
    Platform& platform() { return *platform_; }
    void openUrl(const std::string& url);

    // Thread-safe: `fn` runs on the main loop at the start of the next frame.
    void post(std::function<void()> fn);
    // Runs what was posted so far, as a frame does first; for the end of a run, when no frame follows.
    void runPosted();

private:
    friend class GameObject;  // its tweens and particle systems live here
    // The step running now, for strict mode's report.
    struct StepPlace {
        const char* what = nullptr;
        ObjectId object = 0;
    };

    GameObject* tryFindId(ObjectId id) const;
    std::string sceneFile(int index) const;  // the table's file of the scene; throws SceneError
    void instantiate(const SceneData& scene, bool persistentOnly);
    GameObject& instantiateObject(const ObjectData& data, GameObject* parent, std::vector<Behaviour*>& created,
                                  const std::string& file);
    void runAwake(const std::vector<Behaviour*>& created);
    void runPendingStarts();
    void performLoad(int index);
    void removeDead();
    void forget(Behaviour& behaviour);
    void forget(const GameObject& object);
    void runDueCalls();
    void runDueRoutines();
    void resume(Scheduler::RoutineSlot& slot);
    void deliverCompletions();
    void advanceTweens(double dt);
    void advanceTween(std::size_t index, double dt);
    template <Loop loop, Ease ease>
    std::size_t advanceRun(std::size_t first, double dt);
    bool wakeTween(std::size_t index, double dt);
    bool takeOverSameKind(std::size_t index);  // false when an identical request already runs
    void beginTween(std::size_t index);
    void endTween(std::size_t index);
    void shakeTween(std::size_t index, double progress);
    void writeValue(const TweenMotion& motion, Vec3 value);
    void writeWorld(const TweenMotion& motion, Vec3 value);
    void watchParticles(GameObject& object);
    void advanceParticleSystems(double dt);
    void updateClock();

    EngineConfig config_;
    std::vector<std::string> sceneTable_;
    ResolvedFolder scenesPlace_;
    mutable SceneCache sceneFiles_;
    SceneData scene_;
    int sceneIndex_ = -1;
    std::uint64_t sceneLoadFrame_ = 0;
    std::optional<int> pendingScene_;

    double now_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t serial_ = 0;

    Transforms transforms_;  // before objects_, which give their slots back as they go
    ObjectRegistry objects_;
    std::vector<BehaviourId> pendingStarts_;
    bool creatingScene_ = false;  // a scene is being left or created: starts wait for its start pass

    Scheduler scheduler_;
    bool strict_ = false;
    StepPlace step_;
    std::function<void()> stepObserver_;

    TweenStore tweens_;
    // Tweens that ended with a completion to call, as they ended, until it is called or they go.
    struct Ended {
        ObjectId object;
        std::uint64_t serial;
    };
    std::vector<Ended> ended_, due_;
    // Objects whose particle system has played and may still be live, in creation order.
    std::vector<GameObject*> particleObjects_;
    bool deferParticleMotion_ = false;
    struct DrawKey {
        int order;
        float z;
        ObjectId id;
        const GameObject* object;
    };
    mutable std::vector<DrawKey> drawKeys_;  // kept between frames: no allocation when steady

    PointerDispatch pointer_{*this, objects_};
    Vec2 viewport_{1280, 720};

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::atomic<bool> anyPosted_ = false;  // posted_ has some: set under the lock, read without it

    Log log_;
    Debug debug_;
    Trace trace_;
    Random random_;
    Platform noPlatform_;
    Platform* platform_ = &noPlatform_;
};

}  // namespace engine
