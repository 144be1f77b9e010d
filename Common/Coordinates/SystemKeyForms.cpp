/*
 * Builds and takes apart the text forms of coordinate-system keys. Joining leaves out an absent
 * vertical key and splitting puts "$" back in its place, so an empty vertical key returns from the
 * round trip as "$".
 */
#include "Coordinates/SystemKeyForms.h"

#include "Coordinates/CoordPoint.h"

namespace CS {

std::wstring MakeSystemKey(const std::wstring& systemId, const std::wstring& zoneId) {
  return systemId + L"$" + zoneId;
}

void MakeHorizontalOnlyKey(KeyPair& keys, const std::wstring& horizontalKey) {
  keys.first = horizontalKey;
  keys.second = EmptyKey;
}

KeyPair MakeHorizontalOnlyKey(const std::wstring& horizontalKey) { return {horizontalKey, EmptyKey}; }

std::wstring JoinCompoundKey(const KeyPair& keys) {
  if (keys.second.empty() || keys.second == EmptyKey) return keys.first;
  return keys.first + L"|" + keys.second;
}

KeyPair SplitCompoundKey(const std::wstring& compoundKey) {
  const auto bar = compoundKey.find(L'|');
  if (bar == std::wstring::npos) return {compoundKey, EmptyKey};
  return {compoundKey.substr(0, bar), compoundKey.substr(bar + 1)};
}

// The result tells "A|$" from "A", which both split into "A" and "$". The compound key is searched
// again after the outputs are written, so neither output may be the same string as the input.
bool SplitCompoundKey(const std::wstring& compoundKey, std::wstring& horizontal, std::wstring& vertical) {
  KeyPair keys = SplitCompoundKey(compoundKey);
  horizontal = std::move(keys.first);
  vertical = std::move(keys.second);
  return compoundKey.find(L'|') != std::wstring::npos;
}

bool IsEmptyKeyPair(const CoordPoint& point) {
  return point.Keys.first == EmptyKey && point.Keys.second == EmptyKey;
}

// Without a "$", find gives npos and substr then takes the whole key.
std::wstring SystemIdOfKey(const std::wstring& key) { return key.substr(0, key.find(L'$')); }

}  // namespace CS
