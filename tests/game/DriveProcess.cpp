/*
 * Runs quorvane-drive as a child process and talks to it over a socket pair that serves as its
 * input and output. The constructor starts it, commands go out as single lines, and the destructor
 * kills and reaps it. Only run() reads replies, so after send() the next run() would get the
 * earlier command's reply.
 */
#include "game/DriveProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <filesystem>

namespace quorvane {

DriveProcess::DriveProcess(const std::string& dataFolder) {
    std::array<int, 2> ends{};
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    channel = ends[0];

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // The program is expected in the same folder as the running test.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quorvane-drive");
    std::string language = "--language=en";
    std::string folder = "--data-dir=" + dataFolder;
    const std::array<char*, 4> arguments{program.data(), language.data(), folder.data(), nullptr};
    const int error = posix_spawn(&process, program.c_str(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // If the parent kept this end open, a read after the child's death would wait forever instead
    // of ending.
    close(ends[1]);
    if (error != 0) {
        throw std::runtime_error("cannot start " + program);
    }
}

DriveProcess::~DriveProcess() {
    int status = 0;
    // A child that has already ended keeps its own status until waitpid, so the check below can
    // tell it from one killed here.
    kill(process, SIGKILL);
    waitpid(process, &status, 0);
    close(channel);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it had ended by itself";
}

void DriveProcess::send(const std::string& command) {
    const std::string line = command + '\n';
    ::send(channel, line.data(), line.size(), MSG_NOSIGNAL);
}

void DriveProcess::run(const std::string& command) {
    send(command);
    std::string reply;
    for (char next = 0; read(channel, &next, 1) == 1 && next != '\n';) {
        reply += next;
    }
    EXPECT_EQ(reply, "{}") << command;
}

} // namespace quorvane
