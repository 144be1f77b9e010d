#pragma once
// RAII over shapelib: a shape file, an attribute table and a shape object each close or free
// themselves, so every early return of a reader or writer leaves nothing open.

#include <memory>
#include <string>
#include <vector>

#include <shapefil.h>

namespace Shapefiles {

struct ShapeObjectDeleter {
  void operator()(SHPObject* object) const { SHPDestroyObject(object); }
};
using ShapeObject = std::unique_ptr<SHPObject, ShapeObjectDeleter>;

class ShapeFile {
 public:
  // Base name without extension; shapelib adds ".shp" and ".shx".
  static ShapeFile Create(const std::string& base, int shapeType);
  static ShapeFile OpenForReading(const std::string& base);

  explicit operator bool() const { return handle_ != nullptr; }
  int Count() const;
  int Type() const;
  ShapeObject Read(int index) const;
  // Answers the record index, negative on failure.
  int WriteSimple(int shapeType, const std::vector<double>& xs, const std::vector<double>& ys,
                  const std::vector<double>* zs = nullptr);
  void Close() { handle_.reset(); }

 private:
  struct Closer {
    void operator()(SHPInfo* handle) const { SHPClose(handle); }
  };
  std::unique_ptr<SHPInfo, Closer> handle_;
};

class AttributeTable {
 public:
  // With a code page ("UTF-8") the table says so in a ".cpg" file beside it.
  static AttributeTable Create(const std::string& base, const char* codePage = nullptr);
  static AttributeTable OpenForReading(const std::string& base);

  explicit operator bool() const { return handle_ != nullptr; }
  // Answers the field index, negative on failure.
  int AddField(const std::string& name, DBFFieldType type, int width, int decimals);
  int FieldIndex(const std::string& name) const;
  int RecordCount() const;
  bool WriteInteger(int record, int field, int value);
  bool WriteDouble(int record, int field, double value);
  bool WriteString(int record, int field, const std::string& value);
  int ReadInteger(int record, int field) const;
  double ReadDouble(int record, int field) const;
  std::string ReadString(int record, int field) const;
  void Close() { handle_.reset(); }

 private:
  struct Closer {
    void operator()(DBFInfo* handle) const { DBFClose(handle); }
  };
  std::unique_ptr<DBFInfo, Closer> handle_;
};

// The one-line projection file beside a shapefile in geographic WGS-84 degrees.
extern const char* const kWgs84ProjectionText;
bool WriteWgs84Projection(const std::string& base);

}  // namespace Shapefiles
