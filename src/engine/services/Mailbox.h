#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Hands calls from any thread to the one that made it, which runs them at the start of its next frame.
class Mailbox {
public:
    void post(std::function<void()> call);
    void deliver();
    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

} // namespace engine
