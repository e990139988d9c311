// The tween store: records kept by object and then by request, each with its own motion and
// clock through every insert, erase and compaction.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween_store.hpp"

namespace enginetest {
namespace {

using engine::Tween;
using engine::TweenMotion;
using engine::TweenStore;

// A tween of `object` whose motion and clock both tell its serial: 1 s of pass and 10 s of clock
// per serial.
void add(TweenStore& store, std::uint32_t object, std::uint64_t serial, std::string completion = "") {
    Tween record;
    record.objectId = object;
    record.serial = serial;
    record.request.completion = std::move(completion);
    TweenMotion motion;
    motion.passLength = static_cast<double>(serial);
    store.insert(std::move(record), motion);
    store.clock(store.find(object, serial)) = 10.0 * static_cast<double>(serial);
}

// Each reported tween of `object`, as serials, checking that its motion and clock are its own.
std::vector<std::uint64_t> serialsOf(const TweenStore& store, std::uint32_t object) {
    std::vector<std::uint64_t> serials;
    for (const Tween& t : store.report(object)) {
        EXPECT_EQ(t.passLength, static_cast<double>(t.serial)) << "motion of " << t.serial;
        EXPECT_EQ(t.clock, 10.0 * static_cast<double>(t.serial)) << "clock of " << t.serial;
        serials.push_back(t.serial);
    }
    return serials;
}

using Serials = std::vector<std::uint64_t>;

TEST(TweenStoreTest, KeepsEachObjectsTweensTogetherInRequestOrder) {
    TweenStore store;
    add(store, 3, 1);
    add(store, 1, 2);
    add(store, 3, 3);
    add(store, 2, 4);
    add(store, 1, 5);
    EXPECT_EQ(serialsOf(store, 1), (Serials{2, 5}));
    EXPECT_EQ(serialsOf(store, 2), (Serials{4}));
    EXPECT_EQ(serialsOf(store, 3), (Serials{1, 3}));
    EXPECT_EQ(store.range(1), (std::pair<std::size_t, std::size_t>{0, 2}));

    EXPECT_EQ(store.erase(store.find(1, 2)).serial, 2u);
    store.eraseObject(2);
    EXPECT_EQ(store.find(2, 4), store.size());
    EXPECT_EQ(serialsOf(store, 1), (Serials{5}));
    EXPECT_EQ(serialsOf(store, 3), (Serials{1, 3}));
}

TEST(TweenStoreTest, CompactionTakesOutTheDroppedAndTheEndedWithNothingToCall) {
    TweenStore store;
    add(store, 1, 1);
    add(store, 1, 2, "ping");
    add(store, 1, 3);
    add(store, 2, 4);
    add(store, 2, 5);
    store.motion(store.find(1, 1)).state = TweenMotion::kStarted | TweenMotion::kFinished;  // nothing to call
    store.motion(store.find(1, 2)).state = TweenMotion::kStarted | TweenMotion::kFinished;  // its call is due
    store.motion(store.find(2, 4)).state = TweenMotion::kDropped;
    store.markSweep();
    store.compact();
    EXPECT_EQ(serialsOf(store, 1), (Serials{2, 3}));
    EXPECT_EQ(serialsOf(store, 2), (Serials{5}));
    EXPECT_EQ(store.size(), 3u);
}

}  // namespace
}  // namespace enginetest
