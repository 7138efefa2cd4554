// The diameter of a medium on the rotary unit, from the height the printer
// stores for a rotary user type and the pitch of its rollers.
#pragma once

#include <cstdint>

// The diameter in tenths of a millimetre of a cylinder resting on two rollers
// of radius 82.5 whose axes lie 2c apart (c = 217.5 for the narrow pitch 201,
// 340 for the wide pitch 200 and any other code), whose top stands height - 212
// above the plane of the roller axes (all lengths in tenths of a millimetre):
// with R its radius, (R + 82.5)^2 = c^2 + (d - R)^2, so the diameter 2R is
// (d^2 + c^2 - 82.5^2) / (d + 82.5), plus one half, cut toward zero. A
// height below 130 gives a negative figure; the divisor is never zero for a
// whole height. A figure beyond 32 bits is held at the nearest bound.
int32_t CalcRotaryDiameter(uint8_t pitch, int32_t height);
