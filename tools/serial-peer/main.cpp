// wyk-serial-peer: plays the far end of a serial job on a pseudo-terminal.
// Prints the slave path to use as the port once it serves (the line is set up
// and the role reads it), then serves until interrupted.
//   wyk-serial-peer printer [--vu TEXT] [--pu FILE] [--hu FILE] [--ru FILE]
//   wyk-serial-peer boot-install|boot-erase [--handshake HEX]
//   wyk-serial-peer boot-mode
//   wyk-serial-peer qr --line TEXT [--delay MS]
#include "SerialPeer.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: wyk-serial-peer printer|boot-install|boot-erase|boot-mode|qr [--vu TEXT] [--pu FILE]\n"
                 "       [--hu FILE] [--ru FILE] [--handshake HEX] [--line TEXT] [--delay MS]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string roleName = argv[1];
    TPeerRole role;
    if (roleName == "printer")
        role = TPeerRole::Printer;
    else if (roleName == "boot-install")
        role = TPeerRole::BootCodeInstall;
    else if (roleName == "boot-erase")
        role = TPeerRole::BootCodeErase;
    else if (roleName == "boot-mode")
        role = TPeerRole::BootMode;
    else if (roleName == "qr")
        role = TPeerRole::QrReader;
    else
        return Usage();

    TPeerScript script;
    script.IdleTimeoutMs = 5000;  // room for a slow host between its exchanges
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--vu")
            script.VuText.assign(value.begin(), value.end());
        else if (option == "--pu")
            script.PuData = ReadFileBytes(value);
        else if (option == "--hu")
            script.HuData = ReadFileBytes(value);
        else if (option == "--ru")
            script.RuData = ReadFileBytes(value);
        else if (option == "--handshake")
            script.Handshake = static_cast<uint8_t>(std::stoul(value, nullptr, 16));
        else if (option == "--line") {
            script.QrLine.assign(value.begin(), value.end());
            script.QrLine.push_back(0x0D);
        } else if (option == "--delay")
            script.StartDelayMs = std::stoi(value);
        else
            return Usage();
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    TPtyPair pty;
    TSerialPeer peer(pty);
    bool announced = false;
    while (!g_stop) {
        peer.Start(role, script);
        // Only now may the host write: Start drops what already waits on the
        // line, and from here on every byte is kept for the role.
        if (!announced) {
            std::printf("%s\n", pty.SlavePath().c_str());
            std::fflush(stdout);
            announced = true;
        }
        // The role ends when the host falls silent; then it starts again.
        while (!g_stop && peer.Running())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    peer.Stop();
    for (const auto& e : peer.Errors())
        std::fprintf(stderr, "host left the protocol: %s\n", e.c_str());
    return 0;
}
