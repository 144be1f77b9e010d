#pragma once
// The id of a setting ("Stng/Units/Distance"): an ASCII path compared byte by byte, case-sensitive.
// A thin wrapper that keeps the id's type apart from other texts and adds nothing to the text.

#include <string>
#include <utility>

namespace Settings {

template <class String>
class TObjectId : public String {
 public:
  TObjectId() = default;
  TObjectId(const String& text) : String(text) {}        // NOLINT: ids convert from text freely
  TObjectId(String&& text) : String(std::move(text)) {}  // NOLINT
  TObjectId(const typename String::value_type* text) : String(text) {}  // NOLINT

  const String& Text() const { return *this; }
};

using ObjectId = TObjectId<std::string>;

}  // namespace Settings
