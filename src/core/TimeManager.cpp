/*
 * Keeps the game's clock by asking a time service over HTTP and counting on from its answer with
 * the device's clock. getHttpTime sends the request, onHttpRequestCompleted judges the reply, and
 * either accept stores the time or retryLater plans another attempt through the scheduler. During
 * a new sync webTimeValid is false but the former webTime stays, so getCurrentTime goes on from
 * the last answer.
 */
#include "core/TimeManager.h"

#include "core/Prelude.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Http.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace quorvane {
namespace {

constexpr float firstRetrySeconds = 1;
constexpr float longestRetrySeconds = 60;
constexpr std::time_t secondsPerDay = 86400;
/// Of "2015-05-31T23:59:30".
constexpr std::size_t dateLength = 19;

std::time_t deviceTime() {
    return platform().activity.deviceTime();
}

/// With no address set it is a bare path, which only the host itself can answer.
HttpRequest timeRequest() {
    std::string address = platform().settings.timeService;
    // Trailing slashes go, since the path added below starts with one. For an empty or all-slash
    // address the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
    address.erase(address.find_last_not_of('/') + 1);
    if (!address.empty() && address.find("://") == std::string::npos) {
        address.insert(0, "http://");
    }
    const std::string rest = address.empty() ? "this device" : address.substr(address.find("://") + 3);
    const std::string authority = rest.substr(0, rest.find('/'));
    // Whatever stands before an '@' is a user name or password and must not reach the log through
    // the tag. Without an '@' the sum is 0 again and the authority stays whole.
    const std::string host = authority.substr(authority.rfind('@') + 1);
    return {.url = address + "/utc/now.json", .tag = "Http time from " + host};
}

std::optional<std::time_t> timeInReply(const std::string& body) {
    // The false turns exceptions off: a malformed body gives a discarded value, in which find
    // reaches end() as it does in anything but an object.
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    const auto member = reply.find("dateString");
    if (member == reply.end() || !member->is_string()) {
        return std::nullopt;
    }
    const auto date = member->get<std::string>();
    // Ensures that every position read below lies inside the text; substr would throw for a start
    // beyond its end.
    if (date.size() < dateLength) {
        return std::nullopt;
    }
    const auto field = [&](std::size_t at, std::size_t digits) { return std::atoi(date.substr(at, digits).c_str()); };
    std::tm utc{};
    // std::tm counts years from 1900 and months from 0, so 2015-05 becomes 115 and 4.
    utc.tm_year = field(0, 4) - 1900;
    utc.tm_mon = field(5, 2) - 1;
    utc.tm_mday = field(8, 2);
    utc.tm_hour = field(11, 2);
    utc.tm_min = field(14, 2);
    utc.tm_sec = field(17, 2);
    // timegm reads the fields as UTC, where mktime would take them as local time. Anything after
    // the seconds is ignored.
    return timegm(&utc);
}

std::tm localDate(std::time_t time) {
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

} // namespace

std::unique_ptr<TimeManager> TimeManager::m_mySingleton;

TimeManager& TimeManager::getInstance() {
    if (!m_mySingleton) {
        m_mySingleton = std::make_unique<TimeManager>();
    }
    return *m_mySingleton;
}

void TimeManager::getHttpTime() {
    requestPending = true;
    webTimeValid = false;
    // The callback holds a Handle and tests it, because the reply may come after this object is
    // gone.
    runtime().http().get(timeRequest(), [self = Handle(this)](const HttpResponse& response) {
        if (self) {
            self->onHttpRequestCompleted(&response);
        }
    });
}

void TimeManager::onHttpRequestCompleted(const HttpResponse* response) {
    logInfo("complete request http");
    requestPending = false;
    // A null response counts as a failure like any other.
    if (!response) {
        retryLater();
        return;
    }
    if (!response->request.tag.empty()) {
        logInfo("%s completed", response->request.tag.c_str());
    }
    logInfo("** response code: %d", response->status);
    if (!response->succeeded) {
        logWarning("response failed");
        logWarning("** error buffer: %s", response->error.c_str());
        retryLater();
        return;
    }
    logInfo("** test %s", response->body.c_str());
    if (const auto time = timeInReply(response->body)) {
        accept(*time);
    } else {
        retryLater();
        logWarning("** http time json parsing error");
    }
}

void TimeManager::accept(std::time_t time) {
    webTime = time;
    logInfo("** web time: %ld", webTime);
    todayDate = localDate(webTime);
    yesterdayDate = localDate(webTime - secondsPerDay);
    // Taken together with webTime, as getCurrentTime measures the time passed from this pair.
    deviceTimeAtSync = deviceTime();
    webTimeValid = true;
    retrySeconds = 0;
}

/// However many requests fail, only one retry waits, so failures never multiply.
void TimeManager::retryLater() {
    if (retryWaiting) {
        return;
    }
    retryWaiting = true;
    // Doubles the last wait within the limits: 1, 2, 4, 8, 16, 32, then 60 seconds. The lower
    // limit lifts the 0 left by a success to 1.
    retrySeconds = std::clamp(2 * retrySeconds, firstRetrySeconds, longestRetrySeconds);
    runtime().scheduler().callLater(retrySeconds, [self = Handle(this)] {
        if (self) {
            self->retry();
        }
    });
}

void TimeManager::retry() {
    // Cleared before the request, or its failure would find a retry still waiting and plan none.
    retryWaiting = false;
    if (!webTimeValid) {
        getHttpTime();
    }
}

std::time_t TimeManager::getCurrentTime() const {
    // With webTime 1000 taken at device time 900, a device time of 930 gives 1030.
    return webTime == neverSynced ? deviceTime() : webTime + (deviceTime() - deviceTimeAtSync);
}

} // namespace quorvane
