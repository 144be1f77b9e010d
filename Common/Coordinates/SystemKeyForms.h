#pragma once
// Coordinate-system keys: a system id and a zone id joined by "$" ("CSG_WGS_84$" is WGS-84
// geographic, "$" is the empty key). A point carries a horizontal and a vertical key; where one
// text has to name both, the compound key joins them with "|". The keys of the well-known systems
// are in SystemKeys.h.

#include <string>
#include <utility>

class CoordPoint;

namespace CS {

// (horizontal key, vertical key).
using KeyPair = std::pair<std::wstring, std::wstring>;

inline const std::wstring EmptyKey = L"$";

std::wstring MakeSystemKey(const std::wstring& systemId, const std::wstring& zoneId);

void MakeHorizontalOnlyKey(KeyPair& keys, const std::wstring& horizontalKey);
// (horizontalKey, "$").
KeyPair MakeHorizontalOnlyKey(const std::wstring& horizontalKey);
// The horizontal key alone when the vertical key is empty or "$", else "horizontal|vertical".
std::wstring JoinCompoundKey(const KeyPair& keys);
// Text before the first "|" and after it; without a bar the vertical key is "$".
KeyPair SplitCompoundKey(const std::wstring& compoundKey);
// The same into the two keys (a point's horizontal and vertical key); true when the key holds "|".
bool SplitCompoundKey(const std::wstring& compoundKey, std::wstring& horizontal, std::wstring& vertical);
// True when both keys of the point are "$".
bool IsEmptyKeyPair(const CoordPoint& point);

// The system id of a key: the text before its "$", or the whole key when it has none.
std::wstring SystemIdOfKey(const std::wstring& key);

}  // namespace CS
