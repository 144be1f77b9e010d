#pragma once
// The fifteen texts of one feature code. Depending on the use they hold the code's own values or
// the ids of the settings that hold a code (a favourite group, the survey's current code).

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapTableMapping/Code/CodeTable.h"

namespace _MapAnticorruptionLayer_ {
class ShapeObject;
}

struct CodeRecord {
  static constexpr std::size_t kAttributes = 5;

  CodeRecord();

  std::string CodeName;
  std::string CodeNumber;
  std::string CodeDescription;
  std::string CodeCategory;
  std::string Symbol;
  std::vector<std::string> AttrNames;
  std::vector<std::string> AttrValues;

  // The record of the ids prefix + "CodeName", ... + "AttrValue_5"; no setting is read.
  static CodeRecord ReadFromSettings(const std::string& prefix);
  // Reads the settings the record names into the code (UUID untouched); a number text that is no
  // whole 64-bit number reads as the largest 64-bit value.
  static void LoadCode(const CodeRecord& ids, _CodeNS_::Code& code);
  // Writes the code into the settings the record names.
  static void StoreCode(const _CodeNS_::Code& code, const CodeRecord& ids);
  // The record of the shape's code fields (values, not ids).
  static void ReadFromShape(const _MapAnticorruptionLayer_::ShapeObject& shape, CodeRecord& record);
  static void WriteToShape(const CodeRecord& record, _MapAnticorruptionLayer_::ShapeObject& shape);

  // The record's fields as the ids of settings modelName + "_CodeName", "_CodeNumber",
  // "_CodeCategory", "_CodeDescription", "_Symbol", "_CodeAttrName_1".."_5" and
  // "_CodeAttrValue_1".."_5", each created from its field's prototype under
  // "Stng/Prototype/ShapeDescription/" when missing, so that screens bind their rows to them.
  // They keep the prototype's flags: a model's code lives as long as the program.
  static void CreateModelSettings(const std::string& modelName, CodeRecord& record);
  // The values of the settings one record names into those another names, field by field.
  static void CopyValues(const CodeRecord& from, const CodeRecord& to);
  // The shape's code fields into the settings the record names, and back.
  static void StoreShapeCode(const _MapAnticorruptionLayer_::ShapeObject& shape, const CodeRecord& ids);
  static void LoadShapeCode(const CodeRecord& ids, _MapAnticorruptionLayer_::ShapeObject& shape);
};

// The code into the shape's code fields, each marked set: the number as a 32-bit integer
// (2147483647 when it does not fit), the sign as the first character of the symbol ('1' when empty).
void CopyCodeToShape(const _CodeNS_::Code& code, const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& shape);

namespace CodeFields {
std::string AttributeName(const _CodeNS_::Code& code, std::size_t index);
std::string AttributeValue(const _CodeNS_::Code& code, std::size_t index);
void SetAttributeName(_CodeNS_::Code& code, std::size_t index, const std::string& text);
void SetAttributeValue(_CodeNS_::Code& code, std::size_t index, const std::string& text);
// The largest signed 64-bit value for a text that is not exactly one decimal number.
std::int64_t ParseNumber(const std::string& text);
}  // namespace CodeFields
