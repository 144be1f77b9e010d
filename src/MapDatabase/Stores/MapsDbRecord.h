#pragma once
// Base of every object record that the SQL stores fill and read: identity, creation time, object
// type and name, with a compact byte image of itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "MapDatabase/Stores/Guid.h"

namespace MapsDb {

class MapsDbRecord {
 public:
  MapsDbRecord() = default;
  virtual ~MapsDbRecord() = default;
  MapsDbRecord(const MapsDbRecord&) = default;
  MapsDbRecord& operator=(const MapsDbRecord&) = default;

  virtual void SetID(const Guid& id) { id_ = id; }
  virtual void SetIDOrNil(const Guid* id) { SetID(id != nullptr ? *id : Guid{}); }
  virtual int NewID();
  // The next unique time stamp as name; 0, or 1 when none could be made.
  virtual int NewName();
  virtual void Clear();
  // 32 + the UTF-8 bytes of the name with its terminator.
  virtual int GetSize(int& size) const;
  virtual int Serialize(std::uint8_t* buffer, std::size_t capacity, std::size_t* written,
                        bool bigEndian) const;
  virtual int Deserialize(const std::uint8_t* buffer, std::size_t length, int* size, std::size_t* used,
                          bool bigEndian);

  // Codes 1 to 21 are kept, anything else becomes 0.
  void SetType(int code) { otype_ = code > 0 && code < 22 ? code : 0; }
  int Type() const { return otype_; }
  const Guid& ID() const { return id_; }
  double CTime() const { return ctime_; }
  void SetCTime(double mjd) { ctime_ = mjd; }
  const std::wstring& Name() const { return name_; }
  void SetName(const std::wstring& name) { name_ = name; }
  // A name read from a row is taken over, not copied.
  void SetName(std::wstring&& name) { name_ = std::move(name); }
  // The creation time := the present UTC time as a Modified Julian Date with the day's fraction.
  // The stores call it on a record whose time is still 0 before they insert it.
  void SetTimeNow();

 private:
  Guid id_;
  double ctime_ = 0.0;
  int otype_ = 0;
  std::wstring name_;
};

// Used where only the base fields matter.
class MapsDbObjectRecord : public MapsDbRecord {};

}  // namespace MapsDb
