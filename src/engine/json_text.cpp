#include "engine/json_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/scene_error.hpp"

namespace engine {
namespace {

using nlohmann::json;

// Where the parser stands, kept from its events: each open container with its last key or its
// count of elements so far.
class Position {
public:
    // The path of the value the parser reads next.
    std::string next() const { return open_.empty() ? "" : path() + step(); }
    int depth() const { return static_cast<int>(open_.size()); }

    void enter(bool array) { open_.push_back({array, open_.empty() ? "" : step()}); }
    void leave() {
        open_.pop_back();
        counted();
    }
    void counted() {
        if (!open_.empty() && open_.back().array) ++open_.back().elements;
    }
    void key(std::string k) { open_.back().key = std::move(k); }

private:
    struct Open {
        bool array;
        std::string at;  // this container's own step of the path, "/key" or "/3"
        std::size_t elements = 0;
        std::string key;
    };
    std::string path() const {
        std::string path;
        for (const Open& o : open_) path += o.at;
        return path;
    }
    std::string step() const {
        const Open& o = open_.back();
        return "/" + (o.array ? std::to_string(o.elements) : o.key);
    }

    std::vector<Open> open_;
};

// Whether `j` holds containers deeper than `depth` more levels; looks no further down than that.
bool deeperThan(const json& j, int depth) {
    if (!j.is_structured()) return false;
    if (depth == 0) return true;
    return std::any_of(j.begin(), j.end(), [&](const json& inner) { return deeperThan(inner, depth - 1); });
}

// Parses following the parser's every step, to say where a fault is.
json parseFollowing(const std::string& file, const std::string& text) {
    Position position;
    auto follow = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                if (position.depth() >= kMaxJsonDepth)
                    throw SceneError(file, position.next(), "nested deeper than " + std::to_string(kMaxJsonDepth));
                position.enter(event == json::parse_event_t::array_start);
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                position.leave();
                break;
            case json::parse_event_t::key:
                position.key(parsed.get<std::string>());
                break;
            case json::parse_event_t::value:
                position.counted();
                break;
        }
        return true;
    };
    try {
        return json::parse(text, follow);
    } catch (const json::parse_error& e) {
        // Failing at the first byte, the file is not JSON at all (a wrong file given, as a rule).
        throw SceneError(file, "", e.byte <= 1 ? "not JSON (malformed at byte 1)"
                                               : "malformed JSON at byte " + std::to_string(e.byte));
    } catch (const json::out_of_range&) {  // the only one the parser throws: a number beyond a double
        throw SceneError(file, position.next(), "expected a number of at most 1e6 in size");
    }
}

}  // namespace

json parseJsonText(const std::string& file, const std::string& text) {
    // The parser takes a NUL as the end of the text and would quietly drop the rest.
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        throw SceneError(file, "", "malformed JSON at byte " + std::to_string(nul + 1));
    // A good text is parsed at full speed; one with a fault is parsed again, step by step, to say where.
    try {
        json parsed = json::parse(text);
        if (!deeperThan(parsed, kMaxJsonDepth)) return parsed;
    } catch (const json::exception&) {
    }
    return parseFollowing(file, text);
}

std::string readFileText(const std::string& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) throw SceneError(file, "", "is a folder, not a file");
    std::ifstream in(file);
    if (!in) throw SceneError(file, "", "cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isModestNumber(const json& j) { return j.is_number() && std::abs(j.get<double>()) <= kLargestNumber; }

bool isInt(const json& j) {
    using Limits = std::numeric_limits<int>;
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    if (!j.is_number_integer()) return false;
    const auto value = j.get<std::int64_t>();
    return value >= Limits::min() && value <= Limits::max();
}

}  // namespace engine
