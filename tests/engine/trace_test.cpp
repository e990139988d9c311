// Trace lines of plain fields are written straight to the stream; they must read, byte for byte,
// as the same event built as JSON does.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/trace.hpp"

namespace {

using nlohmann::json;

// Each row states the same fields twice, once as a call that writes plain fields and once as a
// JSON object. Both go through a Trace with the same clock, and the two texts are compared whole,
// so spelling, order and number format must all agree.
struct Line {
    const char* what;
    std::function<void(engine::Trace&)> plain;
    json fields;
};

// The stream is declared before the Trace that points to it, so it is destroyed after it.
std::string written(const std::function<void(engine::Trace&)>& write) {
    std::ostringstream out;
    engine::Trace trace;
    trace.setOutput(&out);
    trace.setClock(12.3456789, 720, 3);
    write(trace);
    return out.str();
}

TEST(Trace, PlainFieldsAreWrittenAsTheirJsonIs) {
    const float colour[] = {1, 0.949999988f, 0.1f, 0};
    const Line lines[] = {
        {"no fields", [](engine::Trace& t) { t.event("x", {}); }, json::object()},
        {"text, a flag and whole numbers",
         [](engine::Trace& t) {
             // "frame2" begins like the common field "frame", so a comparison of names by their
             // beginning would show here.
             t.event("x", {{"object", "door"}, {"enabled", false}, {"index", -3}, {"frame2", std::uint64_t{7}}});
         },
         {{"object", "door"}, {"enabled", false}, {"index", -3}, {"frame2", std::uint64_t{7}}}},
        {"text to escape, and text beyond ASCII",
         [](engine::Trace& t) {
             // The space after \x01 also ends the hex escape.
             t.event("x", {{"text", "a \"quote\\\" \n\t\x01 é"}, {"level", "info"}});
         },
         {{"text", "a \"quote\\\" \n\t\x01 é"}, {"level", "info"}}},
        {"numbers of every size, and those JSON cannot hold",
         [](engine::Trace& t) {
             // The JSON library holds a float as a double, so 0.1f must be written with the digits
             // of the widened value. It writes 2.0 with its fraction and NaN as null, and keeps
             // the largest 64-bit number as an unsigned integer, which a double could not hold
             // exactly.
             t.event("x", {{"a", 0.1f},
                           {"b", 1e-7},
                           {"c", 1e21},
                           {"d", -0.0},
                           {"e", std::nan("")},
                           {"f", std::numeric_limits<std::uint64_t>::max()},
                           {"g", 2.0}});
         },
         {{"a", 0.1f},
          {"b", 1e-7},
          {"c", 1e21},
          {"d", -0.0},
          {"e", std::nan("")},
          {"f", std::numeric_limits<std::uint64_t>::max()},
          {"g", 2.0}}},
        {"arrays of numbers and null",
         [&](engine::Trace& t) {
             t.event(
                 "x",
                 {{"rgba", {colour[0], colour[1], colour[2], colour[3]}}, {"size", {0.5f, 2.0f}}, {"parent", nullptr}});
         },
         {{"rgba", {colour[0], colour[1], colour[2], colour[3]}}, {"size", {0.5f, 2.0f}}, {"parent", nullptr}}},
        {"a field named as a common one takes its place",
         [](engine::Trace& t) {
             // "t" and "scene" are names the trace fills in itself; the caller's value must
             // replace them, even with another type.
             t.event("x", {{"t", "late"}, {"scene", 9}});
         },
         {{"t", "late"}, {"scene", 9}}},
    };
    for (const Line& line : lines) {
        const std::string plain = written(line.plain);
        EXPECT_EQ(plain, written([&](engine::Trace& t) { t.event("x", line.fields); })) << line.what;
    }
}

}  // namespace
