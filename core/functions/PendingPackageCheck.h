// The once-a-second check of the backup folder: counts the remote-diagnosis
// packages (".rdi") waiting for upload and gives a package that was saved
// without a serial number in its name ("_" + 19 characters of date and time +
// ".rdi") the serial number from its own header.
//
// A package is never deleted here: one that cannot be read, whose header
// cannot be read or that cannot be renamed yet is left as it is and tried
// again at a later tick; a file younger than the minimum age (it may still be
// being written) is left alone; a new name that is already taken gets a
// number before its extension instead of replacing the other file.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reads the serial number from a package's header; false when the package
// cannot be read.
using TRdiSerialReader =
    std::function<bool(const std::string& path, const std::vector<uint8_t>& bytes, std::string& serial)>;

// What the upload entry of the side menu shows after a tick.
struct TPendingPackageState {
    int Count = 0;              // packages listed in the folder
    bool PanelVisible = false;  // the count panel beside the upload entry
    int HintMessageId = 0;      // hint of the upload entry: 469 none waiting, 470 some
    int Renamed = 0;            // packages given their serial number at this tick
};

// True for a name the backup gave a package saved without a serial number.
bool IsUnnamedPackage(const std::string& name);

// One tick. readSerial may be empty: packages are then only counted.
TPendingPackageState CheckPendingPackages(const std::string& backupFolder, const TRdiSerialReader& readSerial,
                                          std::chrono::seconds minimumAge = std::chrono::seconds(3));
