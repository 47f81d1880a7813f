#pragma once

#include "platform/GamesService.h"
#include "platform/Purchases.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>

namespace quorvane {

/// Banners and interstitials, by the name of their placement.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void init() = 0;
    virtual void show(const std::string& placement) = 0;
    virtual void hide(const std::string& placement) = 0;
};

/// The program that the game runs in.
class Activity {
public:
    virtual ~Activity() = default;

    /// A video watched to its end is reported with `reportVideoWatched`; any other is not reported.
    virtual void showRewardedVideo() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void showMessageBox(const std::string& text, const std::string& title) = 0;
    /// In seconds since 1970, as the player has set it.
    virtual std::time_t deviceTime() const = 0;
};

/// What differs between installations. All of it is empty by default.
struct HostSettings {
    /// The address up to the path, such as "http://localhost:8080".
    std::string timeService;
    /// By market number.
    std::map<int, std::string> storePages;
    std::string socialPage;
    std::string privacyPage;
    std::string billingClientId;
    std::string billingSecretKey;
    /// In place of the clock, for a run that can be repeated.
    std::optional<std::uint64_t> seed;
};

/// All that the game asks of its host.
struct Platform {
    Purchases& purchases;
    Ads& ads;
    GamesService& games;
    Activity& activity;
    HostSettings settings;
};

/// The host sets its platform before the app-init entry, and null when it goes away.
void setPlatform(Platform* platform);
bool hasPlatform();
Platform& platform();

/// The game's answer to a watched video; it always runs on the main thread.
void setVideoWatchedHandler(std::function<void()> handler);
/// From any thread.
void reportVideoWatched();

} // namespace quorvane
