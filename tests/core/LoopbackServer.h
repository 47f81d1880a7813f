/*
 * Answers HTTP requests one at a time, on the thread of the test that calls it. The constructor
 * binds and listens, so clients can connect at once and wait in the queue. Each call to serve() or
 * hangUp() then accepts one connection, reads from it, replies and closes it.
 */
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>

namespace quorvane {

/// An HTTP server that does nothing until the test serves a request itself.
class LoopbackServer {
public:
    LoopbackServer() {
        // Port 0 lets the system pick a free port, which getsockname() reads back below.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        const timeval patience{20, 0};
        // Ends the wait in accept() after 20 seconds, so a request that never comes cannot hang
        // the test.
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(socket_, 8);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { close(socket_); }

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

    /// Both wait for a request and return its first line.
    std::string serve(const std::string& body) {
        return reply("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }
    // With nothing sent, the client sees the connection close without a response.
    std::string hangUp() { return reply(""); }

private:
    std::string reply(const std::string& bytes) const {
        const int connection = accept(socket_, nullptr, nullptr);
        // Zero-filled and read one byte short, so the text is always terminated.
        std::array<char, 4096> request{};
        recv(connection, request.data(), request.size() - 1, 0);
        // The flag keeps a client that has already gone from ending the process with SIGPIPE.
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        close(connection);
        const std::string text = request.data();
        return text.substr(0, text.find('\r'));
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

} // namespace quorvane
