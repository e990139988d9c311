#pragma once
// A behaviour's settings as the scene file gives them. Reading a field with the wrong type, or
// leaving a field unread, is a scene error naming the file and the JSON path.

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/vec.hpp"

namespace engine {

class Settings {
public:
    Settings(const nlohmann::json& values, std::string file, std::string path);

    // Each leaves `field` as it is when the key is absent.
    void read(const char* key, std::string& field);
    void read(const char* key, bool& field);
    void read(const char* key, float& field);
    void read(const char* key, int& field);
    // A string that must be one of `choices`.
    void read(const char* key, std::string& field, std::initializer_list<std::string_view> choices);

    // Throws SceneError for keys that no read asked for (a misspelt setting).
    void finish() const;

private:
    const nlohmann::json* find(const char* key);
    [[noreturn]] void fail(const char* key, const char* expected) const;

    const nlohmann::json& values_;
    std::string file_;
    std::string path_;
    std::set<std::string> read_;
};

}  // namespace engine
