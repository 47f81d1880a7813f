#pragma once

#include "engine/base/Handle.h"

#include <ctime>
#include <memory>

namespace engine {
struct HttpResponse;
}

namespace quorvane {

/// A clock that the player cannot set: the time service's last answer plus the seconds that have passed since.
class TimeManager final : public engine::Watchable {
public:
    static TimeManager& getInstance();

    /// Starts a sync and returns at once. A request that fails is repeated, ever more slowly, until one succeeds.
    void getHttpTime();
    void onHttpRequestCompleted(const engine::HttpResponse* response);
    /// In seconds since 1970. The device's own time until the first sync.
    std::time_t getCurrentTime() const;

    // The local date of the last sync, as std::tm counts: months from 0 and years from 1900.

    int getDay() const { return todayDate.tm_mday; }
    int getMonth() const { return todayDate.tm_mon; }
    int getYear() const { return todayDate.tm_year; }
    int getYesterdayDay() const { return yesterdayDate.tm_mday; }
    int getYesterdayMonth() const { return yesterdayDate.tm_mon; }
    int getYesterdayYear() const { return yesterdayDate.tm_year; }

    void onLoadGameUserInfoComplete();
    void onLoadGameUserInfoErrorComplete(const char* /*code*/, const char* /*message*/) {}

    static constexpr std::time_t neverSynced = -1;
    std::time_t webTime = neverSynced;
    /// False from the start of a sync until its answer.
    bool webTimeValid = false;
    bool requestPending = false;

private:
    friend class GameApp;

    void accept(std::time_t time);
    void retryLater();
    void retry();

    static std::unique_ptr<TimeManager> m_mySingleton;

    std::tm todayDate{};
    std::tm yesterdayDate{};
    std::time_t deviceTimeAtSync = 0;
    /// The last wait; 0 after a success.
    float retrySeconds = 0;
    bool retryWaiting = false;
};

} // namespace quorvane
