// The parameter image of a saved report, for the pages that open .csv and
// .pie files (and packages, .rdi) as parameter sets.
#pragma once

#include <cstdint>
#include <vector>

// bytes: the whole file, a plain report (scrambled false) or a scrambled one.
// The reader's result (1 read; a plain report -2 or -3, a scrambled one -1);
// on 1 bytes holds the rebuilt parameter image, otherwise it is unchanged.
int ReadReportParamImage(bool scrambled, std::vector<uint8_t>& bytes);
// The same for a remote-diagnosis package: the package reader's result (1
// read; -1 not a sound package; -2 no report in it; -3 report unreadable).
int ReadPackageParamImage(std::vector<uint8_t>& bytes);
