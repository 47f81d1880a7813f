#pragma once

#include <string>

#include <sys/types.h>

namespace quorvane {

/// `quorvane-drive` in a process of its own, which ends by SIGKILL when this goes.
class DriveProcess {
public:
    explicit DriveProcess(const std::string& dataFolder);
    DriveProcess(const DriveProcess&) = delete;
    ~DriveProcess();

    /// Returns at once.
    void send(const std::string& command);
    /// Waits for the reply, and fails the test unless the command succeeded.
    void run(const std::string& command);

private:
    pid_t process = 0;
    int channel = -1;
};

} // namespace quorvane
