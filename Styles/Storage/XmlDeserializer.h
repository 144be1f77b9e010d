#pragma once
// Readers of property values from a style file element's attributes (names and values
// alternating, ended by null). One process-wide reader per value type; a property element's
// end resets the reader it used, so two files must never be read at the same time.

#include "Storage/StyleValues.h"

namespace StylesGen {

class XmlDeserializer {
 public:
  virtual ~XmlDeserializer() = default;
  // Throws std::runtime_error with the fixed texts ("Invalid attib count", ...).
  virtual void ParseAttributes(const wchar_t** attributes) = 0;
  // A child element of the property element (list items); others ignore it.
  virtual void AddChild(const wchar_t** attributes) {}
  virtual void Reset() {
    const ValueType type = value_.type;
    value_ = PropertyValue();
    value_.type = type;
  }
  const PropertyValue& Value() const { return value_; }

  // The process-wide reader of a value type.
  static XmlDeserializer& GetInstance(ValueType type);

 protected:
  explicit XmlDeserializer(ValueType type) { value_.type = type; }
  PropertyValue value_;
};

}  // namespace StylesGen
