// --strict: each quiet fault of play stops the run with one line saying what ended where; without
// it the same run plays on.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/strict.hpp"
#include "support/headless_game.hpp"

namespace {

using testsupport::TempDir;

// The folder comes from the build as a macro. The scene numbers used below are places in the scene
// table of this folder.
const std::string kFixtures = std::string(TL_APP_FIXTURES) + "/strict";

// Both kinds of run share these options and differ in strict alone, so a different outcome can
// only come from that switch.
app::Options strictOptions(const TempDir& dir, int scene, bool strict) {
    app::Options options = testsupport::headlessOptions(dir);
    options.scenes = kFixtures;
    options.scene = scene;
    options.ads = "off";
    options.strict = strict;
    return options;
}

// One fault of play: the scene it happens in, how long to play to meet it, and what the stop must
// say.
struct Fault {
    const char* what;
    int scene;
    std::function<void(testsupport::HeadlessGame&)> play;
    // Parts and not the whole line, each looked for on its own, so text between them is left open.
    std::vector<std::string> line;  // parts the stop's line must hold
};

// Built on the first call and then shared, so the strict and the plain test go through the same
// faults.
const std::vector<Fault>& faults() {
    // The misspelt name is met at once, at 0.000 s. Loading asks for the next scene after 7 s, and
    // index 2 is not in the table, so the 8 s of play are enough to get there.
    static const std::vector<Fault> cases = {
        {"a misspelt object",
         0,
         [](auto& game) { game.runFor(1); },
         {"scene 0 (misspelt.json) at 0.000 s: ", "start on 'Scene_01' ended: no object named 'lifter'"}},
        {"a scene index the table lacks",
         1,
         [](auto& game) { game.runFor(8); },
         {"scene 1 (loading.json) at 7.000 s: ", "Loading.next on 'loading' ended: no scene with build index 2"}},
    };
    return cases;
}

TEST(Strict, EachQuietFaultStopsTheRunNamingWhatEndedWhere) {
    for (const Fault& fault : faults()) {
        TempDir dir;
        // The game is made inside the try, because a fault at 0.000 s may already stop it there.
        try {
            testsupport::HeadlessGame game(strictOptions(dir, fault.scene, true));
            fault.play(game);
            ADD_FAILURE() << fault.what << ": the run went on";
        } catch (const engine::StrictStop& stop) {
            const std::string line = stop.what();
            // The reason must fit one line, whatever parts it is put together from.
            EXPECT_EQ(line.find('\n'), std::string::npos) << fault.what;
            for (const std::string& part : fault.line) EXPECT_NE(line.find(part), std::string::npos) << line;
        }
    }
}

TEST(Strict, WithoutItTheSameRunsPlayOnAsBefore) {
    for (const Fault& fault : faults()) {
        TempDir dir;
        // The same scenes and the same length of play as in the strict test, so the faults are met
        // here too and must not end the run.
        testsupport::HeadlessGame game(strictOptions(dir, fault.scene, false));
        EXPECT_NO_THROW(fault.play(game)) << fault.what;
    }
}

// The sprite shows "here" now, but a step may swap it to "gone"; the sound is "horn".
TEST(Strict, AnAssetMissingOrLinkedOutOfTheContentStopsTheRunAsItsSceneLoads) {
    namespace fs = std::filesystem;
    // Each case starts from a content folder built afresh below and breaks one thing in it.
    struct Case {
        const char* what;
        std::function<void(const fs::path& content, const fs::path& outside)> make;
        // OUTSIDE and CONTENT stand for folders whose paths are known only once the temporary
        // folder exists.
        std::string asset, why;  // the asset's part of the line, below the content, and what is wrong
    };
    // The first case changes nothing: gone.svg is named in the collections but never written. The
    // sound case has to supply gone.svg first, or the missing art would be a second fault. It also
    // removes the real horn.wav, since a link cannot be made where a file already is.
    const Case cases[] = {
        {"art missing", [](const fs::path&, const fs::path&) {}, "art of sprite 'gone' /art/gone.svg", "is missing"},
        {"art linked outside",
         [](const fs::path& content, const fs::path& outside) {
             fs::create_symlink(outside / "any.svg", content / "art/gone.svg");
         },
         "art of sprite 'gone' /art/gone.svg", "leads to OUTSIDE/any.svg, outside CONTENT"},
        {"a sound linked outside",
         [](const fs::path& content, const fs::path& outside) {
             fs::copy_file(content / "art/here.svg", content / "art/gone.svg");
             fs::remove(content / "sounds/horn.wav");
             fs::create_symlink(outside / "any.wav", content / "sounds/horn.wav");
         },
         "sound /sounds/horn.wav", "leads to OUTSIDE/any.wav, outside CONTENT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path content = dir / "content", outside = dir / "outside";
        for (const fs::path& folder : {content / "art", content / "sounds", dir / "scenes", outside})
            fs::create_directories(folder);
        std::ofstream(content / "art/collections.json") << R"({"fixture": {"here": "here.svg", "gone": "gone.svg"}})";
        std::ofstream(content / "art/here.svg") << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'/>";
        fs::copy_file(content / "art/here.svg", outside / "any.svg");
        // The sounds hold just four bytes; the cases turn on where a path leads and not on what
        // can be heard.
        std::ofstream(content / "sounds/horn.wav") << "RIFF";
        std::ofstream(outside / "any.wav") << "RIFF";
        std::ofstream(dir / "scenes/scenes.json") << R"({"scenes": ["art.json"]})";
        std::ofstream(dir / "scenes/art.json") << R"({"objects": [{"name": "car",
            "sprite": {"collection": "fixture", "name": "here"}, "sound": {"clip": "horn"}}]})";
        // Runs after the whole tree is written, because it copies, removes and links files in it.
        c.make(content, outside);
        app::Options options = strictOptions(dir, 0, true);
        options.scenes = (dir / "scenes").string();
        options.content = content.string();
        std::string why = c.why;
        // Puts the real folders in for the two words, each of which is 7 letters long, hence the
        // 7. The outside folder is in canonical form, as the target of a link is reported with its
        // links resolved, while the content folder appears as it was given.
        for (const auto& [word, place] : {std::pair{"OUTSIDE", fs::canonical(outside)}, std::pair{"CONTENT", content}})
            if (const auto at = why.find(word); at != std::string::npos) why.replace(at, 7, place.string());
        // Sets the content folder in front of the first slash: "sound /sounds/horn.wav" becomes
        // "sound ", the folder, then "/sounds/horn.wav". The words before the path must therefore
        // hold no slash.
        const std::string asset =
            c.asset.substr(0, c.asset.find('/')) + content.string() + c.asset.substr(c.asset.find('/'));
        try {
            testsupport::HeadlessGame game(options);
            ADD_FAILURE() << "the scene loaded";
        } catch (const engine::StrictStop& stop) {
            // The line must also name the object that uses the asset and its place in the scene
            // file.
            EXPECT_NE(std::string(stop.what()).find("object 'car' (/objects/0): " + asset + " " + why),
                      std::string::npos)
                << stop.what();
        }
        // The same broken content again with strict off: making the game loads the scene, and that
        // must not throw.
        options.strict = false;
        EXPECT_NO_THROW(testsupport::HeadlessGame{options});
    }
}

}  // namespace
