/*
 * Turns the JSON text of a scene into SceneData, and stops at the first thing it refuses with a
 * SceneError that names the file and the place. parseScene() makes one Reader per scene, which
 * walks the objects depth first, parent before children, and remembers the names and one-per-scene
 * behaviours met so far. Behaviours are configured once during the walk, to try their settings.
 * Buttons are checked after it, when all the objects they may name are known. loadSceneTable()
 * stands apart and reads only the list of scene file names.
 */
#include "engine/scene_file.hpp"

#include <functional>
#include <map>
#include <set>

#include "engine/behaviour_registry.hpp"
#include "engine/content_path.hpp"
#include "engine/json_text.hpp"
#include "engine/particles.hpp"
#include "engine/scene_error.hpp"
#include "engine/sprite_collections.hpp"

namespace engine {
namespace {

using nlohmann::json;

// Where a value stands in the file, put into words only when an error names it: the path of
// what holds it, then its key or index. A step refers to its holder, which outlives it.
class At {
public:
    // Only the address is kept, so the string must outlive the At. A temporary such as o.path +
    // "/button/target" will do as an argument to fail(), since it lives until that call is over.
    At(const std::string& path) : root_(&path) {}  // implicit: a path already in words
    // The key is a view, not a copy: it must come from a literal or from JSON that is still alive.
    At(const At& holder, std::string_view key) : holder_(&holder), key_(key) {}
    At(const At& holder, std::size_t index) : holder_(&holder), index_(index), indexed_(true) {}

    // Works from the innermost step out to the root. For key "name" in item 2 of "objects", the
    // holders give the root's text, then "/objects", then "/2", and this step adds "/name".
    std::string str() const {
        if (!holder_) return *root_;
        return holder_->str() + "/" + (indexed_ ? std::to_string(index_) : std::string(key_));
    }

private:
    const std::string* root_ = nullptr;
    const At* holder_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool indexed_ = false;
};

// A named string and not a temporary, because an At made from it keeps its address.
const std::string kRoot;

// Reads one scene file, keeping the JSON path of what it reads for its errors.
class Reader {
public:
    Reader(std::string file, const BehaviourRegistry& registry, const SpriteCollections* collections)
        : file_(std::move(file)), registry_(registry), collections_(collections) {}

    // Never returns, and the readers below count on that: after a failed type check they go
    // straight on to use the value as that type.
    [[noreturn]] void fail(const At& path, const std::string& what) const { throw SceneError(file_, path.str(), what); }

    SceneData scene(const json& root) {
        if (!root.is_object()) fail(kRoot, "expected a JSON object with \"objects\"");
        expectKeys(root, kRoot, {"camera", "background", "objects"});
        SceneData scene;
        scene.file = file_;
        if (const json* v = field(root, "camera")) scene.camera = camera(*v, At(kRoot, "camera"));
        if (const json* v = field(root, "background")) scene.background = colour(*v, At(kRoot, "background"));
        const json& objects = member(root, "objects", kRoot);
        if (!objects.is_array()) fail(At(kRoot, "objects"), "expected an array of objects");
        // The inner At is a temporary, but it lives to the end of the whole statement, so it
        // outlasts the nested object() call that refers to it. Depth counts from 1 for the
        // outermost objects.
        for (std::size_t i = 0; i < objects.size(); ++i)
            scene.objects.push_back(object(objects[i], At(At(kRoot, "objects"), i), 1));
        // Has to wait for the loop above: a button may name an object that stands later in the
        // file.
        checkButtons(scene);
        return scene;
    }

private:
    // The value of `key` in the object `j`, or none: one look-up where contains() and [] take two.
    static const json* field(const json& j, std::string_view key) {
        const auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    }

    // The error gives the path of the holder, since a missing key has no place of its own.
    const json& member(const json& j, const char* key, const At& path) const {
        const json* value = field(j, key);
        if (!value) fail(path, std::string("missing \"") + key + "\"");
        return *value;
    }

    // Without this a misspelt optional key would pass unnoticed and leave the default in force.
    // The error path ends in the unknown key itself.
    void expectKeys(const json& j, const At& path, std::initializer_list<const char*> keys) const {
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) fail(At(path, key), "unknown field");
        }
    }

    // The size is tested on the JSON value, before it is narrowed to float.
    float number(const json& j, const At& path) const {
        if (!j.is_number()) fail(path, "expected a number");
        if (!isModestNumber(j)) fail(path, "expected a number of at most 1e6 in size");
        return static_cast<float>(j.get<double>());
    }

