// The program's command line, read before anything else: --help (or -h)
// prints a short usage and --version the version, on standard output, and
// the program ends with 0 without a display or a window. Every other
// argument goes on to Qt, as before (Qt's own options such as -platform).
#pragma once

#include <optional>
#include <string>

// The usage that --help prints.
std::string CommandLineUsage();

// The line that --version prints: "wykdesk 1.0.0".
std::string CommandLineVersion();

// The exit code of the program when the command line asks for --help or
// --version, after printing the answer of the first of them; none to start.
std::optional<int> AnswerCommandLine(int argc, char** argv);
