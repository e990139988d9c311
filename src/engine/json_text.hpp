#pragma once
// Parsing the game's own JSON files. Nesting is bounded while the text is read, before anything
// walks or copies the tree, so no file can take the stack; every fault is a SceneError naming the
// file and the JSON path where the parser stood.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int kMaxJsonDepth = 64;                // arrays and objects, one inside the other
inline constexpr double kLargestNumber = 1e6;           // far beyond any scene's needs, well within a float
inline constexpr long long kMaxFileBytes = 64ll << 20;  // the largest game file is tens of KB

nlohmann::json parseJsonText(const std::string& file, const std::string& text);
// The whole file; a SceneError when it cannot be read, is not a regular file (a folder, device or
// named pipe) or holds more than kMaxFileBytes.
std::string readFileText(const std::string& file);

// A number no larger than kLargestNumber either way (so never infinite or NaN).
bool isModestNumber(const nlohmann::json& j);
// A whole number that an int holds.
bool isInt(const nlohmann::json& j);

}  // namespace engine