    float fraction(const json& j, const At& path) const {
        const float value = number(j, path);
        if (value < 0 || value > 1) fail(path, "expected a value from 0 to 1");
        return value;
    }

    Vec2 positiveSize(const json& j, const At& path) const {
        const Vec2 size = vec2(j, path);
        if (!(size.x > 0 && size.y > 0)) fail(path, "expected sizes above 0");
        return size;
    }

    std::string contentPath(const json& j, const At& path) const {
        std::string value = text(j, path);
        if (!insideContent(value)) fail(path, "expected a path inside the content folder");
        return value;
    }

    std::string text(const json& j, const At& path) const {
        if (!j.is_string()) fail(path, "expected a string");
        return j.get<std::string>();
    }

    bool flag(const json& j, const At& path) const {
        if (!j.is_boolean()) fail(path, "expected true or false");
        return j.get<bool>();
    }

    // Given two numbers, z keeps the default of Vec3. That suits a position; object() puts in its
    // own z for a scale.
    Vec3 vec3(const json& j, const At& path) const {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) fail(path, "expected an array of 2 or 3 numbers");
        Vec3 v;
        for (std::size_t i = 0; i < j.size(); ++i) v[static_cast<int>(i)] = number(j[i], At(path, i));
        return v;
    }

    Vec2 vec2(const json& j, const At& path) const {
        if (!j.is_array() || j.size() != 2) fail(path, "expected an array of 2 numbers");
        return {number(j[0], At(path, "0")), number(j[1], At(path, "1"))};
    }

    // Takes hex digits or an array of fractions. "#ff8000" gives 1, 128 / 255 (about 0.502) and 0,
    // with alpha 1; "#ff800080" has alpha 128 / 255 as well.
    Colour colour(const json& j, const At& path) const {
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            // The length is tested first, so s[0] exists. The digit test keeps out what std::stoi
            // would throw on, and also the signs and spaces it would accept.
            if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
                s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
                fail(path, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
            // `at` is where the channel's two digits begin, counting the '#' as 0: 1, 3, 5 and,
            // for alpha, 7.
            auto channel = [&](std::size_t at) {
                return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255;
            };
            return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        }
        if (!j.is_array() || j.size() < 3 || j.size() > 4) fail(path, "expected a colour \"#rrggbb\" or [r, g, b, a]");
        // The last 1 is what counts: an array of three numbers leaves alpha there, fully opaque.
        // The others are overwritten.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) c[i] = fraction(j[i], At(path, i));
        return {c[0], c[1], c[2], c[3]};
    }

    Camera camera(const json& j, const At& path) const {
        if (!j.is_object()) fail(path, "expected an object");
        expectKeys(j, path, {"position", "size"});
        Camera c;
        if (const json* v = field(j, "position")) c.position = vec3(*v, At(path, "position"));
        if (const json* v = field(j, "size")) c.orthographicSize = number(*v, At(path, "size"));
        if (c.orthographicSize <= 0) fail(At(path, "size"), "expected a size above 0");
        return c;
    }

    Sprite sprite(const json& j, const At& path) const {
        expectKeys(j, path, {"collection", "name", "size", "pivot", "colour", "order"});
        Sprite s;
        if (const json* v = field(j, "collection")) s.collection = text(*v, At(path, "collection"));
        if (const json* v = field(j, "name")) s.name = text(*v, At(path, "name"));
        if (const json* v = field(j, "size")) s.size = vec2(*v, At(path, "size"));
        if (const json* v = field(j, "pivot")) s.pivot = vec2(*v, At(path, "pivot"));
        if (const json* v = field(j, "colour")) s.colour = colour(*v, At(path, "colour"));
        if (const json* order = field(j, "order")) {
            // A number written with a fraction or exponent, even 1.0, is held as floating point by
            // the JSON library and refused here. The range is tested next, because get<int>()
            // converts without checking and would quietly change a number too large for int.
            if (!order->is_number_integer()) fail(At(path, "order"), "expected a whole number");
            if (!isInt(*order)) fail(At(path, "order"), "expected a whole number from -2147483648 to 2147483647");
            s.order = order->get<int>();
        }
        if (s.size.x < 0 || s.size.y < 0) fail(At(path, "size"), "expected sizes of 0 or more");
        // With no collections given, or no collection named, the sprite's name is not looked up at
        // all. A null `collections` is therefore allowed.
        if (collections_ && !s.collection.empty() && !collections_->contains(s.collection, s.name))
            fail(At(path, "name"), "no sprite '" + s.name + "' in collection '" + s.collection + "'");
        return s;
    }

    SoundSource sound(const json& j, const At& path) const {
        expectKeys(j, path, {"clip", "loop", "playOnStart", "volume"});
        SoundSource s;
        s.clip = contentPath(member(j, "clip", path), At(path, "clip"));
        if (const json* v = field(j, "loop")) s.loop = flag(*v, At(path, "loop"));
        if (const json* v = field(j, "playOnStart")) s.playOnStart = flag(*v, At(path, "playOnStart"));
        if (const json* v = field(j, "volume")) s.volume = fraction(*v, At(path, "volume"));
        return s;
    }

    ParticleSystem particles(const json& j, const At& path) const {
        expectKeys(j, path, {"preset", "playOnStart"});
        ParticleSystem p;
        p.preset = text(member(j, "preset", path), At(path, "preset"));
        if (const json* v = field(j, "playOnStart")) p.playOnStart = flag(*v, At(path, "playOnStart"));
        if (!isParticlePreset(p.preset)) fail(At(path, "preset"), "unknown particle preset '" + p.preset + "'");
        return p;
    }

    BoxCollider collider(const json& j, const At& path) const {
        expectKeys(j, path, {"size", "offset"});
        BoxCollider c;
        // A collider of no size is a button that a step makes tappable later.
        if (const json* v = field(j, "size")) c.size = vec2(*v, At(path, "size"));
        if (c.size.x < 0 || c.size.y < 0) fail(At(path, "size"), "expected sizes of 0 or more");
        if (const json* v = field(j, "offset")) c.offset = vec2(*v, At(path, "offset"));
        return c;
    }

    Button button(const json& j, const At& path) const {
        expectKeys(j, path, {"enabled", "target", "method", "hold"});
        Button b;
        if (const json* v = field(j, "enabled")) b.enabled = flag(*v, At(path, "enabled"));
        // Seconds. PointerDispatch taps a button with hold 0 on release, while one with a hold
        // above 0 calls once it has been pressed for that long. A negative hold has no meaning and
        // is refused.
        if (const json* v = field(j, "hold")) b.hold = number(*v, At(path, "hold"));
        if (!(b.hold >= 0)) fail(At(path, "hold"), "expected seconds of 0 or more");
        // Both are required, even on a button that starts disabled. Here they are only read as
        // text; checkButtons() looks them up once the scene is complete.
        b.target = text(member(j, "target", path), At(path, "target"));
        b.method = text(member(j, "method", path), At(path, "method"));
        return b;
    }

    CanvasImage image(const json& j, const At& path) const {
        expectKeys(j, path, {"texture", "size"});
        CanvasImage i;
        if (const json* v = field(j, "texture")) i.texture = contentPath(*v, At(path, "texture"));
        // The size may be left out, but when given both sides must be above 0, unlike a
        // collider's, which may be 0.
        if (const json* v = field(j, "size")) i.size = positiveSize(*v, At(path, "size"));
        return i;
    }

    CanvasText label(const json& j, const At& path) const {
        expectKeys(j, path, {"text", "fontSize", "colour", "size"});
        CanvasText t;
        if (const json* v = field(j, "text")) t.text = text(*v, At(path, "text"));
        if (const json* v = field(j, "fontSize")) t.fontSize = number(*v, At(path, "fontSize"));
        if (t.fontSize <= 0) fail(At(path, "fontSize"), "expected a size above 0");
        if (const json* v = field(j, "colour")) t.colour = colour(*v, At(path, "colour"));
        if (const json* v = field(j, "size")) t.size = positiveSize(*v, At(path, "size"));
        return t;
    }

    // Makes an instance only to learn whether the type exists and accepts these settings; it is
    // dropped on return. What is kept is the type's name and the raw settings, from which a
    // behaviour can be made later. Not const, as it records one-per-scene types, so it cannot be
    // read through component().
    BehaviourData behaviour(const json& j, const At& path) {
        if (!j.is_object()) fail(path, "expected an object with \"type\"");
        expectKeys(j, path, {"type", "settings"});
        BehaviourData b;
        b.path = path.str();
        b.type = text(member(j, "type", path), At(path, "type"));
        auto instance = registry_.create(b.type);
        if (!instance) fail(At(path, "type"), "unknown behaviour type '" + b.type + "'");
        if (instance->onePerScene()) {
            // emplace() leaves an existing entry alone, so on a second one `first` still holds the
            // path of the earlier behaviour, which the message quotes.
            const auto [first, fresh] = controllers_.emplace(b.type, path.str());
            if (!fresh) fail(path, "a second '" + b.type + "' in this scene; the first is at " + first->second);
        }
        if (const json* settings = field(j, "settings")) {
            if (!settings->is_object()) fail(At(path, "settings"), "expected an object");
            b.settings = *settings;
        }
        // Runs even when the file gives no "settings", so that configure() is tried on the default
        // value too and can refuse it while the place in the file is still known.
        Settings settings(b.settings, file_, At(path, "settings").str());
        instance->configure(settings);
        settings.finish();
        return b;
    }

    // Reads an optional part of an object. If the key is absent, `out` stays empty, which is how
    // the rest of the program can tell that the object has no such part. The check for a JSON
    // object is made here once, so the readers passed in can go straight to their fields.
    template <class T>
    void component(const json& j, const char* key, const At& path, std::optional<T>& out,
                   T (Reader::*read)(const json&, const At&) const) const {
        const json* value = field(j, key);
        if (!value) return;
        const At at(path, key);
        if (!value->is_object()) fail(at, "expected an object");
        out = (this->*read)(*value, at);
    }

    ObjectData object(const json& j, const At& path, int depth) {
        // Tested before anything is read, so the recursion is bounded by kMaxNesting: objects at
        // exactly that depth pass, and their children fail.
        if (depth > kMaxNesting) fail(path, "objects nested deeper than " + std::to_string(kMaxNesting));
        if (!j.is_object()) fail(path, "expected an object");
        expectKeys(j, path,
                   {"name", "position", "rotation", "scale", "active", "sprite", "sound", "particles", "collider",
                    "button", "image", "text", "behaviours", "children"});
        ObjectData o;
        // Stored as text because the At steps are gone once reading ends, while checkButtons()
        // still needs the place for its errors.
        o.path = path.str();
        o.name = text(member(j, "name", path), At(path, "name"));
        if (o.name.empty()) fail(At(path, "name"), "expected a name");
        // One set serves the whole scene, so a child may not share a name with an object in
        // another branch either. The look-up by name in checkButtons() depends on this to have one
        // answer.
        if (!names_.insert(o.name).second) fail(At(path, "name"), "duplicate object name '" + o.name + "'");
        if (const json* v = field(j, "position")) o.position = vec3(*v, At(path, "position"));
        // A single number turns the object about z: 90 is read as (0, 0, 90). An array gives the
        // axes one by one.
        if (const json* rotation = field(j, "rotation"))
            o.rotation = rotation->is_number() ? Vec3{0, 0, number(*rotation, At(path, "rotation"))}
                                               : vec3(*rotation, At(path, "rotation"));
        if (const json* scale = field(j, "scale")) {
            o.scale = vec3(*scale, At(path, "scale"));
            // [2, 3] scales by 2 and 3 and leaves depth at 1, instead of at the z that vec3() did
            // not set.
            if (scale->size() == 2) o.scale.z = 1;
        }
        if (const json* v = field(j, "active")) o.active = flag(*v, At(path, "active"));
        component(j, "sprite", path, o.sprite, &Reader::sprite);
        component(j, "sound", path, o.sound, &Reader::sound);
        component(j, "particles", path, o.particles, &Reader::particles);
        component(j, "collider", path, o.collider, &Reader::collider);
        component(j, "button", path, o.button, &Reader::button);
        component(j, "image", path, o.image, &Reader::image);
        component(j, "text", path, o.text, &Reader::label);
        if (const json* behaviours = field(j, "behaviours")) {
            const json& list = *behaviours;
            if (!list.is_array()) fail(At(path, "behaviours"), "expected an array");
            // Begins empty for each object: two objects may have the same type of behaviour, but
            // one object may not have it twice. A repeated one-per-scene type never gets this far,
            // as behaviour() has already failed on it.
            std::set<std::string> types;
            for (std::size_t i = 0; i < list.size(); ++i) {
                o.behaviours.push_back(behaviour(list[i], At(At(path, "behaviours"), i)));
                // The type is taken from the list, since the behaviour was moved there by the line
                // above.
                if (!types.insert(o.behaviours.back().type).second)
                    fail(At(At(path, "behaviours"), i), "duplicate behaviour '" + o.behaviours.back().type + "'");
            }
        }
        if (const json* children = field(j, "children")) {
            const json& list = *children;
            if (!list.is_array()) fail(At(path, "children"), "expected an array");
            for (std::size_t i = 0; i < list.size(); ++i)
                o.children.push_back(object(list[i], At(At(path, "children"), i), depth + 1));
        }
        return o;
    }

    // Every button must name an object of this scene with a behaviour that has its method.
    void checkButtons(const SceneData& scene) const {
        // A std::function, because a lambda cannot call itself by its own name otherwise. It
        // searches depth first and returns a pointer into the scene, good for as long as the
        // scene's lists are unchanged.
        std::function<const ObjectData*(const std::vector<ObjectData>&, const std::string&)> byName =
            [&](const std::vector<ObjectData>& list, const std::string& name) -> const ObjectData* {
            for (const auto& o : list) {
                if (o.name == name) return &o;
                if (const ObjectData* found = byName(o.children, name)) return found;
            }
            return nullptr;
        };
        std::function<void(const std::vector<ObjectData>&)> check = [&](const std::vector<ObjectData>& list) {
            for (const auto& o : list) {
                if (o.button) {
                    // The search starts from the top of the scene and not from the button, so the
                    // target may be a parent, a sibling, the button's own object or one in another
                    // branch.
                    const ObjectData* target = byName(scene.objects, o.button->target);
                    if (!target)
                        fail(o.path + "/button/target", "no object named '" + o.button->target + "' in this scene");
                    bool found = false;
                    // create() gives an instance here, since behaviour() has refused the types it
                    // does not know. One behaviour with the method is enough; the others on the
                    // target need not have it.
                    for (const auto& b : target->behaviours)
                        found = found || registry_.create(b.type)->hasMethod(o.button->method);
                    if (!found)
                        fail(o.path + "/button/method",
                             "no behaviour on '" + o.button->target + "' has a method '" + o.button->method + "'");
                }
                // Outside the test above, so buttons below an object without one are reached too.
                check(o.children);
            }
        };
        check(scene.objects);
    }

    std::string file_;
    // Borrowed, like the collections below: both must outlive the Reader, which parseScene() keeps
    // for a single call.
    const BehaviourRegistry& registry_;
    const SpriteCollections* collections_;
    // Filled as objects are read and never cleared, so a second scene read by the same Reader
    // would clash with the names of the first.
    std::set<std::string> names_;
    std::map<std::string, std::string> controllers_;  // type of each one-per-scene behaviour, and where
};

