#pragma once
// The angle format of a descriptor: "VER03:maxAbsValue=N" limits the absolute value to N
// (360 when not given).

#include "Core/DataFormats/BaseFormat.h"

namespace DataFormats {

class DegreeFormat : public BaseFormat {
 public:
  DegreeFormat() = default;
  bool Parse(const std::wstring& head, const FieldList& fields) override;

  bool hasMaxAbsValue = true;
  int maxAbsValue = 360;
};

}  // namespace DataFormats
