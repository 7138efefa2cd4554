// The region suffix that the report's machine name carries, from the serial
// number's fourth character and its three-character tag.
#pragma once

#include <string>

void GetMachineNameSuffix(const std::string& serialNumber, std::string& suffix);
