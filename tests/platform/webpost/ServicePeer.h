// The test service server (tools/service-peer) as a child process, and the
// HTTP library's test hooks that point it at the server.
#pragma once

#include "report/HttpSystem.h"
#include "webpost/webpost.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

inline const std::filesystem::path BinDir = WYK_BIN_DIR;
// The variant of libwebpost.so that honours the test hooks below; the library
// built beside the program does not.
inline const char* const TestWebPostLibraryName = "libwebpost_test.so";
inline const char* const Login = "fe-0815";
inline const char* const Password = "pw Zq8#x&=";
inline const uint32_t PcId = 0x0A1B2C3D;

struct TFixedSystem final : THttpSystem {
    bool SystemProxyApplies() override { return true; }
    bool ReadProxySetting(TProxySetting& out) override
    {
        out = {};
        return true;
    }
    uint32_t PcIdentifier() override { return PcId; }
};

// The server as a child process: started with its answers, ready once it has
// printed its port and CA file, ended by closing its standard input.
class TServicePeer {
public:
    // file: the one package the uploads must send; files: instead, a folder
    // whose files the uploads may send.
    // pcId: the PC identifier the uploads must carry. certHost: the host name
    // the server's certificate is made out to.
    TServicePeer(const std::filesystem::path& dir, const std::filesystem::path& file, const std::string& answers,
                 const std::filesystem::path& files = {}, uint32_t pcId = PcId,
                 const std::string& certHost = "localhost")
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        const std::string script = std::string(WYK_SOURCE_DIR) + "/tools/service-peer/service_peer.py";
        std::vector<std::string> args = {"python3", script, "--dir=" + dir.string(),
                                         std::string("--login=") + Login, std::string("--password=") + Password,
                                         "--pcid=" + PcIdentifierText(pcId), "--file=" + file.string(),
                                         "--answers=" + answers, "--files=" + files.string(),
                                         "--cert-host=" + certHost};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
        ReadReadyLine();
    }

    ~TServicePeer()
    {
        if (input_ >= 0)
            close(input_);
        if (output_ >= 0)
            close(output_);
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }

    bool Ready() const { return port_ > 0; }
    int Port() const { return port_; }
    const std::string& CaFile() const { return caFile_; }

private:
    void ReadReadyLine()
    {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        char c = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{output_, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0)
                continue;
            if (read(output_, &c, 1) != 1)
                return;
            if (c == '\n')
                break;
            line += c;
        }
        std::istringstream words(line);
        std::string ready;
        words >> ready >> port_ >> caFile_;
        if (ready != "READY")
            port_ = 0;
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int port_ = 0;
    std::string caFile_;
};

// Sets the test hooks of the library's test variant for the life of the object.
class TTestHooks {
public:
    TTestHooks(const std::string& caFile, int port)
    {
        if (caFile.empty())
            unsetenv(WEBPOST_TEST_CA_FILE_ENV);
        else
            setenv(WEBPOST_TEST_CA_FILE_ENV, caFile.c_str(), 1);
        setenv(WEBPOST_TEST_PORT_ENV, std::to_string(port).c_str(), 1);
    }
    ~TTestHooks()
    {
        unsetenv(WEBPOST_TEST_CA_FILE_ENV);
        unsetenv(WEBPOST_TEST_PORT_ENV);
    }
};

