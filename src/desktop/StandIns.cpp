/*
 * Provides the store, ads, games service and phone activity that the game expects, all on the
 * desktop. Requests are recorded in requests_, and those that need a reply queue a question. Each
 * frame, update sends the product list if wanted and answers questions whose time is up with Ok,
 * unless they are held; answer lets a caller choose the outcome instead. The runtime must exist
 * before StandIns is constructed, since its HTTP service gets the local clock there.
 */
#include "desktop/StandIns.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/services/Http.h"

#include <array>
#include <utility>

namespace quorvane {
namespace {

using engine::logInfo;

// The names offered to the game by sendListIfWanted, each as a free test product.
constexpr std::array storeCatalogue{
    "quorv_1_free",      "quorv_5_free",       "quorv_10_free",   "quorv_30_free",        "quorv_50_free",
    "quorv_start_small", "quorv_start_middle", "quorv_start_big", "quorv_one_time_offer",
};

/// The game shows no price whose value is 0.
Product testProduct(const std::string& name) {
    return {.name = name, .id = "test." + name, .price = "FREE", .priceValue = 1};
}

// Time 0 gives {"dateString": "1970-01-01T00:00:00Z"}. With a four-digit year the text has 38
// characters, well within the buffer.
std::string timeReply(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    std::array<char, 64> reply{};
    std::strftime(reply.data(), reply.size(), R"({"dateString": "%Y-%m-%dT%H:%M:%SZ"})", &utc);
    return reply.data();
}

} // namespace

class StandIns::TestStore : public Purchases {
public:
    explicit TestStore(StandIns& host) : host_(host) {}

    // Only notes the wish. The listener hears of it from the next update, after init has returned.
    void init() override { listWanted_ = true; }

    void purchase(const std::string& productName) override {
        logInfo("test store: selling %s; no money is taken", productName.c_str());
        host_.requests_.purchases.push_back(productName);
        // Counted after the push, so the first purchase gets receipt "1".
        const std::string receipt = std::to_string(host_.requests_.purchases.size());
        // The reply runs frames later, so it holds its own copies of the product and the receipt.
        host_.questions_.push_back({[this, product = testProduct(productName), receipt](Answer answer) {
            switch (answer) {
            case Answer::Ok: reportPayment(product, receipt); break;
            case Answer::Fail: tell(&PurchaseListener::onFailure, product, "the test store refused"); break;
            case Answer::Cancel: tell(&PurchaseListener::onCanceled, product); break;
            }
        }});
    }

    void sendListIfWanted() {
        // The wish is cleared before the listener is told, so an init called from within a
        // callback asks for a new list instead of being lost.
        if (!std::exchange(listWanted_, false)) {
            return;
        }
        tell(&PurchaseListener::onInitialized, true);
        std::vector<Product> products;
        for (const char* name : storeCatalogue) {
            products.push_back(testProduct(name));
        }
        tell(&PurchaseListener::onProductRequestSuccess, products);
    }

private:
    StandIns& host_;
    bool listWanted_ = false;
};

class StandIns::LoggedAds : public Ads {
public:
    explicit LoggedAds(StandIns& host) : host_(host) {}

    void init() override { logInfo("ads: no network is connected"); }
    void show(const std::string& placement) override { note("show " + placement); }
    void hide(const std::string& placement) override { note("hide " + placement); }

private:
    void note(const std::string& request) {
        logInfo("ads: %s", request.c_str());
        host_.requests_.ads.push_back(request);
    }

    StandIns& host_;
};

// Connected and signed in are one and the same flag of the host, and signIn does not change it.
class StandIns::OfflineGames : public GamesService {
public:
    explicit OfflineGames(StandIns& host) : host_(host) {}

    void init() override { logInfo("games service: none is connected"); }
    void signIn() override { logInfo("games service: there is nowhere to sign in"); }
    bool isConnected() const override { return host_.signedIn_; }
    bool isSignedIn() const override { return host_.signedIn_; }

