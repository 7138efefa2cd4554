// The PC's serial port on a POSIX tty: the list of serial devices present, the
// line settings chosen in the options dialog, and open / write / read / close
// for one job at a time. One object for the whole run, created by the main
// window. It shows no message: results and LastStatus tell the outcome.
#pragma once

#include "transport/serial/CommPort.h"

#include <string>
#include <termios.h>
#include <vector>

class Comm final : public TCommPort {
public:
    // Lists the serial devices present; settingsPort, when it names an
    // existing character device that is not in the list, is added at its end.
    explicit Comm(const std::string& settingsPort = {});
    ~Comm() override;
    Comm(const Comm&) = delete;
    Comm& operator=(const Comm&) = delete;

    bool Open() override;
    bool Configure();
    void Close() override;
    int Write(const uint8_t* bytes, int count) override;
    int Read(uint8_t* buffer, int count) override;
    uint8_t LastStatus() const override { return LastStatusValue; }
    int GetTimeoutMs() const override { return TimeoutMs; }
    bool SetLineSpeed(int baud) override;

    bool IsOpen() const { return Handle >= 0; }
    // PortIndex := the index of name in PortNames, -1 when it is not listed.
    void SelectPort(const std::string& name);

    // Serial devices under devDir ("/dev"): ttyS* that the kernel reports as a
    // real port (a non-zero UART type under sysDir, "/sys/class/tty"), then
    // every ttyUSB* and ttyACM*, each family in numeric order.
    static std::vector<std::string> ListPorts(const std::string& devDir = "/dev",
                                              const std::string& sysDir = "/sys/class/tty");
    // The termios speed for a bit rate; B0 when the rate has none.
    static speed_t SpeedOf(int baud);

    // Line settings and time-outs as last applied by Configure.
    termios LineSettings{};
    // Selection and line settings; changed on the user-interface thread only
    // while no job runs, used at the next Open.
    int PortIndex = -1;
    std::vector<std::string> PortNames;
    int Baud = 57600;
    int ParityMode = 0;  // 0 none, 1 odd, 2 even
    int TimeoutMs = 1000;

private:
    uint8_t LastStatusValue = COMM_STATUS_DONE;
    int Handle = -1;
};
