#include "Screens/CameraScreens/CalibrationWords.h"

namespace CameraScreens {

const wchar_t* QualityWord(int quality) {
  switch (quality) {
    case 0: return L"NONE";
    case 1: return L"BAD";
    case 2: return L"DOUBTFUL";
    case 3: return L"GOOD";
    default: return L"UNKNOWN";
  }
}

const wchar_t* OriginWord(int type) {
  switch (type) {
    case 1: return L"UNIVERSAL";
    case 2: return L"USER";
    case 3: return L"FACTORY";
    default: return L"UNKNOWN";
  }
}

std::uint32_t QualityColour(int quality) {
  switch (quality) {
    case 1: return 0xBFFF0000u;
    case 2: return 0xBFFFFF00u;
    case 3: return 0xBF00FF00u;
    default: return 0xFF9A9A9Au;
  }
}

}  // namespace CameraScreens
