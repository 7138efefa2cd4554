// The serial port as the serial jobs see it: open and configure the selected
// port for one job, write bytes, read bytes with the port's time-out, close.
// Every operation tells its outcome through its result and LastStatus(); none
// shows a message. platform/serial/Comm implements it on a POSIX tty; tests
// drive the jobs through it over a pseudo-terminal.
#pragma once

#include <cstdint>

// Values of LastStatus().
enum TCommStatus : uint8_t {
    COMM_STATUS_DONE = 0,     // the last operation succeeded
    COMM_STATUS_FAILED = 1,   // the last operation failed (closed port, device error)
    COMM_STATUS_TIMEOUT = 3,  // a read got no byte before the time-out
};

class TCommPort {
public:
    virtual ~TCommPort() = default;

    // Opens and configures the selected port; true when it is ready.
    virtual bool Open() = 0;
    // Closes the port when it is open; LastStatus is not changed.
    virtual void Close() = 0;
    // 1 when every one of the count bytes was written, else 0.
    virtual int Write(const uint8_t* bytes, int count) = 0;
    // Number of bytes read (1 to count), or -1 when none was read; LastStatus
    // then tells a time-out (3) from a failure (1).
    virtual int Read(uint8_t* buffer, int count) = 0;
    virtual uint8_t LastStatus() const = 0;
    // The port's reply time-out in milliseconds.
    virtual int GetTimeoutMs() const = 0;
    // Changes the line speed of the open port at once; false when the port is
    // closed or refuses the speed. Used when the peer moves to a new bit rate
    // in the middle of a job.
    virtual bool SetLineSpeed(int baud) = 0;
};
