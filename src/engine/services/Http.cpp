/*
 * Fetches URLs with libcurl, one `std::async` task for each request, and hands the responses to
 * the mailbox. `get` asks the local server first and starts a transfer if that gives no body; both
 * ways end in the same `answer`, so the callback runs when the mailbox delivers and not inside
 * `get`. A shared stop source lets the destructor cut short the transfers still running. They post
 * their failed responses while it waits, so the mailbox must outlive the client.
 */
#include "engine/services/Http.h"

#include "engine/services/Mailbox.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <future>
#include <list>
#include <stop_token>

namespace engine {
namespace {

// These are `long` because `curl_easy_setopt` is variadic and reads that type for its numbers. The
// 5 seconds to connect count towards the 10 for the whole transfer.
constexpr long connectTimeoutSeconds = 5;
constexpr long transferTimeoutSeconds = 10;
constexpr int pollMilliseconds = 1000;
constexpr std::size_t largestBody = 1 << 20;
constexpr int statusOk = 200;

std::size_t append(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(data, size);
    // Returning less than `size` makes curl end the transfer with a write error. A body of exactly
    // 1048576 bytes still passes; one more byte fails.
    return body.size() <= largestBody ? size : 0;
}

// Runs one transfer to its end or until `stop` is requested. The multi interface is used for a
// single handle because its poll can be woken from another thread.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi` so that it is destroyed first; the callback then cannot wake a handle
    // that is gone.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // No message means that the loop ended before the transfer did. The result is copied now
    // because removing the handle invalidates the message.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop) {
    HttpResponse response{request, false, 0, {}, {}};
    std::array<char, CURL_ERROR_SIZE> error{};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(transfer.get(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this, curl may use signals for its timeouts, which does not work with several
    // threads.
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    // Do not wait for a name look-up that is abandoned.
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, transferTimeoutSeconds);
    curl_easy_setopt(transfer.get(), CURLOPT_ERRORBUFFER, error.data());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = perform(transfer.get(), stop);
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A 404 counts as success, since curl reports CURLE_OK for it. Without a reply the status
    // stays 0.
    response.succeeded = result == CURLE_OK;
    if (!response.succeeded) {
        response.error = error[0] != '\0' ? error.data() : curl_easy_strerror(result);
    }
    return response;
}

} // namespace

struct HttpClient::Workers {
    Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Workers() {
        // The order matters: ask the transfers to stop, wait for them, as the future of a
        // `std::async` task does when destroyed, and then clean up curl, which they were using.
        stop.request_stop();
        transfers.clear();
        curl_global_cleanup();
    }

    std::stop_source stop;
    std::list<std::future<void>> transfers;
};

HttpClient::HttpClient(Mailbox& mailbox) : mailbox_(mailbox) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(HttpRequest request, Callback callback) {
    const auto answer = [&mailbox = mailbox_, callback = std::move(callback)](HttpResponse response) {
        mailbox.post([callback, response = std::move(response)] { callback(response); });
    };
    if (auto body = localServer_ ? localServer_(request) : std::nullopt) {
        answer({std::move(request), true, statusOk, std::move(*body), {}});
        return;
    }
    // Made at the first request that needs the network, so curl is set up before a worker uses it,
    // and not at all if the local server answers everything.
    if (!workers_) {
        workers_ = std::make_unique<Workers>();
    }
    // Drops the finished transfers without waiting for the others; otherwise the list would grow
    // with each request.
    workers_->transfers.remove_if(
        [](const auto& transfer) { return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    workers_->transfers.push_back(
        std::async(std::launch::async, [answer, request = std::move(request), stop = workers_->stop.get_token()] {
            answer(fetch(request, stop));
        }));
}

} // namespace engine
