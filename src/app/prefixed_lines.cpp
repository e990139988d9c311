/*
 * Holds no characters back: each one reaches overflow, which writes the prefix only when a line's
 * first character arrives.
 */
#include "app/prefixed_lines.hpp"

namespace app {

PrefixedLines::PrefixedLines(std::ostream& to, std::string prefix)
    : std::ostream(nullptr), buffer_(to, std::move(prefix)) {
    // buffer_ is constructed after the stream base, so it can be attached only here.
    rdbuf(&buffer_);
}

PrefixedLines::Buffer::int_type PrefixedLines::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (lineStart_) to_ << prefix_;
    const char ch = traits_type::to_char_type(c);
    to_.put(ch);
    lineStart_ = ch == '\n';
    return to_ ? c : traits_type::eof();
}

int PrefixedLines::Buffer::sync() { return to_.flush() ? 0 : -1; }

}  // namespace app
