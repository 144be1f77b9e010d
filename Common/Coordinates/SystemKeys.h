#pragma once
// Coordinate-system keys: a system id and a zone id joined by "$" ("CSG_WGS_84$" is WGS-84
// geographic, "$" is the empty key). A point carries a horizontal and a vertical key; where one
// text has to name both, the compound key joins them with "|".

#include <string>
#include <utility>

class CoordPoint;

namespace CS {

// (horizontal key, vertical key).
using KeyPair = std::pair<std::wstring, std::wstring>;

inline const std::wstring EmptyKey = L"$";
// The key of the WGS-84 geographic system, the same text that MakeSystemKey(L"CSG_WGS_84", L"")
// gives; kept as a literal so that other static initialisers may use it safely.
inline const std::wstring Wgs84Key = L"CSG_WGS_84$";
// "CSL_LOCAL" with an empty zone, and "CSP_USER_DEFINED" in the zone "ZNA_USER_DEFINED".
inline const std::wstring LocalKey = L"CSL_LOCAL$";
inline const std::wstring UserDefinedKey = L"CSP_USER_DEFINED$ZNA_USER_DEFINED";

std::wstring MakeSystemKey(const std::wstring& systemId, const std::wstring& zoneId);
void MakeHorizontalOnlyKey(KeyPair& keys, const std::wstring& horizontalKey);
// (horizontalKey, "$").
KeyPair MakeHorizontalOnlyKey(const std::wstring& horizontalKey);
// The horizontal key alone when the vertical key is empty or "$", else "horizontal|vertical".
std::wstring JoinCompoundKey(const KeyPair& keys);
// Text before the first "|" and after it; without a bar the vertical key is "$".
KeyPair SplitCompoundKey(const std::wstring& compoundKey);
// True when both keys of the point are "$".
bool IsEmptyKeyPair(const CoordPoint& point);

// The system id of a key: the text before its "$", or the whole key when it has none.
std::wstring SystemIdOfKey(const std::wstring& key);

}  // namespace CS
