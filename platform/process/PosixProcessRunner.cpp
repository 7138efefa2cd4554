/*
 * Runs a program with its standard streams on /dev/null and polls for its end until a deadline.
 * The result tells only whether the program was started, and its exit status is not passed on.
 */
#include "process/PosixProcessRunner.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

bool TPosixProcessRunner::FlushPermitted()
{
    if (::geteuid() == 0)
        return true;
    // CAP_NET_ADMIN is capability 12 of the effective set.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matches only at the start of a line; a mask of 0000000000001000 has bit 12 set and gives
        // true.
        if (line.rfind("CapEff:", 0) == 0) {
            const unsigned long long caps = std::stoull(line.substr(7), nullptr, 16);
            return (caps >> 12) & 1ULL;
        }
    }
    return false;
}

bool TPosixProcessRunner::Run(const std::vector<std::string>& argv, int timeoutMs)
{
    if (argv.empty() || argv.front().empty() || argv.front()[0] != '/')
        return false;
    std::vector<char*> args;
    // The pointers lead into argv's own strings, so argv must stay unchanged until posix_spawn
    // returns.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // Any waitpid error but an interruption also ends the wait, as there is no child left to
        // wait for.
        if (r == pid || (r < 0 && errno != EINTR))
            return true;
        // The child is polled before the deadline is tested, so even a time-out of 0 looks once. A
        // killed child is still waited for, or it would stay behind as a zombie.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
