/*
 * Copies settings from a JSON object into typed fields, checking each value before assigning it,
 * so a failed read leaves the field as it was. Each typed read looks its key up through find,
 * which also records the name. finish compares the object's keys with that record, so it has to
 * run after the last read.
 */
#include "engine/settings.hpp"

#include "engine/json_text.hpp"
#include "engine/scene_error.hpp"

namespace engine {

// Holds a reference to values, not a copy, so the JSON must outlive this object.
Settings::Settings(const nlohmann::json& values, std::string file, std::string path)
    : values_(values), file_(std::move(file)), path_(std::move(path)) {}

const nlohmann::json* Settings::find(const char* key) {
    read_.insert(key);
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void Settings::fail(const char* key, const char* expected) const {
    throw SceneError(file_, path_ + "/" + key, std::string("expected ") + expected);
}

void Settings::read(const char* key, std::string& field) {
    if (const auto* v = find(key)) {
        if (!v->is_string()) fail(key, "a string");
        field = v->get<std::string>();
    }
}

void Settings::read(const char* key, bool& field) {
    if (const auto* v = find(key)) {
        if (!v->is_boolean()) fail(key, "true or false");
        field = v->get<bool>();
    }
}

void Settings::read(const char* key, float& field) {
    if (const auto* v = find(key)) {
        if (!v->is_number()) fail(key, "a number");
        if (!isModestNumber(*v)) fail(key, "a number of at most 1e6 in size");
        field = v->get<float>();
    }
}

void Settings::read(const char* key, int& field) {
    if (const auto* v = find(key)) {
        // A value written 2.0 is stored as a float and is refused here. The range check precedes
        // get, which would narrow a larger value silently.
        if (!v->is_number_integer()) fail(key, "a whole number");
        if (!isInt(*v)) fail(key, "a whole number from -2147483648 to 2147483647");
        field = v->get<int>();
    }
}

// Works on a copy, so field changes only on a match. When the key is absent the copy holds the
// field's present value, which must then itself be one of choices or the read fails.
void Settings::read(const char* key, std::string& field, std::initializer_list<std::string_view> choices) {
    std::string value = field;
    read(key, value);
    for (std::string_view choice : choices)
        if (value == choice) {
            field = std::move(value);
            return;
        }
    std::string expected;
    for (std::string_view choice : choices) expected += (expected.empty() ? "\"" : ", \"") + std::string(choice) + "\"";
    fail(key, ("one of " + expected).c_str());
}

void Settings::finish() const {
    for (const auto& [key, value] : values_.items())
        if (!read_.count(key)) throw SceneError(file_, path_ + "/" + key, "unknown setting");
}

}  // namespace engine
