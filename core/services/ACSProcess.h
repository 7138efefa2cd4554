// The write session: the session commands a writer sends around its write.
// The plain session reads S_Key; the checksummed one reads SA_Key (which
// zeroes the byte sum), the writer adds every byte it writes to the sum, SB_Key
// sends the sum (most significant byte first) and SC_Key reads the printer's
// 32-bit verdict, 0 when the sums match. The object keeps no state of its own:
// the session flag and the sum are fields of the service context.
#pragma once

#include "services/ServiceContext.h"

#include <cstdint>
#include <vector>

class TACSProcess {
public:
    explicit TACSProcess(TServiceContext& ctx) : ctx_(ctx) {}

    // Reads S_Key quietly. true when the writer must not write (communication
    // failure or busy printer); false after an answer or a refusal.
    bool OpenWriteSession();
    // Reads SA_Key quietly; on 0 opens the checksummed session with a zero sum.
    // Result TTransferResult; other results change nothing.
    int OpenChecksumSession();
    // Writes SB_Key: exactly the four bytes of the sum, big-endian.
    int SendSessionSum(uint32_t sum);
    // Reads SC_Key; on 0 verdict := its first four bytes, big-endian. An answer
    // shorter than four bytes is a size error: box, result 1, verdict untouched.
    int ReadSessionVerdict(uint32_t& verdict);

    // The checksummed form around the write of a whole image:
    // Begin clears the session flag and opens the session; a refused SA_Key
    // falls back to the plain check. 0 go on, 1 stop (the write has failed).
    int BeginChecksumWrite();
    // Adds every byte of the image to the sum while the session is open.
    void AddToSessionSum(const std::vector<uint8_t>& image);
    // After the write: sends the sum and reads the verdict while the session is
    // open. true when the write counts as done; the outcome is left in
    // LastSessionCheck (NotVerified when the printer refused the verdict file).
    bool FinishChecksumWrite();

private:
    TServiceContext& ctx_;
};
