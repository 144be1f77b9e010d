#pragma once
// How the calibration screens name and colour a camera's calibration: the quality word and
// square colour (32-bit ARGB) of `CameraClbQuality`, and the origin word of `CameraClbType`.
// Values outside the known ones are "UNKNOWN" and grey.

#include <cstdint>

namespace CameraScreens {

const wchar_t* QualityWord(int quality);
const wchar_t* OriginWord(int type);
std::uint32_t QualityColour(int quality);

}  // namespace CameraScreens
