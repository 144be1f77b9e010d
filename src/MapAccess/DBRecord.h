#pragma once
// One field of a map access record: its value and whether, and by whom, it was given. Writers
// towards a database take a field only in state Assigned, so a record that a caller changed in one
// place never overwrites what it merely carried along.

#include <boost/uuid/uuid.hpp>

namespace _MapAnticorruptionLayer_ {

enum DBRecordState : int {
  Empty = 0,     // never given a value; the value is the type's default
  Loaded = 1,    // read from a map database and unchanged since
  Assigned = 2,  // set by the program; a write stores it
};

template <class T>
class DBRecord {
 public:
  DBRecord() = default;
  DBRecord(const DBRecord&) = default;
  DBRecord& operator=(const DBRecord&) = default;
  virtual ~DBRecord() = default;

  // The program gives a value only here (a list changed in a copy comes back whole), so every
  // write a conversion must take is in state Assigned.
  void Set(const T& value) {
    Value = value;
    State = Assigned;
  }
  // Only the conversions from stored data load.
  void Load(const T& value) {
    Value = value;
    State = Loaded;
  }
  const T& GetValue() const { return Value; }
  DBRecordState GetState() const { return State; }
  bool IsAssigned() const { return State == Assigned; }

  T Value{};
  // Copied with the field; set only on the current map's identity, read by nothing here.
  bool Flag = false;
  DBRecordState State = Empty;
};

// Identifier field: the value in RFC 4122 byte order, as the map databases store it.
class ObjectID : public DBRecord<boost::uuids::uuid> {
 public:
  ObjectID() { Value = boost::uuids::uuid{}; }

  // A new random (version 4) identifier, state Assigned, whatever the state was.
  void GenerateNew();
  // GenerateNew only for a field that was never given a value.
  void GenerateIfUnset() {
    if (State == Empty) GenerateNew();
  }
};

}  // namespace _MapAnticorruptionLayer_
