/*
 * Checks that Event calls its handlers in the order they were connected, and that the id returned
 * by connect removes exactly that handler.
 */
#include "ads/sdk/event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ads::sdk::ConnectionId;
using ads::sdk::Event;

TEST(SdkEvent, CallsEachConnectedHandlerOnEachOccurrence) {
    Event<std::string> event;
    std::vector<std::string> calls;
    const ConnectionId first = event.connect([&](const std::string& m) { calls.push_back("first " + m); });
    event.connect([&](const std::string& m) { calls.push_back("second " + m); });
    event.emit("a");
    event.disconnect(first);
    event.emit("b");
    EXPECT_EQ(calls, (std::vector<std::string>{"first a", "second a", "second b"}));
}

TEST(SdkEvent, HandlersMayConnectAndDisconnectWhileBeingCalled) {
    Event<> event;
    std::vector<std::string> calls;
    ConnectionId once = 0;
    // Both ids are captured by reference, since they get their values only after the lambda that
    // uses them is built.
    ConnectionId later = 0;
    once = event.connect([&] {
        calls.push_back("once");
        event.disconnect(once);
        event.disconnect(later);
        // A handler added during an emit waits for the next one, so the first emit logs "once" and
        // the second "added".
        event.connect([&] { calls.push_back("added"); });
    });
    later = event.connect([&] { calls.push_back("later"); });
    event.emit();
    event.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "added"}));
}
