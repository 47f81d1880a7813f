/*
 * Defines the achievements service and the reports it sends back. A client starts the service with
 * init, then signIn, and registers a listener for the reports. Achievement calls should wait until
 * the service is both connected and signed in.
 */
#pragma once

#include "platform/Listener.h"

#include <string>

namespace quorvane {

class GamesServiceListener {
public:
    virtual ~GamesServiceListener() = default;

    // Every report is pure virtual, so a listener must define them all, even those it ignores.
    virtual void onConnectionStatusChanged(int status) = 0;
    virtual void onScoreSubmitted() = 0;
    virtual void onIncrementalAchievementUnlocked(const std::string& name) = 0;
    virtual void onIncrementalAchievementStep(const std::string& name, int step) = 0;
    virtual void onAchievementUnlocked(const std::string& name) = 0;
};

/// The platform's own record of the player's achievements.
class GamesService : public ListenedTo<GamesServiceListener> {
public:
    virtual ~GamesService() = default;

    virtual void init() = 0;
    virtual void signIn() = 0;
    virtual bool isConnected() const = 0;
    virtual bool isSignedIn() const = 0;
    /// Ask this before any of the calls below.
    bool isReady() const { return isConnected() && isSignedIn(); }

    virtual void showAchievements() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void incrementAchievement(const std::string& id, int steps) = 0;
};

} // namespace quorvane
