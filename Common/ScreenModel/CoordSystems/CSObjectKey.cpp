/*
 * Turns catalogue keys into text and splits "id$zone" texts; the "_" form has no way back here,
 * since ids may contain "_" themselves.
 */
#include "ScreenModel/CoordSystems/CSObjectKey.h"

namespace CoordSystems {

std::wstring CSObjectKeyToText(const CSObjectKey& key) {
  std::wstring text;
  for (std::size_t i = 0; i < key.ids.size(); ++i) {
    if (i > 0) text += L'_';
    text += key.ids[i];
  }
  return text;
}

std::pair<std::wstring, std::wstring> SplitSystemKey(const std::wstring& key) {
  const std::size_t dollar = key.find(L'$');
  // Only the first "$" separates: "A$B$C" gives "A" and "B$C".
  if (dollar == std::wstring::npos) return {key, key};
  return {key.substr(0, dollar), key.substr(dollar + 1)};
}

}  // namespace CoordSystems
