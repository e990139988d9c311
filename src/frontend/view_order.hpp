#pragma once
// Orders the keys of a cache map, (std::string, ...), and lookups by a view of the text,
// (std::string_view, ...), alike, so a steady frame finds a key without copying its text.
// std::less<> would leave this to libstdc++'s mixed tuple comparison, which clang rejects.

#include <tuple>

namespace frontend {

template <class Lookup>
struct ViewOrder {
    using is_transparent = void;

    template <class Tuple>
    static Lookup view(const Tuple& key) {
        return std::apply([](const auto&... fields) { return Lookup{fields...}; }, key);
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return view(a) < view(b);
    }
};

}  // namespace frontend
