/*
 * Turns the live engine state into one JSON tree by reading it through const accessors, so a dump
 * leaves the scene as it was. dumpScene walks the objects in the engine's own order and builds one
 * entry for each, using vec for vectors and tweenJson for tweens. The frame counters and scene
 * index go in beside the object list.
 */
#include "engine/dump.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace {

// Three plain numbers in braces become a JSON array, so (1, 2, 3) is written as [1,2,3].
nlohmann::json vec(Vec3 v) { return {v.x, v.y, v.z}; }

nlohmann::json tweenJson(const Tween& t) {
    nlohmann::json j = {{"kind", kindName(t.request.kind)},
                        {"started", t.started},
                        {"paused", t.paused},
                        {"finished", t.finished},
                        {"clock", t.clock}};
    // Target and pass length are written for a started tween alone, so a reader must expect both
    // keys to be missing while one waits.
    if (t.started) j["to"] = vec(t.to), j["length"] = t.passLength;
    if (!t.request.completion.empty()) j["onComplete"] = t.request.completion;
    return j;
}

}  // namespace

nlohmann::json dumpScene(const Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& o : engine.objects()) {
        nlohmann::json j = {{"name", o->name()},
                            {"parent", o->parent() ? nlohmann::json(o->parent()->name()) : nlohmann::json()},
                            {"localPosition", vec(o->localPosition())},
                            {"position", vec(o->position())},
                            {"localRotation", vec(o->localRotation())},
                            {"rotation", vec(o->rotation())},
                            {"localScale", vec(o->localScale())},
                            {"scale", vec(o->lossyScale())},
                            {"active", o->activeSelf()}};
        if (o->sprite) {
            const Colour c = o->sprite->colour;
            j["sprite"] = {{"name", o->sprite->name}, {"colour", {c.r, c.g, c.b, c.a}}};
        }
        if (o->button) j["button"] = {{"enabled", o->button->enabled}};
        nlohmann::json behaviours = nlohmann::json::array();
        for (const auto& b : o->behaviours()) behaviours.push_back(b->typeName());
        // The behaviours key is left out when there are none, whereas tweens is written even as an
        // empty array.
        if (!behaviours.empty()) j["behaviours"] = behaviours;
        nlohmann::json tweens = nlohmann::json::array();
        for (const Tween& t : o->tweens())
            if (!t.dropped) tweens.push_back(tweenJson(t));
        j["tweens"] = tweens;
        objects.push_back(j);
    }
    return {{"t", engine.now()}, {"frame", engine.frame()}, {"scene", engine.sceneIndex()}, {"objects", objects}};
}

}  // namespace engine
