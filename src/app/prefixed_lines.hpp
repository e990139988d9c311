#pragma once
// An output stream whose every line goes on to another stream behind a prefix, so that lines of
// one kind (the trace, on standard output or a browser's console) can be told from the rest.

#include <ostream>
#include <streambuf>
#include <string>

namespace app {

class PrefixedLines : public std::ostream {
public:
    PrefixedLines(std::ostream& to, std::string prefix);

private:
    class Buffer : public std::streambuf {
    public:
        Buffer(std::ostream& to, std::string prefix) : to_(to), prefix_(std::move(prefix)) {}

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        std::ostream& to_;
        std::string prefix_;
        bool lineStart_ = true;
    };
    Buffer buffer_;
};

}  // namespace app