    void showAchievements() override { note("show"); }
    void unlockAchievement(const std::string& id) override { note("unlock " + id); }
    void incrementAchievement(const std::string& id, int steps) override {
        note("increment " + id + " " + std::to_string(steps));
    }

private:
    void note(const std::string& request) { host_.requests_.achievements.push_back(request); }

    StandIns& host_;
};

class StandIns::DesktopActivity : public Activity {
public:
    explicit DesktopActivity(StandIns& host) : host_(host) {}

    void showRewardedVideo() override {
        logInfo("ads: a video would play now");
        ++host_.requests_.videos;
        // Only Ok reports the video as watched; a failed or cancelled one ends without a word to
        // the game.
        host_.questions_.push_back({[](Answer answer) {
            if (answer == Answer::Ok) {
                reportVideoWatched();
            }
        }});
    }

    void openUrl(const std::string& url) override {
        // The request is recorded even if no handler is set to open the page.
        host_.requests_.urls.push_back(url);
        if (host_.openUrl) {
            host_.openUrl(url);
        }
    }

    void showMessageBox(const std::string& text, const std::string& title) override {
        host_.requests_.messageBoxes.push_back(title + ": " + text);
        if (host_.showMessageBox) {
            host_.showMessageBox(text, title);
        }
    }

    // A time set on the host replaces the system clock, also for the local web clock, which asks
    // this method.
    std::time_t deviceTime() const override { return host_.deviceTime_.value_or(std::time(nullptr)); }

private:
    StandIns& host_;
};

// Members are built in the order of declaration, so platform must stay last: it is put together
// from the four services above it.
struct StandIns::Services {
    Services(StandIns& host, HostSettings settings)
        : store(host), ads(host), games(host),
          activity(host), platform{store, ads, games, activity, std::move(settings)} {}

    TestStore store;
    LoggedAds ads;
    OfflineGames games;
    DesktopActivity activity;
    Platform platform;
};

// The services get a reference to an object still under construction, so their constructors may
// store it but not use it.
StandIns::StandIns(HostSettings settings) : services_(std::make_unique<Services>(*this, std::move(settings))) {
    setPlatform(&services_->platform);
    serveTimeLocally();
}

StandIns::~StandIns() {
    // The platform is destroyed with services_ right after this, so the global pointer must not
    // keep it.
    setPlatform(nullptr);
}

/// A request with no address before its path is meant for the host.
void StandIns::serveTimeLocally() {
    engine::runtime().http().setLocalServer([](const engine::HttpRequest& request) -> std::optional<std::string> {
        // "/time" is answered here, while a URL that starts with a scheme is left to the HTTP
        // service.
        if (!request.url.starts_with('/')) {
            return std::nullopt;
        }
        return timeReply(platform().activity.deviceTime());
    });
}

// Holding stops the countdown of the questions but not the product list.
void StandIns::update() {
    services_->store.sendListIfWanted();
    if (held_) {
        return;
    }
    for (Question& question : questions_) {
        --question.framesLeft;
    }
    // Questions are answered strictly in order: one whose time is up still waits behind an older
    // one that has frames left.
    while (!questions_.empty() && questions_.front().framesLeft <= 0) {
        answer(Answer::Ok);
    }
}

bool StandIns::answer(Answer answer) {
    if (questions_.empty()) {
        return false;
    }
    // The reply is moved out and its question removed before it runs, so a reply that leads to a
    // new question finds the queue in order. Keeping it in lastAnswer_ lets answerAgain repeat it.
    lastAnswer_ = [reply = std::move(questions_.front().reply), answer] { reply(answer); };
    questions_.pop_front();
    return answerAgain();
}

// Runs the last reply once more with the same answer; after a purchase the game gets the same
// product and receipt twice. Returns false if nothing has been answered yet.
bool StandIns::answerAgain() {
    if (!lastAnswer_) {
        return false;
    }
    lastAnswer_();
    return true;
}

} // namespace quorvane
