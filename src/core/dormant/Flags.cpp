/*
 * Changes the player's flag count and saves it. Each change goes through addFlag, which clamps the
 * new count, hands it to setFlag, writes the result to the saved settings and then calls
 * scheduleLocalNotification. A finished video takes the same path with flagsPerVideo.
 */
#include "core/GameManager.h"

#include "core/LanguageManager.h"
#include "core/Saturate.h"
#include "core/SavedKeys.h"
#include "core/TimeManager.h"
#include "engine/services/Audio.h"

namespace quorvane {
namespace {

constexpr int mostFlags = 100;
constexpr int flagsPerVideo = 2;

struct Notification {
    const char* koreanTitle;
    const char* koreanMessage;
    const char* englishTitle;
    const char* englishMessage;
};

constexpr std::array<Notification, 5> flagsFullNotifications{{
    {"깃발이 모두 충전되었습니다!", "깃발이 모두 충전되었습니다! 또 한 판 하러 가볼까요?", "Flags are all charged!",
     "Let's rock!"},
    {"깃발 충전 완료!", "깃발 충전 완료!지금 공주를 구하러 떠나볼까요?", "All flags are ready!",
     "Time to save the princess."},
    {"깃발이 가득 찼어요!", "깃발이 가득 찼어요! 지금이 기회에요!", "Flags' full!", "Now! Go!Go!Go!"},
    {"깃발 풍년이로세!", "깃발 풍년이로세! 어디 그럼, 실컷 놀아볼까나?", "Flag is everywhere!",
     "Let pimo rock the world."},
    {"깃발이 가득 찼군요!", "깃발이 가득! 이제 맘껏 놀아보자구요!", "Full of flags!", "Shall we?"},
}};

} // namespace

// Holds the count with its sign flipped, so 5 flags are kept as -5. This changes memory only;
// addFlag does the saving.
void GameManager::setFlag(int count) {
    flags = -negatable(count);
}

void GameManager::addFlag(int count) {
    if (count == 0) {
        return;
    }
    // Must come before setFlag, while the count is still full. Spending from any other count
    // leaves the recorded time alone.
    if (count < 0 && getFlag() == maxFlag) {
        setIntegerForKey(saved::lastFlagSpentTime, negatable(TimeManager::getInstance().getCurrentTime()));
    }
    // The sum saturates before it is clamped, so a huge count cannot wrap round: 98 and 5 give
    // 100, 3 and -5 give 0.
    setFlag(std::clamp(saturatingSum(getFlag(), count), 0, mostFlags));
    setIntegerForKey(saved::flags, flags);
    flush();
    scheduleLocalNotification();
}

void GameManager::scheduleLocalNotification() {
    if (!getNotificationOn()) {
        return;
    }
    if (getFlag() < maxFlag) {
        // No host takes notifications, so the pick goes no further than the log.
        const Notification& picked = flagsFullNotifications[randomBelow(flagsFullNotifications.size())];
        logDebug("%s %s", koreanOrEnglish(picked.koreanTitle, picked.englishTitle),
                 koreanOrEnglish(picked.koreanMessage, picked.englishMessage));
    }
    logInfo("schedule");
}

void GameManager::showAdColonyVideo() {
    audio().pauseMusic();
}

void GameManager::showAdColonyVideoDone() {
    audio().resumeMusic();
    addFlag(flagsPerVideo);
}

} // namespace quorvane
