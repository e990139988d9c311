/*
 * Runs the game one frame at a time and owns the path of objects and behaviours from scene file to
 * removal. Each call into a behaviour's hooks or named methods goes through runStep, which records
 * what is running and turns a StepAbort into a report, so one failed step does not end the frame.
 * Destruction, starts of attached behaviours and scene loads are queued during the frame and
 * settled at the end of step, in that order. Other threads hand work in through post, which
 * runPosted drains on the main loop.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/scene_error.hpp"
#include "engine/step_abort.hpp"
#include "engine/strict.hpp"

namespace engine {
namespace {

const char* causeName(CallCause cause) {
    switch (cause) {
        case CallCause::Completion:
            return "completion";
        case CallCause::Delayed:
            return "delayed";
        case CallCause::Repeating:
            return "repeating";
        case CallCause::Tap:
            return "tap";
        case CallCause::Direct:
            return "direct";
    }
    return "direct";
}

// Marks a scene being created: behaviours added meanwhile start in the scene's own start pass,
// once every object exists.
class CreatingScene {
public:
    // Keeps the former value rather than clearing the flag at the end, because the guards nest:
    // performLoad holds one while instantiate takes another, and the inner one must leave the flag
    // set.
    explicit CreatingScene(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~CreatingScene() { flag_ = was_; }
    CreatingScene(const CreatingScene&) = delete;
    CreatingScene& operator=(const CreatingScene&) = delete;

private:
    bool& flag_;
    bool was_;
};

// Sets the step running now and puts back the outer one, however the step ends.
template <class Place>
class RunningStep {
public:
    // outer_ copies the place before the body overwrites it. Steps nest, as when a method called
    // by name adds a behaviour whose awake runs at once, and afterwards a report must name the
    // outer step again.
    RunningStep(Place& place, Place now) : place_(place), outer_(place) { place_ = now; }
    ~RunningStep() { place_ = outer_; }
    RunningStep(const RunningStep&) = delete;
    RunningStep& operator=(const RunningStep&) = delete;

private:
    Place& place_;
    Place outer_;
};

// "Type.method", the name a called step goes by, made in place: a call allocates nothing for it
// unless the names are very long.
class StepLabel {
public:
    StepLabel(std::string_view type, std::string_view method) {
        // The 2 covers the dot and the terminator: names of 94 characters together still fit the
        // 96 bytes, 95 go to the string.
        if (type.size() + method.size() + 2 > sizeof inPlace_) {
            long_ = std::string(type) + "." + std::string(method);
            text_ = long_.c_str();
            return;
        }
        char* end = std::copy(type.begin(), type.end(), inPlace_);
        *end++ = '.';
        *std::copy(method.begin(), method.end(), end) = '\0';
    }
    // text_ may point into this very object, so a copy would point into the other label's buffer.
    StepLabel(const StepLabel&) = delete;
    StepLabel& operator=(const StepLabel&) = delete;

    const char* c_str() const { return text_; }

private:
    char inPlace_[96];
    std::string long_;
    const char* text_ = inPlace_;
};

}  // namespace

// The members after config_ read config_ and not the parameter, which has been moved from by then.
// This relies on config_ being declared first.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)), scenesPlace_(config_.scenesFolder), random_(config_.seed) {
    sceneTable_ = loadSceneTable(config_.scenesFolder);
}

Engine::~Engine() {
    // With strict mode on, an aborted onDestroy would make fault throw out of this destructor,
    // which terminates the program.
    strict_ = false;  // nothing may stop a run that is already ending
    // Routines first: their frames may refer to behaviours.
    scheduler_.endRoutines();
    for (auto& object : objects_.all())
        for (auto& b : object->behaviours_) runStep("destroy", [&] { b->onDestroy(); });
}

std::string Engine::sceneFile(int index) const {
    if (index < 0 || index >= sceneCount())
        throw SceneError(config_.scenesFolder + "/scenes.json", "/scenes",
                         "no scene with build index " + std::to_string(index));
    const std::string& name = sceneTable_[static_cast<std::size_t>(index)];
    std::string file = config_.scenesFolder + "/" + name;
    std::error_code error;
    // exists also returns false when the lookup itself fails; error is then set, and the scene
    // table is not blamed for it.
    if (!std::filesystem::exists(file, error) && !error)  // the entry is at fault, not a file
        throw SceneError(config_.scenesFolder + "/scenes.json", "/scenes/" + std::to_string(index),
                         "names " + name + ", which is not in the folder");
    scenesPlace_.checkResolvesInside(file);
    return file;
}

SceneData Engine::readScene(int index) const {
    return sceneFiles_.load(sceneFile(index), config_.registry, &config_.collections);
}

void Engine::checkScenes() const {
    for (int i = 0; i < sceneCount(); ++i) sceneFiles_.check(sceneFile(i), config_.registry, &config_.collections);
}

void Engine::boot(int firstScene) {
    if (firstScene != 0) {
        // As if the game had passed through scene 0: only what makes itself persistent stays.
        instantiate(readScene(0), true);
    }
    performLoad(firstScene);
}

// Records the request for the end of step, so the caller's step goes on in the old scene. A second
// request in the same frame replaces the first. In strict mode a bad index throws from fault,
// before the message is printed.
void Engine::loadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        fault("no scene with build index " + std::to_string(index));
        std::cerr << "tinkerlane: error: no scene with build index " << index << '\n';
        return;
    }
    pendingScene_ = index;
}

void Engine::performLoad(int index) {
    SceneData next = readScene(index);             // before anything changes: a bad file leaves the scene as it was
    const CreatingScene creating(creatingScene_);  // what the old scene's last hooks add starts with the new
    // Roots are enough here, as children go with their parent.
    for (auto& object : objects_.all())
        if (!object->persistent_ && !object->parent_) destroy(*object);
    // Runs before scene_ and sceneIndex_ change, so the old scene's destroy hooks and trace events
    // still see the old scene.
    removeDead();  // with the objects go their behaviours' tweens, calls and routines
    scene_ = std::move(next);
    sceneIndex_ = index;
    sceneLoadFrame_ = frame_;
    updateClock();
    trace_.event("scene.load", {{"index", index}});
    instantiate(scene_, false);
}

// Builds in passes so that hooks can rely on each other's objects: every object is created first,
// then awake runs for all the behaviours, then sounds and particles set to play on start begin,
// and start hooks come last.
void Engine::instantiate(const SceneData& scene, bool persistentOnly) {
    const CreatingScene creating(creatingScene_);
    std::vector<Behaviour*> created;
    std::vector<GameObject*> roots;
    // Ids from here on belong to this scene or to what its awake hooks create. With nextId at 12,
    // a kept object with id 7 is skipped below, so its sound does not start again.
    const ObjectId first = objects_.nextId();
    for (const auto& data : scene.objects) roots.push_back(&instantiateObject(data, nullptr, created, scene.file));
    runAwake(created);
    if (persistentOnly)
        for (GameObject* root : roots)
            if (!root->persistent_) destroy(*root);
    // A copy that destroyed itself while being created never starts and never plays.
    removeDead();
    for (const auto& object : objects_.all()) {
        if (object->id_ < first) continue;
        if (object->sound && object->sound->playOnStart) object->playSound();
        if (object->particles && object->particles->playOnStart) object->playParticles();
    }
    runPendingStarts();
}

// Creates a parent before its children and lists behaviours in that same order, which is the order
// runAwake follows. No hook runs here; attach merely queues the start.
GameObject& Engine::instantiateObject(const ObjectData& data, GameObject* parent, std::vector<Behaviour*>& created,
                                      const std::string& file) {
    GameObject& object = createObject(data.name, parent);
    object.setLocalPosition(data.position);
    object.setLocalRotation(data.rotation);
    object.setLocalScale(data.scale);
    object.active_ = data.active;
    // Assigns the Components part alone, leaving the object's identity, parent and engine state
    // untouched.
    static_cast<Components&>(object) = data;
    for (const auto& b : data.behaviours) {
        auto behaviour = config_.registry.create(b.type);
        Settings settings(b.settings, file, b.path + "/settings");
        behaviour->configure(settings);
        settings.finish();
        created.push_back(&attach(object, std::move(behaviour)));
    }
    for (const auto& child : data.children) instantiateObject(child, &object, created, file);
    return object;
}

void Engine::runAwake(const std::vector<Behaviour*>& created) {
    for (Behaviour* b : created)
        if (!b->removed_ && !b->object().dying()) runStep("awake", &b->object(), [b] { b->awake(); });
}

GameObject* Engine::tryFind(std::string_view name) const { return objects_.find(name); }

GameObject& Engine::find(std::string_view name) const {
    if (GameObject* object = tryFind(name)) return *object;
    throw StepAbort("no object named '" + std::string(name) + "'");
}

GameObject* Engine::tryFindId(ObjectId id) const { return objects_.find(id); }

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    return objects_.create(*this, std::move(name), parent);
}

void Engine::destroy(GameObject& object) { objects_.destroy(object); }

void Engine::keepAcrossLoads(GameObject& object) {
    // Detaching comes with the flag because performLoad destroys the roots that are not persistent
    // together with their children, so a kept object under such a parent would go too.
    object.setParent(nullptr);
    object.persistent_ = true;
}

Behaviour& Engine::attach(GameObject& object, std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = objects_.attach(object, std::move(behaviour));
    // Queues the id, not a pointer, so runPendingStarts can find that a behaviour has gone in the
    // meantime.
    pendingStarts_.push_back(attached.id());
    return attached;
}

void Engine::removeBehaviour(Behaviour& behaviour) { objects_.remove(behaviour); }

Behaviour* Engine::behaviourById(BehaviourId id) const { return objects_.behaviour(id); }

void Engine::runStep(const char* what, const GameObject* object, FunctionRef<void()> fn) {
    // Declared outside the try block, so the place still names this step when the handler calls
    // fault. The place holds the bare pointer what, which must outlive the step.
    const RunningStep running(step_, {what, object ? object->id() : 0});
    try {
        fn();
    } catch (const StepAbort& abort) {
        trace_.event("abort", {{"step", what}, {"why", abort.what()}});
        debug_.report(std::string(what) + " ended: " + abort.what());
        // Comes last because in strict mode it throws out of the handler; the trace and debug
        // lines are written by then.
        fault(abort.what());
    }
}

// Builds one line from the current place, such as "scene 2 (menu.json) at 1.500 s: awake on 'Door'
// ended: no object named 'Key'". Outside any step the part up to "ended: " is left out.
void Engine::fault(std::string_view why) const {
    if (!strict_) return;
    std::string where;
    if (step_.what) where = std::string(step_.what);
    if (const GameObject* object = tryFindId(step_.object)) where += " on '" + object->name() + "'";
    if (!where.empty()) where += " ended: ";
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", now_);
    throw StrictStop("scene " + std::to_string(sceneIndex_) + " (" +
                     std::filesystem::path(scene_.file).filename().string() + ") at " + time + " s: " + where +
                     std::string(why));
}

void Engine::call(Behaviour& behaviour, std::string_view method, CallCause cause) {
    if (trace_.enabled())
        trace_.event("call", {{"object", behaviour.object().name()}, {"method", method}, {"via", causeName(cause)}});
    // Must live until runStep returns, since the running place points at its text.
    const StepLabel label(behaviour.typeName(), method);
    runStep(label.c_str(), &behaviour.object(), [&] {
        if (behaviour.invoke(method)) return;
        fault(std::string(behaviour.typeName()) + " has no method '" + std::string(method) + "'");
        std::cerr << "tinkerlane: error: " << behaviour.typeName() << " on '" << behaviour.object().name()
                  << "' has no method '" << method << "'\n";
    });
}

void Engine::openUrl(const std::string& url) {
    trace_.event("url", {{"url", url}});
    platform_->openUrl(url);
}

// The flag is raised under the same lock as the push, so runPosted cannot clear it while leaving
// this entry behind unnoticed.
void Engine::post(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
    anyPosted_.store(true, std::memory_order_release);
}

void Engine::runPosted() {
    if (!anyPosted_.load(std::memory_order_acquire)) return;  // most frames: no lock taken
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(postedMutex_);
        // Takes the whole queue and runs it after the lock is released, so a posted function may
        // itself call post without deadlock. What it posts waits for the next runPosted.
        batch.swap(posted_);
        anyPosted_.store(false, std::memory_order_relaxed);
    }
    // One step for each function: an abort in one lets the rest of the batch run.
    for (auto& fn : batch) runStep("posted event", fn);
}

// attach has already queued the start, so marking started_ here is what makes the later pass skip
// this behaviour. It is set before start runs, as the hook may do anything, even add further
// behaviours.
Behaviour& Engine::addBehaviour(GameObject& object, std::unique_ptr<Behaviour> behaviour) {
    Behaviour& b = attach(object, std::move(behaviour));
    runStep("awake", &object, [&b] { b.awake(); });
    if (creatingScene_ || b.removed_ || b.object().dying()) return b;  // left to runPendingStarts
    b.started_ = true;
    runStep("start", &object, [&b] { b.start(); });
    return b;
}

void Engine::runPendingStarts() {
    // Start hooks may add behaviours; those start in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = behaviourById(pendingStarts_[i]);
        if (!b || b->started_ || b->removed_ || b->object().dying()) continue;
        b->started_ = true;
        runStep("start", &b->object(), [b] { b->start(); });
    }
    pendingStarts_.clear();
}

void Engine::forget(Behaviour& behaviour) {
    // Marked before the hook runs, so code reached from onDestroy already sees the behaviour as
    // removed.
    behaviour.removed_ = behaviour.forgotten_ = true;
    runStep("destroy", &behaviour.object(), [&] { behaviour.onDestroy(); });
    objects_.forget(behaviour);
    // Follows the hook, so calls or routines that onDestroy scheduled for this behaviour are
    // dropped as well.
    scheduler_.forget(behaviour.id_);
}

// What the engine keeps of an object beside the registry.
void Engine::forget(const GameObject& object) {
    trace_.event("destroy", {{"object", object.name()}});
    pointer_.forget(object.id());
    tweens_.eraseObject(object.id());
    // The list holds bare pointers, so the entry must go before eraseGone.
    std::erase(particleObjects_, &object);
}

void Engine::removeDead() {
    // Destruction hooks may create objects or add behaviours: another pass for whatever a hook
    // added to a dying object.
    while (objects_.removalsPending()) {
        // Destroy hooks run first, while their objects can still be reached; after that the
        // objects are unlinked, forgotten by the other stores and erased.
        for (Behaviour* b : objects_.leavingBehaviours()) forget(*b);
        for (const GameObject* gone : objects_.unlinkGone()) forget(*gone);
        objects_.eraseGone();
    }
}

// The trace is handed these values rather than reading them, so this must follow every change to
// time, frame or scene index.
void Engine::updateClock() { trace_.setClock(now_, frame_, sceneIndex_); }

// Time moves on before any work, so everything in the frame sees the time at its end: with now_ at
// 1.0 and dt 0.5, a posted event reads 1.5.
void Engine::step(double dt) {
    if (stepObserver_) stepObserver_();
    ++frame_;
    now_ += dt;
    updateClock();
    runPosted();
    pointer_.dispatch(dt);
    runDueCalls();
    runDueRoutines();
    deliverCompletions();
    advanceTweens(dt);
    advanceParticleSystems(dt);
    removeDead();
    runPendingStarts();
    if (pendingScene_) {
        const int index = *pendingScene_;
        // Cleared before the load, so a loadScene from the new scene's own hooks stays pending and
        // takes effect at the end of the next frame.
        pendingScene_.reset();
        performLoad(index);
    }
}

}  // namespace engine