// A file of the table's own folder: an empty name, "." or a trailing slash would name the folder.
bool isSceneFileName(const json& name) {
    if (!name.is_string()) return false;
    const std::string text = name.get<std::string>();
    // ".." is refused wherever it stands, so "a..b.json" fails as "../a.json" does.
    return !text.empty() && text != "." && !text.ends_with('/') && text.find("..") == std::string::npos;
}

}  // namespace

SceneData parseScene(const std::string& file, const std::string& text, const BehaviourRegistry& registry,
                     const SpriteCollections* collections) {
    // The parsed JSON is a temporary that lives until scene() has returned. The result holds its
    // own copies and does not refer back to it.
    return Reader(file, registry, collections).scene(parseJsonText(file, text));
}

// Reads and parses on each call; SceneCache::load() is the way to reuse an earlier parse of the
// same text.
SceneData loadSceneFile(const std::string& path, const BehaviourRegistry& registry,
                        const SpriteCollections* collections) {
    return parseScene(path, readFileText(path), registry, collections);
}

// Returns the names in the order of the file and as written there, without the folder. The scenes
// themselves are not opened.
std::vector<std::string> loadSceneTable(const std::string& folder) {
    const std::string path = folder + "/scenes.json";
    checkResolvesInside(folder, path);
    const json root = parseJsonText(path, readFileText(path));
    // The order matters: [] on a const JSON value needs an object that has the key, and the first
    // two tests make sure of both.
    if (!root.is_object() || !root.contains("scenes") || !root["scenes"].is_array())
        throw SceneError(path, "/scenes", "expected an array of scene file names");
    std::vector<std::string> table;
    for (std::size_t i = 0; i < root["scenes"].size(); ++i) {
        const json& name = root["scenes"][i];
        // One bad name fails the whole table. Skipping it would shift the names after it, and a
        // position in the result would no longer match the one in the file.
        if (!isSceneFileName(name))
            throw SceneError(path, "/scenes/" + std::to_string(i), "expected a file name in this folder");
        table.push_back(name.get<std::string>());
    }
    return table;
}

}  // namespace engine
