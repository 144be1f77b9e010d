/*
 * Wraps shapelib's shape and attribute handles in owning objects. A failed create or open does not
 * throw but gives an object that tests false, so callers check it before using the other methods.
 * Shapes go in and out through ShapeFile, their attributes through AttributeTable, and
 * WriteWgs84Projection adds the projection text under the same base name.
 */
#include "Guidance/Shapefiles/ShapeFile.h"

#include <cstdio>

namespace Shapefiles {

// The header's extern declaration gives this constant external linkage; without it, a const at
// namespace scope would stay private to this source file.
const char* const kWgs84ProjectionText =
    "GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137,298.257223563]],"
    "PRIMEM[\"Greenwich\",0],UNIT[\"Degree\",0.0174532925199433]]";

ShapeFile ShapeFile::Create(const std::string& base, int shapeType) {
  ShapeFile file;
  file.handle_.reset(SHPCreate(base.c_str(), shapeType));
  return file;
}

ShapeFile ShapeFile::OpenForReading(const std::string& base) {
  ShapeFile file;
  file.handle_.reset(SHPOpen(base.c_str(), "rb"));
  return file;
}

int ShapeFile::Count() const {
  int count = 0, type = 0;
  SHPGetInfo(handle_.get(), &count, &type, nullptr, nullptr);
  return count;
}

int ShapeFile::Type() const {
  int count = 0, type = 0;
  SHPGetInfo(handle_.get(), &count, &type, nullptr, nullptr);
  return type;
}

ShapeObject ShapeFile::Read(int index) const { return ShapeObject(SHPReadObject(handle_.get(), index)); }

int ShapeFile::WriteSimple(int shapeType, const std::vector<double>& xs, const std::vector<double>& ys,
                           const std::vector<double>* zs) {
  // shapelib reads as many values from each array as xs has, so a shorter ys or zs would be read
  // past its end.
  if (!handle_ || xs.size() != ys.size() || (zs != nullptr && zs->size() != xs.size())) return -1;
  ShapeObject object(SHPCreateSimpleObject(shapeType, static_cast<int>(xs.size()), xs.data(), ys.data(),
                                           zs != nullptr ? zs->data() : nullptr));
  if (!object) return -1;
  // Index -1 appends, and the answer is the new shape's index, 0 for the first. The library does
  // not take over the object, which is freed on return.
  return SHPWriteObject(handle_.get(), -1, object.get());
}

AttributeTable AttributeTable::Create(const std::string& base, const char* codePage) {
  AttributeTable table;
  table.handle_.reset(codePage != nullptr ? DBFCreateEx(base.c_str(), codePage) : DBFCreate(base.c_str()));
  return table;
}

AttributeTable AttributeTable::OpenForReading(const std::string& base) {
  AttributeTable table;
  table.handle_.reset(DBFOpen(base.c_str(), "rb"));
  return table;
}

int AttributeTable::AddField(const std::string& name, DBFFieldType type, int width, int decimals) {
  // The width counts every character, the decimal point included: width 8 with 2 decimals holds
  // 12345.67.
  return DBFAddField(handle_.get(), name.c_str(), type, width, decimals);
}

int AttributeTable::FieldIndex(const std::string& name) const { return DBFGetFieldIndex(handle_.get(), name.c_str()); }
int AttributeTable::RecordCount() const { return DBFGetRecordCount(handle_.get()); }

// A record equal to RecordCount() appends a new one; with 3 records, 0 to 3 are valid. The write
// methods also answer false when a value had to be cut to the field's width.
bool AttributeTable::WriteInteger(int record, int field, int value) {
  return DBFWriteIntegerAttribute(handle_.get(), record, field, value) != 0;
}
bool AttributeTable::WriteDouble(int record, int field, double value) {
  return DBFWriteDoubleAttribute(handle_.get(), record, field, value) != 0;
}
bool AttributeTable::WriteString(int record, int field, const std::string& value) {
  return DBFWriteStringAttribute(handle_.get(), record, field, value.c_str()) != 0;
}
int AttributeTable::ReadInteger(int record, int field) const {
  return DBFReadIntegerAttribute(handle_.get(), record, field);
}
double AttributeTable::ReadDouble(int record, int field) const {
  return DBFReadDoubleAttribute(handle_.get(), record, field);
}
std::string AttributeTable::ReadString(int record, int field) const {
  // The pointer refers to a buffer that shapelib reuses, so the text is copied out before the next
  // read.
  const char* text = DBFReadStringAttribute(handle_.get(), record, field);
  return text != nullptr ? text : "";
}

bool WriteWgs84Projection(const std::string& base) {
  std::FILE* file = std::fopen((base + ".prj").c_str(), "wt");
  if (file == nullptr) return false;
  const bool written = std::fprintf(file, "%s\n", kWgs84ProjectionText) > 0;
  // fclose stands first so that the file is closed even after a failed print, and an error while
  // flushing counts as failure.
  return std::fclose(file) == 0 && written;
}

}  // namespace Shapefiles
