#pragma once
// The trace: one JSON object per line for every event the game performs,
//   {"t": game seconds, "frame": n, "scene": build index, "ev": kind, ...fields}
// with its keys in sorted order, as nlohmann::json writes an object.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One field of an event with a plain value: text, a flag, a number, a few numbers or null. An event
// made only of these is written straight to the line, with no JSON tree built for it.
class TraceField {
public:
    TraceField(std::string_view key, std::string_view text) : key_(key), kind_(Kind::Text), text_(text) {}
    TraceField(std::string_view key, const char* text) : TraceField(key, std::string_view(text)) {}
    TraceField(std::string_view key, const std::string& text) : TraceField(key, std::string_view(text)) {}
    template <class T>
    requires std::integral<T> || std::floating_point<T> TraceField(std::string_view key, T value) : key_(key) {
        if constexpr (std::same_as<T, bool>) {
            kind_ = Kind::Flag, flag_ = value;
        } else if constexpr (std::floating_point<T>) {
            kind_ = Kind::Real, reals_[0] = value;
        } else if constexpr (std::signed_integral<T>) {
            kind_ = Kind::Signed, signed_ = value;
        } else {
            kind_ = Kind::Unsigned, unsigned_ = value;
        }
    }
    TraceField(std::string_view key, std::nullptr_t) : key_(key), kind_(Kind::Null) {}
    // An array of up to four numbers, such as a colour or a vector.
    TraceField(std::string_view key, std::initializer_list<double> reals);

    std::string_view key() const { return key_; }

private:
    friend class Trace;
    enum class Kind { Null, Text, Flag, Signed, Unsigned, Real, Reals };

    std::string_view key_;
    Kind kind_;
    std::string_view text_;
    bool flag_ = false;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    std::array<double, 4> reals_{};
    std::size_t realCount_ = 1;
};

class Trace {
public:
    Trace();
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void setOutput(std::ostream* out) { out_ = out; }
    bool enabled() const { return out_ != nullptr; }
    void setClock(double t, std::uint64_t frame, int scene) {
        t_ = t;
        frame_ = frame;
        scene_ = scene;
    }

    // `fields` follow the common ones; a field of the same name as a common one takes its place.
    void event(std::string_view kind, std::initializer_list<TraceField> fields);
    // `fields` is a JSON object, for values other than plain ones.
    void event(std::string_view kind, const nlohmann::json& fields = nlohmann::json::object());

private:
    using Serializer = nlohmann::detail::serializer<nlohmann::json>;

    void write(const TraceField& field);
    void writeText(std::string_view text);
    void writeValue(const nlohmann::json& value);
    // Numbers as nlohmann::json writes them, without a JSON value made for each.
    void writeReal(double value);
    template <class Integer>
    void writeInteger(Integer value);

    std::ostream* out_ = nullptr;
    double t_ = 0;
    std::uint64_t frame_ = 0;
    int scene_ = -1;
    // Kept from line to line, so that a steady stream of events allocates nothing.
    std::string line_;
    std::unique_ptr<Serializer> serializer_;  // writes values into line_ as nlohmann::json does
    std::vector<const TraceField*> order_;
};

}  // namespace engine
