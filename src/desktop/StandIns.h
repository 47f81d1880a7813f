#pragma once

#include "platform/Platform.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

/// What a phone's services would do, for a desktop that has none: a test store that takes no money, a video that
/// reports itself watched, ads that only log, a games service that stays signed out, and the system clock as the time
/// service when no address is set. They are the platform for as long as this lives. Make the runtime first.
class StandIns {
public:
    enum class Answer { Ok, Fail, Cancel };

    /// How long an answer takes unless it is held.
    static constexpr int answerFrames = 30;

    /// What the game has asked for, oldest first.
    struct Requests {
        /// "show home", "hide home", "show gameover".
        std::vector<std::string> ads;
        /// "unlock ID", "increment ID 1", "show".
        std::vector<std::string> achievements;
        std::vector<std::string> purchases;
        std::vector<std::string> urls;
        /// "TITLE: TEXT".
        std::vector<std::string> messageBoxes;
        int videos = 0;
    };

    explicit StandIns(HostSettings settings = {});
    ~StandIns();

    /// Once a frame.
    void update();

    /// Keeps back the answers to purchases and videos, for `answer` to give.
    void hold(bool held = true) { held_ = held; }
    /// Answers the oldest purchase or video; false when none waits.
    bool answer(Answer answer);
    /// Gives the last answer once more, as a real service may; false when there was none.
    bool answerAgain();
    void setSignedIn(bool signedIn) { signedIn_ = signedIn; }
    /// Stops the device's clock at that time.
    void setDeviceTime(std::time_t time) { deviceTime_ = time; }
    const Requests& requests() const { return requests_; }

    /// The desktop's own ways to do these. Without one, the request is only recorded.
    std::function<void(const std::string& url)> openUrl;
    std::function<void(const std::string& text, const std::string& title)> showMessageBox;

private:
    class TestStore;
    class LoggedAds;
    class OfflineGames;
    class DesktopActivity;
    struct Services;

    struct Question {
        std::function<void(Answer)> reply;
        int framesLeft = answerFrames;
    };

    void serveTimeLocally();

    std::deque<Question> questions_;
    std::function<void()> lastAnswer_;
    Requests requests_;
    bool held_ = false;
    bool signedIn_ = false;
    std::optional<std::time_t> deviceTime_;
    std::unique_ptr<Services> services_;
};

} // namespace quorvane
