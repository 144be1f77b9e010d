#pragma once
// A reference to an object of the coordinate-system catalogue: a system by its id and zone, a
// group by its id, or nothing. Also the "id$zone" text form the favourites and the catalogue's
// transformation rows use for systems.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace CoordSystems {

struct CSObjectKey {
  enum Kind : std::uint32_t { kNone = 0, kSystem = 1, kGroup = 2 };
  std::uint32_t kind = kNone;
  std::vector<std::wstring> ids;

  static CSObjectKey System(std::wstring id, std::wstring zone) { return {kSystem, {std::move(id), std::move(zone)}}; }
  static CSObjectKey Group(std::wstring id) { return {kGroup, {std::move(id)}}; }
  bool operator==(const CSObjectKey& other) const { return kind == other.kind && ids == other.ids; }
  bool operator!=(const CSObjectKey& other) const { return !(*this == other); }
  // The id part at index, empty when the key has fewer parts.
  std::wstring Part(std::size_t index) const { return index < ids.size() ? ids[index] : std::wstring(); }
};

// The ids joined with "_": "CSP_UTM_31N", "GRP_WORLD", "" for the empty key. A system without
// zone keeps the separator ("CSG_WGS_84_").
std::wstring CSObjectKeyToText(const CSObjectKey& key);

// "id$zone" at the first "$"; a text without "$" is both parts.
std::pair<std::wstring, std::wstring> SplitSystemKey(const std::wstring& key);

}  // namespace CoordSystems
