#include "engine/settings.hpp"

#include "engine/scene_error.hpp"

namespace engine {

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
        field = v->get<float>();
    }
}

void Settings::read(const char* key, int& field) {
    if (const auto* v = find(key)) {
        if (!v->is_number_integer()) fail(key, "a whole number");
        field = v->get<int>();
    }
}

void Settings::finish() const {
    for (const auto& [key, value] : values_.items())
        if (!read_.count(key)) throw SceneError(file_, path_ + "/" + key, "unknown setting");
}

}  // namespace engine
