// Scene files: what a good file gives when fields are left out, and the one line each kind of
// bad file gives: "file: /json/path: what".

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/json_text.hpp"
#include "engine/scene_cache.hpp"
#include "engine/scene_error.hpp"
#include "engine/scene_file.hpp"
#include "engine_fixture.hpp"

namespace enginetest {
namespace {

// Parses text as if it came from a file called "bad.json", the name that then opens each error
// line. The registry and the collections are built on the first call and shared by later ones, so
// a case can differ only in its text.
engine::SceneData parse(const std::string& text) {
    static const engine::BehaviourRegistry registry = fixtureRegistry();
    static const engine::SpriteCollections collections = fixtureCollections();
    return engine::parseScene("bad.json", text, registry, &collections);
}

// Turns the outcome into text that can be compared. A good parse gives "(no error)", which matches
// no expected line, and an exception of another type is not caught, so it fails the test by
// itself.
std::string errorOf(const std::string& text) {
    try {
        parse(text);
    } catch (const engine::SceneError& e) {
        return e.what();
    }
    return "(no error)";
}

// One object, written inside a scene.
std::string scene(const std::string& object) { return R"({"objects": [)" + object + "]}"; }

// `levels` objects, each the only child of the one before.
std::string nested(int levels) {
    // Built from the inside out: the deepest object first, then a parent wrapped round it for each
    // level down to 1. nested(2) gives o1 with the child o2. The numbers keep the names distinct,
    // as a repeated name is an error of its own.
    std::string text = R"({"name": "o)" + std::to_string(levels) + R"("})";
    for (int i = levels - 1; i >= 1; --i)
        text = R"({"name": "o)" + std::to_string(i) + R"(", "children": [)" + text + "]}";
    return scene(text);
}

// The text is a std::string and not a C string so that it can hold a NUL byte. The line is the
// whole message, compared exactly.
struct BadScene {
    const char* what;
    std::string text;
    std::string line;
};

TEST(SceneFile, EachBadFileGivesOneLineNamingFilePathAndFault) {
    // Paths are JSON pointers with indexes from 0, and "/" stands for the file as a whole. Bytes
    // count from 1: in the first row the stray brace is the 14th byte, while the truncated text
    // has 26 bytes and so fails at 27, one past its end. The last row nests 17 objects; the 17th
    // is the one named, 16 "/children/0" below "/objects/0".
    const BadScene cases[] = {
        {"malformed JSON", R"({"objects": [})", "bad.json: /: malformed JSON at byte 14"},
        {"truncated JSON", R"({"objects": [{"name": "a"})", "bad.json: /: malformed JSON at byte 27"},
        {"not an object", "[]", R"(bad.json: /: expected a JSON object with "objects")"},
        {"no objects", "{}", R"(bad.json: /: missing "objects")"},
        {"objects not a list", R"({"objects": {}})", "bad.json: /objects: expected an array of objects"},
        {"unknown scene field", R"({"objects": [], "lights": []})", "bad.json: /lights: unknown field"},
        {"unknown component", scene(R"({"name": "a", "rigidbody": {}})"),
         "bad.json: /objects/0/rigidbody: unknown field"},
        {"unknown component field", scene(R"({"name": "a", "sprite": {"tint": "#ffffff"}})"),
         "bad.json: /objects/0/sprite/tint: unknown field"},
        {"component not an object", scene(R"({"name": "a", "sprite": "car"})"),
         "bad.json: /objects/0/sprite: expected an object"},
        {"unknown behaviour type", scene(R"({"name": "a", "behaviours": [{"type": "Ghost"}]})"),
         "bad.json: /objects/0/behaviours/0/type: unknown behaviour type 'Ghost'"},
        {"behaviour entry not an object", scene(R"({"name": "a", "behaviours": [3]})"),
         R"(bad.json: /objects/0/behaviours/0: expected an object with "type")"},
        {"behaviours not a list", scene(R"({"name": "a", "behaviours": {}})"),
         "bad.json: /objects/0/behaviours: expected an array"},
        {"the same behaviour twice",
         scene(R"({"name": "a", "behaviours": [{"type": "Recorder"}, {"type": "Recorder"}]})"),
         "bad.json: /objects/0/behaviours/1: duplicate behaviour 'Recorder'"},
        {"unknown setting", scene(R"({"name": "a", "behaviours": [{"type": "Recorder", "settings": {"speed": 2}}]})"),
         "bad.json: /objects/0/behaviours/0/settings/speed: unknown setting"},
        {"setting of the wrong type",
         scene(R"({"name": "a", "behaviours": [{"type": "Recorder", "settings": {"peer": 3}}]})"),
         "bad.json: /objects/0/behaviours/0/settings/peer: expected a string"},
        {"no name", scene(R"({"position": [0, 0]})"), R"(bad.json: /objects/0: missing "name")"},
        {"empty name", scene(R"({"name": ""})"), "bad.json: /objects/0/name: expected a name"},
        {"name not a string", scene(R"({"name": 3})"), "bad.json: /objects/0/name: expected a string"},
        {"duplicate name", scene(R"({"name": "a", "children": [{"name": "a"}]})"),
         "bad.json: /objects/0/children/0/name: duplicate object name 'a'"},
        {"position too short", scene(R"({"name": "a", "position": [1]})"),
         "bad.json: /objects/0/position: expected an array of 2 or 3 numbers"},
        {"position not numbers", scene(R"({"name": "a", "position": ["1", 0]})"),
         "bad.json: /objects/0/position/0: expected a number"},
        {"position out of range", scene(R"({"name": "a", "position": [0, 1e39]})"),
         "bad.json: /objects/0/position/1: expected a number of at most 1e6 in size"},
        {"scale not a list", scene(R"({"name": "a", "scale": true})"),
         "bad.json: /objects/0/scale: expected an array of 2 or 3 numbers"},
        {"colour text", scene(R"({"name": "a", "sprite": {"colour": "#12345"}})"),
         R"(bad.json: /objects/0/sprite/colour: expected a colour "#rrggbb" or "#rrggbbaa")"},
        {"colour channel out of range", scene(R"({"name": "a", "sprite": {"colour": [1, 2, 0]}})"),
         "bad.json: /objects/0/sprite/colour/1: expected a value from 0 to 1"},
        {"fractional order", scene(R"({"name": "a", "sprite": {"order": 1.5}})"),
         "bad.json: /objects/0/sprite/order: expected a whole number"},
        {"negative size", scene(R"({"name": "a", "sprite": {"size": [-1, 1]}})"),
         "bad.json: /objects/0/sprite/size: expected sizes of 0 or more"},
        {"sprite not in its collection", scene(R"({"name": "a", "sprite": {"collection": "cars", "name": "green"}})"),
         "bad.json: /objects/0/sprite/name: no sprite 'green' in collection 'cars'"},
        {"sound without clip", scene(R"({"name": "a", "sound": {"loop": true}})"),
         R"(bad.json: /objects/0/sound: missing "clip")"},
        {"flag not a boolean", scene(R"({"name": "a", "sound": {"clip": "pick", "loop": "yes"}})"),
         "bad.json: /objects/0/sound/loop: expected true or false"},
        {"active not a flag", scene(R"({"name": "a", "active": 0})"),
         "bad.json: /objects/0/active: expected true or false"},
        {"unknown particle preset", scene(R"({"name": "a", "particles": {"preset": "smoke"}})"),
         "bad.json: /objects/0/particles/preset: unknown particle preset 'smoke'"},
        {"camera size", R"({"camera": {"size": 0}, "objects": []})", "bad.json: /camera/size: expected a size above 0"},
        {"background", R"({"background": "blue", "objects": []})",
         R"(bad.json: /background: expected a colour "#rrggbb" or "#rrggbbaa")"},
        {"button bound to no object", scene(R"({"name": "a", "button": {"target": "ghost", "method": "ping"}})"),
         "bad.json: /objects/0/button/target: no object named 'ghost' in this scene"},
        {"button bound to no method",
         scene(R"({"name": "a", "behaviours": [{"type": "Recorder"}], "button": {"target": "a", "method": "fly"}})"),
         "bad.json: /objects/0/button/method: no behaviour on 'a' has a method 'fly'"},
        {"nested past the limit", nested(engine::kMaxNesting + 1),
         "bad.json: /objects/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0"
         "/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0"
         ": objects nested deeper than 16"},
    };
    // EXPECT and not ASSERT, so one wrong message does not hide the rest, and the label tells
    // which row it was.
    for (const BadScene& c : cases) EXPECT_EQ(errorOf(c.text), c.line) << c.what;
}

// One behaviour entry with these settings, written inside a scene.
std::string withSettings(const std::string& type, const std::string& settings) {
    // The type is put in quotes here but the settings go in as they are, so they must be JSON text
    // already.
    return scene(R"({"name": "a", "behaviours": [{"type": ")" + type + R"(", "settings": )" + settings + "}]}");
}

// A "peer" setting of `levels` arrays, one inside the other.
std::string nestedSetting(int levels) {
    // nestedSetting(2) gives the value [[]]: the brackets are made by the std::string constructor
    // that repeats one character.
    return withSettings("Recorder", R"({"peer": )" + std::string(levels, '[') + std::string(levels, ']') + "}");
}

// Six containers hold the setting: the scene, "objects", the object, "behaviours", the entry and
// "settings". The first array past the depth limit is the path's last "/0".
std::string pastTheDepthLimit() {
    std::string path = "bad.json: /objects/0/behaviours/0/settings/peer";
    // Array number k lies at depth 6 + k, and its path has k - 1 "/0" steps after "peer". The
    // first one too deep has 6 + k equal to the limit plus 1, so k - 1 is the limit less 6.
    for (int i = 0; i < engine::kMaxJsonDepth - 6; ++i) path += "/0";
    return path + ": nested deeper than " + std::to_string(engine::kMaxJsonDepth);
}

TEST(SceneFile, ValuesBeyondWhatTheGameCanUseAreBadValues) {
    // Several rows sit one step past an edge: 2147483648 is one more than an int holds. Others
    // would pass unnoticed if merely converted: 4294967296 is 2^32 and would become 0 when cut to
    // 32 bits, and 1e300 fits a double but not a float. The NUL is byte 16, just after a complete
    // scene of 15 bytes, so a parser that stopped there would accept the text. The 20000 arrays
    // must end in an error line and not in an exhausted stack. The last row is exactly as deep as
    // allowed, so it gets past the depth check and fails only for its type.
    const BadScene cases[] = {
        {"a number beyond a double", scene(R"({"name": "a", "position": [0, 1e400]})"),
         "bad.json: /objects/0/position/1: expected a number of at most 1e6 in size"},
        {"a setting beyond a double", withSettings("Director", R"({"laps": 2, "pace": -1e400})"),
         "bad.json: /objects/0/behaviours/0/settings/pace: expected a number of at most 1e6 in size"},
        {"a setting beyond a float", withSettings("Director", R"({"pace": 1e300})"),
         "bad.json: /objects/0/behaviours/0/settings/pace: expected a number of at most 1e6 in size"},
        {"text after a NUL byte", std::string(R"({"objects": []})") + '\0' + "]]]",
         "bad.json: /: malformed JSON at byte 16"},
        {"a sprite order past an int", scene(R"({"name": "a", "sprite": {"order": 2147483648}})"),
         "bad.json: /objects/0/sprite/order: expected a whole number from -2147483648 to 2147483647"},
        {"a sprite order below an int", scene(R"({"name": "a", "sprite": {"order": -2147483649}})"),
         "bad.json: /objects/0/sprite/order: expected a whole number from -2147483648 to 2147483647"},
        {"a whole setting past an int", withSettings("Director", R"({"laps": 4294967296})"),
         "bad.json: /objects/0/behaviours/0/settings/laps: expected a whole number from -2147483648 to 2147483647"},
        {"a collider of negative width", scene(R"({"name": "a", "collider": {"size": [-1, 1]}})"),
         "bad.json: /objects/0/collider/size: expected sizes of 0 or more"},
        {"an image of negative size", scene(R"({"name": "a", "image": {"size": [-1, 1]}})"),
         "bad.json: /objects/0/image/size: expected sizes above 0"},
        {"a text box of no height", scene(R"({"name": "a", "text": {"size": [4, 0]}})"),
         "bad.json: /objects/0/text/size: expected sizes above 0"},
        {"a font of no size", scene(R"({"name": "a", "text": {"fontSize": 0}})"),
         "bad.json: /objects/0/text/fontSize: expected a size above 0"},
        {"a volume above 1", scene(R"({"name": "a", "sound": {"clip": "pick", "volume": 1.5}})"),
         "bad.json: /objects/0/sound/volume: expected a value from 0 to 1"},
        {"a volume below 0", scene(R"({"name": "a", "sound": {"clip": "pick", "volume": -0.1}})"),
         "bad.json: /objects/0/sound/volume: expected a value from 0 to 1"},
        {"two controllers of one type",
         R"({"objects": [{"name": "a", "behaviours": [{"type": "Director"}]},
                         {"name": "b", "children": [{"name": "c", "behaviours": [{"type": "Director"}]}]}]})",
         "bad.json: /objects/1/children/0/behaviours/0: a second 'Director' in this scene; the first is at "
         "/objects/0/behaviours/0"},
        {"an absolute texture", scene(R"({"name": "a", "image": {"texture": "/etc/passwd"}})"),
         "bad.json: /objects/0/image/texture: expected a path inside the content folder"},
        {"a texture above the content", scene(R"({"name": "a", "image": {"texture": "../../../../etc/passwd"}})"),
         "bad.json: /objects/0/image/texture: expected a path inside the content folder"},
        {"a clip that climbs out", scene(R"({"name": "a", "sound": {"clip": "music/../../../secret"}})"),
         "bad.json: /objects/0/sound/clip: expected a path inside the content folder"},
        {"settings nested past the limit", nestedSetting(20000), pastTheDepthLimit()},
        {"settings nested to the limit", nestedSetting(engine::kMaxJsonDepth - 6),
         "bad.json: /objects/0/behaviours/0/settings/peer: expected a string"},
    };
    for (const BadScene& c : cases) EXPECT_EQ(errorOf(c.text), c.line) << c.what;
}

// The other side of the limits: the largest and smallest int, volumes of exactly 0 and 1, and a
// pace of exactly 1e6 all belong to their ranges. The settings are not compared afterwards; that
// parse does not throw is their check.
TEST(SceneFile, ValuesAtTheEdgesOfTheirRangesAreFine) {
    const engine::SceneData data = parse(R"({"objects": [
        {"name": "a", "sprite": {"order": 2147483647}, "sound": {"clip": "music/theme", "volume": 0},
         "image": {"texture": "ads/panel..v2.png", "size": [0.01, 0.01]},
         "behaviours": [{"type": "Director", "settings": {"laps": -2147483648, "pace": 1e6}}]},
        {"name": "b", "sprite": {"order": -2147483648}, "sound": {"clip": "pick", "volume": 1},
         "collider": {"size": [0, 0]}}
    ]})");
    EXPECT_EQ(data.objects[0].sprite->order, 2147483647);
    EXPECT_EQ(data.objects[1].sprite->order, -2147483648);
    EXPECT_EQ(data.objects[0].sound->volume, 0);
    EXPECT_EQ(data.objects[1].sound->volume, 1);
    // Two dots inside a file name are not a step up to the parent folder, so a search for ".."
    // anywhere in the text would wrongly refuse this path.
    EXPECT_EQ(data.objects[0].image->texture, "ads/panel..v2.png");
    // A collider may have no area, while images and text boxes must be larger than 0: an empty
    // collider is a way to make an object that takes no pointer.
    EXPECT_EQ(data.objects[1].collider->size, (engine::Vec2{0, 0}));
}

TEST(SceneFile, NestingUpToTheLimitIsFine) {
    const engine::SceneData data = parse(nested(engine::kMaxNesting));
    // Points into data, which must therefore stay alive and unchanged during the walk.
    const engine::ObjectData* o = &data.objects.at(0);
    // Starts at 1 because the top object is a level itself; each step to the only child adds one.
    // Together with the error for kMaxNesting + 1 this fixes the limit as the last depth allowed.
    int depth = 1;
    for (; !o->children.empty(); o = &o->children[0]) ++depth;
    EXPECT_EQ(depth, engine::kMaxNesting);
}

TEST(SceneFile, FieldsLeftOutTakeTheirDefaults) {
    // Two ways of leaving out: "bare" has no components at all, while "full" names them but gives
    // many of them no fields or only the required ones.
    const engine::SceneData data = parse(R"({"objects": [
        {"name": "bare"},
        {"name": "full", "position": [1, 2], "rotation": 30, "scale": [2, 3], "active": false,
         "sprite": {"colour": "#ff000080"}, "sound": {"clip": "pick"}, "collider": {},
         "button": {"target": "full", "method": "ping"}, "text": {}, "image": {},
         "behaviours": [{"type": "Recorder"}]}
    ]})");
    EXPECT_EQ(data.camera.position, (engine::Vec3{0, 0, -10}));
    EXPECT_EQ(data.camera.orthographicSize, 5);
    EXPECT_EQ(data.background, (engine::Colour{0.55f, 0.8f, 0.95f, 1}));

    const engine::ObjectData& bare = data.objects[0];
    EXPECT_EQ(bare.position, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(bare.rotation, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(bare.scale, (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(bare.active);
    // A component that is not mentioned must be absent, not present with defaults; otherwise each
    // object would take the pointer or be drawn.
    EXPECT_FALSE(bare.sprite || bare.sound || bare.particles || bare.collider || bare.button || bare.image ||
                 bare.text);

    const engine::ObjectData& full = data.objects[1];
    // A pair of numbers leaves z at its default, which is 0 for a position but 1 for a scale. A
    // zero there would flatten the object.
    EXPECT_EQ(full.position, (engine::Vec3{1, 2, 0}));
    // A single number is a turn about z, the axis the camera looks along.
    EXPECT_EQ(full.rotation, (engine::Vec3{0, 0, 30}));
    EXPECT_EQ(full.scale, (engine::Vec3{2, 3, 1}));
    EXPECT_FALSE(full.active);
    // The last two digits are the alpha: hex 80 is 128, so 128 / 255 and not exactly a half.
    EXPECT_EQ(full.sprite->colour, (engine::Colour{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(full.sprite->size, (engine::Vec2{1, 1}));
    EXPECT_EQ(full.sprite->pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(full.sprite->order, 0);
    EXPECT_FALSE(full.sound->loop || full.sound->playOnStart);
    EXPECT_EQ(full.sound->volume, 1);
    // "collider": {} is enough to get a collider, here a unit box centred on its object.
    EXPECT_EQ(full.collider->size, (engine::Vec2{1, 1}));
    EXPECT_EQ(full.collider->offset, (engine::Vec2{0, 0}));
    EXPECT_TRUE(full.button->enabled);
    EXPECT_EQ(full.text->fontSize, 0.4f);
    EXPECT_EQ(full.text->size, (engine::Vec2{4, 0.5f}));
    EXPECT_EQ(full.image->size, (engine::Vec2{1, 1}));
    // ASSERT, as the next line indexes the list.
    ASSERT_EQ(full.behaviours.size(), 1u);
    // Settings left out become an empty object and not null, which nlohmann::json treats as a
    // different value, so a reader can look fields up without checking for null first.
    EXPECT_EQ(full.behaviours[0].settings, nlohmann::json::object());
}

TEST(SceneFile, TheSceneTableListsFilesByBuildIndex) {
    // The position in the list is the build index, so the order is part of what is checked:
    // "stage.json" is 0 and "sponsor.json" is 4.
    EXPECT_EQ(engine::loadSceneTable(TL_ENGINE_FIXTURES),
              (std::vector<std::string>{"stage.json", "next.json", "pointer.json", "missing.json", "sponsor.json"}));
    try {
        engine::loadSceneTable(std::string(TL_ENGINE_FIXTURES) + "/nowhere");
        // Without this the test would pass when nothing is thrown, since the checks are all in the
        // handler.
        ADD_FAILURE() << "read a scene table that is not there";
    } catch (const engine::SceneError& e) {
        EXPECT_EQ(std::string(e.what()),
                  std::string(TL_ENGINE_FIXTURES) + "/nowhere/scenes.json: /: cannot open the file");
    }
}

// Each entry that would name the folder itself, or a place outside it, is named in the error.
TEST(SceneFile, ASceneTableEntryMustNameAFileOfItsFolder) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tl_scene_table_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string table = (folder / "scenes.json").string();
    // Each entry is JSON text with its own quotes, so the first is an empty string and the last a
    // number, which is no name at all.
    for (const char* entry : {R"("")", R"(".")", R"("levels/")", R"("../stage.json")", "3"}) {
        // The stream is a temporary: it empties the old file when it opens, and closes at the end
        // of this statement, so the whole text is on the disk before the table is read.
        std::ofstream(table) << R"({"scenes": ["stage.json", )" << entry << "]}";
        try {
            engine::loadSceneTable(folder.string());
            ADD_FAILURE() << entry << " was accepted";
        } catch (const engine::SceneError& e) {
            // The bad entry always stands after a good one, so the path must say /scenes/1: an
            // error that named only the list or the first entry would fail here.
            EXPECT_EQ(std::string(e.what()), table + ": /scenes/1: expected a file name in this folder") << entry;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(SceneFile, AFolderIsNotReadAsASceneFile) {
    try {
        // On some systems a folder can be opened like a file and fails only when read, so without
        // a check of its own the message would speak of bad JSON or an empty text. No sprite
        // collections are needed, since the failure comes before any object is read.
        engine::loadSceneFile(TL_ENGINE_FIXTURES, fixtureRegistry(), nullptr);
        ADD_FAILURE() << "read a folder as a scene";
    } catch (const engine::SceneError& e) {
        EXPECT_EQ(std::string(e.what()), std::string(TL_ENGINE_FIXTURES) + ": /: is a folder, not a file");
    }
}

// A file is read from the disk every time: only the same text is not parsed again. Each step
// writes the file and reads it; a bad text throws and leaves nothing behind to be read later.
TEST(SceneCache, EveryReadSeesTheFileAsItNowStands) {
    const auto folder = std::filesystem::temp_directory_path() / ("tl_scene_cache_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "scene.json").string();
    const engine::BehaviourRegistry registry = fixtureRegistry();
    // One cache serves all the steps: what it keeps from one read is exactly what could spoil the
    // next.
    engine::SceneCache cache;
    // The order is the test. The same text twice may be answered from memory; "b" must replace
    // "a"; and after a broken text, the return to "a" must give "a" again.
    const struct {
        const char* step;
        std::string text;
        const char* firstObject;  // none: the text is bad
    } steps[] = {
        {"first read", scene(R"({"name": "a"})"), "a"},
        {"same text", scene(R"({"name": "a"})"), "a"},
        {"edited", scene(R"({"name": "b"})"), "b"},
        {"broken", R"({"objects": [})", nullptr},
        {"mended to an earlier text", scene(R"({"name": "a"})"), "a"},
        {"broken again", R"({"objects": [})", nullptr},
        {"still broken, the same text", R"({"objects": [})", nullptr},
    };
    for (const auto& s : steps) {
        // Closed at the end of the statement, so load finds the complete new text and not what is
        // still in a buffer.
        std::ofstream(file) << s.text;
        if (!s.firstObject) {
            // The last two rows write the same bad text twice: the second read must throw as the
            // first did, and must not take a known text for one that parsed, nor hand back the
            // last good scene.
            EXPECT_THROW(cache.load(file, registry, nullptr), engine::SceneError) << s.step;
            continue;
        }
        const engine::SceneData data = cache.load(file, registry, nullptr);
        // Ends the test here if the count is wrong, as the next line reads the first object.
        ASSERT_EQ(data.objects.size(), 1u) << s.step;
        EXPECT_EQ(data.objects[0].name, s.firstObject) << s.step;
        // The scene carries the path it was asked for by, also when its text was not parsed again.
        EXPECT_EQ(data.file, file) << s.step;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace enginetest
