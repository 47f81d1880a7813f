#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Mailbox;

struct HttpRequest {
    std::string url;
    /// A label for the log.
    std::string tag;
};

struct HttpResponse {
    HttpRequest request;
    /// A reply arrived, whatever its status.
    bool succeeded = false;
    int status = 0;
    std::string body;
    std::string error;
};

/// Transfers on worker threads and answers on the main one. Destroying it abandons what is still under way.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using LocalServer = std::function<std::optional<std::string>(const HttpRequest&)>;

    explicit HttpClient(Mailbox& mailbox);
    ~HttpClient();

    void get(HttpRequest request, Callback callback);
    /// Lets the host answer requests itself, with a body. Those it passes over go to the network.
    void setLocalServer(LocalServer server) { localServer_ = std::move(server); }

private:
    struct Workers;

    Mailbox& mailbox_;
    std::unique_ptr<Workers> workers_;
    LocalServer localServer_;
};

} // namespace engine
