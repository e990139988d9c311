/*
 * Writes each event as one line of JSON, by two paths that order keys alike. The JSON overload
 * builds an object and dumps it; the TraceField overload sorts pointers to the fields and appends
 * their text to line_, which is reused between events. Both do nothing without an output, and both
 * take the time, frame and scene last given to setClock.
 */
#include "engine/trace.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace engine {
namespace {

// Text that nlohmann::json writes as it stands: printable ASCII without quote or backslash.
bool plain(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
}

}  // namespace

TraceField::TraceField(std::string_view key, std::initializer_list<double> reals)
    : key_(key), kind_(Kind::Reals), realCount_(reals.size()) {
    // Checked before the copy, which would otherwise run past the fixed array.
    if (reals.size() > reals_.size()) throw std::invalid_argument("a trace field holds at most four numbers");
    std::copy(reals.begin(), reals.end(), reals_.begin());
}

// The adapter appends to line_ by reference, so line_ must be declared before serializer_, and the
// trace must stay where it was built.
Trace::Trace() : serializer_(std::make_unique<Serializer>(nlohmann::detail::output_adapter<char>(line_), ' ')) {}

Trace::~Trace() = default;

void Trace::event(std::string_view kind, const nlohmann::json& fields) {
    if (!out_) return;
    nlohmann::json line = {{"t", std::round(t_ * 1e6) / 1e6}, {"frame", frame_}, {"scene", scene_}, {"ev", kind}};
    // Assigning by key lets a field replace a common one of the same name.
    for (const auto& [key, value] : fields.items()) line[key] = value;
    *out_ << line.dump() << '\n';
}

void Trace::event(std::string_view kind, std::initializer_list<TraceField> fields) {
    if (!out_) return;
    const TraceField common[] = {{"t", std::round(t_ * 1e6) / 1e6}, {"frame", frame_}, {"scene", scene_}, {"ev", kind}};
    order_.clear();
    for (const TraceField& f : common) order_.push_back(&f);
    for (const TraceField& f : fields) order_.push_back(&f);
    // Stability matters: among equal keys the common field stays ahead of the given ones, and
    // those keep the caller's order. The choice within each run below relies on it.
    std::stable_sort(order_.begin(), order_.end(),
                     [](const TraceField* a, const TraceField* b) { return a->key() < b->key(); });
    line_.clear();
    line_ += '{';
    for (auto run = order_.begin(); run != order_.end();) {
        const auto end =
            std::find_if(run, order_.end(), [&](const TraceField* f) { return f->key() != (*run)->key(); });
        // Of fields with one name the first given wins, and any given wins over a common one.
        const bool common0 = !std::less<const TraceField*>()(*run, std::begin(common)) &&
                             std::less<const TraceField*>()(*run, std::end(common));
        // A common field can only be first in its run, so the one after it is the first given.
        // With scene_ at 2 and a given scene of 5, the run is 2, 5 and 5 is written; two given
        // fields sharing an uncommon name take run[0].
        const TraceField* chosen = end - run > 1 && common0 ? run[1] : run[0];
        if (run != order_.begin()) line_ += ',';
        write(*chosen);
        run = end;
    }
    line_ += "}\n";
    out_->write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void Trace::write(const TraceField& field) {
    writeText(field.key_);
    line_ += ':';
    switch (field.kind_) {
        case TraceField::Kind::Null:
            line_ += "null";
            break;
        case TraceField::Kind::Text:
            writeText(field.text_);
            break;
        case TraceField::Kind::Flag:
            line_ += field.flag_ ? "true" : "false";
            break;
        case TraceField::Kind::Signed:
            writeInteger(field.signed_);
            break;
        case TraceField::Kind::Unsigned:
            writeInteger(field.unsigned_);
            break;
        case TraceField::Kind::Real:
            writeReal(field.reals_[0]);
            break;
        case TraceField::Kind::Reals:
            line_ += '[';
            for (std::size_t i = 0; i < field.realCount_; ++i) {
                if (i > 0) line_ += ',';
                writeReal(field.reals_[i]);
            }
            line_ += ']';
            break;
    }
}

void Trace::writeText(std::string_view text) {
    if (!plain(text)) return writeValue(nlohmann::json(text));
    line_ += '"';
    line_ += text;
    line_ += '"';
}

// The flags ask for compact output with UTF-8 left unescaped, matching a plain dump().
void Trace::writeValue(const nlohmann::json& value) { serializer_->dump(value, false, false, 0); }

// The serializer's own way with a double: null when not finite, else the digits of its to_chars.
void Trace::writeReal(double value) {
    // Infinity and NaN have no JSON form, and to_chars accepts finite values only.
    if (!std::isfinite(value)) {
        line_ += "null";
        return;
    }
    std::array<char, 64> digits;  // as the serializer's own buffer
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    line_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

template <class Integer>
void Trace::writeInteger(Integer value) {
    // The longest 64-bit values take 20 characters, sign included, so the conversion cannot run
    // out of room and its error code needs no check.
    std::array<char, 24> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    line_.append(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
}

}  // namespace engine
