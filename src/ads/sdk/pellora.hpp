#pragma once
// The Pellora ads SDK as the game uses it: a listener, readiness per placement and showing one.
// A show reports its end only through the listener's finish notification.

#include <string_view>

namespace ads::sdk {

enum class ShowResult { Failed, Skipped, Finished };

class PelloraListener {
public:
    virtual ~PelloraListener() = default;
    virtual void onPelloraReady(std::string_view placementId) = 0;
    virtual void onPelloraError(std::string_view message) = 0;
    virtual void onPelloraStart(std::string_view placementId) = 0;
    virtual void onPelloraFinish(std::string_view placementId, ShowResult result) = 0;
};

class PelloraAds {
public:
    virtual ~PelloraAds() = default;
    virtual void addListener(PelloraListener& listener) = 0;
    // Waits for a notification to this listener running on another thread; none comes after.
    virtual void removeListener(PelloraListener& listener) = 0;
    virtual void initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool isReady() = 0;  // the default placement
    virtual bool isReady(std::string_view placementId) = 0;
    virtual void show() = 0;  // the default placement
    virtual void show(std::string_view placementId) = 0;
};

}  // namespace ads::sdk
