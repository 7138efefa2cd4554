// The serial peer executable serves a printer on a pseudo-terminal whose path
// it prints, and stops cleanly on SIGTERM.
#include "serial/Comm.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace SerialPeerToolTest {

// The spawned peer; stopped with SIGTERM however the test ends.
struct TChild {
    pid_t pid = 0;
    int Stop()
    {
        int status = -1;
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
            pid = 0;
        }
        return status;
    }
    ~TChild() { Stop(); }
};

TEST(SerialPeerTool, ServesTheFramedProtocolOnThePrintedPath)
{
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string exe = std::string(WYK_BIN_DIR) + "/wyk-serial-peer";
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("printer"), nullptr};
    TChild child;
    ASSERT_EQ(::posix_spawn(&child.pid, exe.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    // The path line comes when the peer serves; the time-out only bounds the wait.
    std::string path;
    char c = 0;
    bool whole = false;
    pollfd p{out[0], POLLIN, 0};
    while (::poll(&p, 1, 30000) > 0 && ::read(out[0], &c, 1) == 1) {
        if (c == '\n') {
            whole = true;
            break;
        }
        path += c;
    }
    ::close(out[0]);
    ASSERT_TRUE(whole) << path;
    ASSERT_FALSE(path.empty());

    Comm comm(path);
    comm.SelectPort(path);
    comm.TimeoutMs = 5000;
    ASSERT_TRUE(comm.Open());
    const uint8_t command[2] = {'H', 'E'};
    ASSERT_EQ(comm.Write(command, 2), 1);
    uint8_t reply = 0;
    EXPECT_EQ(comm.Read(&reply, 1), 1);
    EXPECT_EQ(reply, 0xAA);
    comm.Close();

    const int status = child.Stop();
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace SerialPeerToolTest
