#pragma once
// Column type codes of the mapping library: a column's code is a plain int, one of these.

namespace uorm {
namespace FieldType {

constexpr int String = 1;          // text with a declared maximum length
constexpr int Text = 2;            // text without declared length
constexpr int Blob = 3;            // byte vector
constexpr int Uuid = 4;            // 16-byte identifier
constexpr int DateTime = 5;        // uorm::TDateTime, stored as INTEGER seconds
constexpr int Int32 = 8;           // 32-bit integer, read only (cannot be bound)
constexpr int Int64 = 9;           // 64-bit integer
constexpr int Double = 14;         // double
constexpr int ConvertedText = 16;  // any row value exchanged as text through a converter

}  // namespace FieldType
}  // namespace uorm
