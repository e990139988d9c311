// The kept inputs of fuzz/regressions, run through the fuzz targets in every build: each is
// refused with one line naming the file and, where the table says, the place and the fault; none
// crashes the game. A file found by the fuzzer goes into its folder with a row here.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "targets.hpp"

namespace {

namespace fs = std::filesystem;

// What a kept input must come to: refused with a line holding `error`, or taken.
struct Expected {
    bool accepted = false;
    std::string error;  // empty: any refusal that keeps the rule
};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void runFolder(const char* folder, const std::map<std::string, Expected>& table,
               fuzz::Outcome (*target)(std::string_view), const std::string& file) {
    std::size_t seen = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TL_FUZZ_REGRESSIONS) / folder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto row = table.find(name);
        ASSERT_NE(row, table.end()) << "a kept input without a row in the table";
        const fuzz::Outcome outcome = target(bytesOf(entry.path()));
        EXPECT_EQ(fuzz::breach(outcome, file), "");
        EXPECT_EQ(outcome.accepted, row->second.accepted) << outcome.error;
        EXPECT_NE(outcome.error.find(row->second.error), std::string::npos) << outcome.error;
        ++seen;
    }
    EXPECT_EQ(seen, table.size()) << "a row of the table has no file";
}

TEST(FuzzRegressions, SceneFilesAreRefusedAtTheirFault) {
    const std::map<std::string, Expected> table{
        {"absolute_clip.json", {false, "/objects/0/sound/clip: expected a path inside the content folder"}},
        {"angle_beyond_float.json", {false, "/objects/0/behaviours/0/settings/angle: "}},
        {"control_characters_in_key.json", {false, R"(fuzzed.json: /lights\r\nwarning: \u0007: unknown field)"}},
        {"control_characters_in_name.json", {false, R"(no object named 'x\ny\u001b[31mred' in this scene)"}},
        {"deep_children.json", {false, ": objects nested deeper than 16"}},
        {"deep_settings.json", {false, "/objects/0/behaviours/0/settings/peer/0/0/0"}},
        {"dotdot_texture.json", {false, "/objects/0/image/texture: expected a path inside the content folder"}},
        {"huge_whole_number.json", {false, "/objects/0/sprite/order: expected a whole number from -2147483648"}},
        {"negative_collider.json", {false, "/objects/0/collider/size: "}},
        {"nul_byte.json", {false, "/: malformed JSON at byte 16"}},
        {"number_beyond_double.json", {false, "/objects/0/position/1: expected a number of at most 1e6 in size"}},
        {"order_beyond_int.json", {false, "/objects/0/sprite/order: expected a whole number from -2147483648"}},
        {"two_controllers.json", {false, "/objects/1/behaviours/0: a second 'Loading' in this scene"}},
        {"unknown_axis.json", {false, "/objects/0/behaviours/0/settings/axis: "}},
        {"volume_above_one.json", {false, "/objects/0/sound/volume: expected a value from 0 to 1"}},
        {"zero_font.json", {false, "/objects/0/text/fontSize: expected a size above 0"}},
    };
    runFolder("scene", table, &fuzz::sceneFile, std::string(fuzz::kSceneFileName));
}

TEST(FuzzRegressions, InputTimelinesAreRefusedOrPlayed) {
    const std::map<std::string, Expected> table{
        {"deep_nesting.json", {false, ""}},
        {"huge_coordinates.json", {false, ": /0/x: expected a number of at most 1e6 in size"}},
        {"huge_times.json", {false, ": /0/t: expected a number of at most 1e6 in size"}},
        {"missing_field.json", {false, ": /1: expected {"}},
        {"nul_byte.json", {false, ""}},
        {"number_beyond_double.json", {false, ""}},
    };
    runFolder("input", table, &fuzz::inputTimeline, fuzz::inputTimelinePath());
}

}  // namespace
