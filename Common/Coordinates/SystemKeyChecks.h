#pragma once
// Questions about one coordinate-system key (see SystemKeyForms.h for the key forms).

#include <string>

#include "Coordinates/SystemKeyForms.h"

namespace CS {

// No vertical system: the empty text or the empty key "$".
inline bool IsEmptyVerticalKey(const std::wstring& key) { return key.empty() || key == EmptyKey; }
// A geographic system: its id begins with "CSG_".
inline bool IsGeographicKey(const std::wstring& key) { return key.compare(0, 4, L"CSG_") == 0; }

}  // namespace CS
