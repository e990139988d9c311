/*
 * Collects what scripted behaviours do into one shared journal and gives tests the means to boot,
 * step and query an engine. Recorder methods append to the journal through record(), and
 * framesOf() and journalLines() read it back. boot() builds an engine from the fixture registry
 * and collections and must come before run() or recorder(), which use it. SetUp() empties the
 * journal, but boot() does not, so lines from an earlier boot stay until a test clears them.
 */
#include "engine_fixture.hpp"

namespace enginetest {

std::vector<Entry>& journal() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<std::uint64_t> framesOf(std::string_view object, std::string_view what) {
    std::vector<std::uint64_t> frames;
    for (const Entry& e : journal())
        if (e.object == object && e.what == what) frames.push_back(e.frame);
    return frames;
}

std::vector<std::string> journalLines() {
    std::vector<std::string> lines;
    for (const Entry& e : journal()) lines.push_back(e.object + " " + e.what + " @" + std::to_string(e.frame));
    return lines;
}

const engine::Methods<Recorder>& Recorder::methods() {
    static const engine::Methods<Recorder> table{
        {"ping", &Recorder::ping},   {"pong", &Recorder::pong},
        {"probe", &Recorder::probe}, {"abortHalfway", &Recorder::abortHalfway},
        {"timed", &Recorder::timed}, {"timedAbort", &Recorder::timedAbort},
    };
    return table;
}

void Recorder::record(std::string what) {
    journal().push_back({engine().frame(), engine().now(), object().name(), std::move(what)});
}

void Recorder::start() {
    record("start");
    // tryFind() gives null for an absent peer, so start() carries on; find() would end the step
    // here.
    if (!peer_.empty() && engine().tryFind(peer_)) record("start sees " + peer_);
}

void Recorder::probe() {
    // The lookup comes first, so a peer that is not there leaves no "probe" entry.
    find(peer_);
    record("probe");
}

void Recorder::abortHalfway() {
    record("before");
    find("nobody");
    record("after");
}

engine::Routine Recorder::timed() {
    record("timed");
    // At the default tick of 0.25 s this wait lasts two frames and the next one four.
    co_await wait(0.5);
    record("timed+0.5");
    co_await wait(1);
    record("timed+1.5");
}

engine::Routine Recorder::timedAbort() {
    record("timedAbort");
    co_await wait(0.25);
    find("nobody");
    record("unreached");
}

const engine::Methods<Keeper>& Keeper::methods() {
    static const engine::Methods<Keeper> table;
    return table;
}

const engine::Methods<Director>& Director::methods() {
    static const engine::Methods<Director> table;
    return table;
}

const engine::Methods<Sponsor>& Sponsor::methods() {
    static const engine::Methods<Sponsor> table;
    return table;
}

engine::BehaviourRegistry fixtureRegistry() {
    engine::BehaviourRegistry registry;
    registry.add<Recorder>();
    registry.add<Keeper>();
    registry.add<Director>();
    registry.add<Sponsor>();
    return registry;
}

engine::SpriteCollections fixtureCollections() {
    engine::SpriteCollections collections;
    collections.add("cars", "red", "cars/red.svg");
    collections.add("cars", "blue", "cars/blue.svg");
    return collections;
}

void EngineTest::SetUp() { journal().clear(); }

engine::Engine& EngineTest::boot(int scene) {
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineConfig{TL_ENGINE_FIXTURES, fixtureRegistry(), fixtureCollections(), 1});
    // Attached before the scene boots, so that events of the boot itself can reach the trace. The
    // stream outlives the engine and keeps its text over a second boot.
    engine_->trace().setOutput(&trace_);
    engine_->boot(scene);
    return *engine_;
}

void EngineTest::run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine_->step(dt);
}

Recorder& EngineTest::recorder(std::string_view name) const {
    Recorder* r = object(name).behaviour<Recorder>();
    if (!r) throw std::logic_error("no recorder on " + std::string(name));
    return *r;
}

std::vector<nlohmann::json> EngineTest::traced(std::string_view kind) const {
    std::vector<nlohmann::json> events;
    // Reads a copy of the text, so trace_ is not consumed and can be queried again. Each line must
    // parse as JSON, or parse() throws.
    std::istringstream lines(trace_.str());
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line);
        if (event["ev"] == kind) events.push_back(std::move(event));
    }
    return events;
}

}  // namespace enginetest
