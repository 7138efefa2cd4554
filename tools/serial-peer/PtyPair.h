// A pseudo-terminal pair for the serial peer: the peer works on the master
// side, the program under test opens the slave path as its serial port. The
// pair keeps a slave descriptor of its own open, so the line stays up while
// the program closes and reopens the port between jobs, and so the peer can
// see the line settings the program chose.
#pragma once

#include <string>
#include <termios.h>

class TPtyPair {
public:
    // The line starts raw, so that bytes the peer sends before the program
    // has configured the port arrive unchanged. Throws std::runtime_error
    // when no pseudo-terminal can be had.
    TPtyPair();
    ~TPtyPair();
    TPtyPair(const TPtyPair&) = delete;
    TPtyPair& operator=(const TPtyPair&) = delete;

    int Master() const { return master_; }
    int Slave() const { return slave_; }
    const std::string& SlavePath() const { return slavePath_; }
    // The slave's current line settings.
    termios SlaveSettings() const;
    // Drops whatever waits on the line in both directions.
    void Flush();
    // Hangs the line up, as a device that is unplugged.
    void CloseMaster();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};
