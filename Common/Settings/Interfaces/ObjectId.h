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

// A setting id fixed in the program's text (a key path literal that outlives the id); names the
// setting as an ObjectId with the same text does.
class ConstStngObjId {
 public:
  constexpr explicit ConstStngObjId(const char* keyPath) : keyPath_(keyPath ? keyPath : "") {}

  std::string Text() const { return keyPath_; }
  constexpr const char* KeyPath() const { return keyPath_; }

 private:
  const char* keyPath_;
};

}  // namespace Settings
