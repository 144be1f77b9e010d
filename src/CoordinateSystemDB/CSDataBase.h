#pragma once
// The one shared connection to the coordinate-system catalogue "CoordinateSystemDB.db3".

#include <memory>
#include <string>

#include "SqliteWrapper/Database.h"
#include "SqliteWrapper/StderrLog.h"

namespace CoordinateSystemCommunication {

// Wraps the catalogue's Database with its mutex and error sink. The catalogue is only read: it
// is opened read-only and a missing file is never created (an empty file left in the GeoData
// folder would stop the program's copy of the catalogue from being installed there later).
class CSDataBase {
 public:
  ~CSDataBase();
  CSDataBase(const CSDataBase&) = delete;
  CSDataBase& operator=(const CSDataBase&) = delete;

  // Stores the catalogue path; an object already made keeps its own until Release.
  static void SetPath(const wchar_t* path);
  // The current object, made on the current path when there is none. Hold the returned pointer
  // for the whole of a catalogue operation: a Release meanwhile (a new geodata package) then
  // cannot destroy the connection under it.
  static std::shared_ptr<CSDataBase> Instance();
  // Forgets the current object; it is destroyed with its last holder.
  static void Release();

  Database::Mutex mutex;
  StderrLog errorLog;
  std::unique_ptr<Database> database;

 private:
  explicit CSDataBase(const std::wstring& path);
};

}  // namespace CoordinateSystemCommunication
