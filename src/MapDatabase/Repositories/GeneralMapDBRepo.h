#pragma once
// The general maps database "GenMapsData.db3" over the mapping library: the maps of the device and
// which one is current, the object index, the coordinate systems and the survey metadata. The
// store of the setting "Stng/Common/UormSelector/IsOldUormUsed" = off; it reads and writes the
// SQL store's schema at its current version and opens files the SQL store made, and the other
// way round.
//
// Opening opens the file as it stands and makes a missing one empty, without tables; the tables
// and the default coordinate system are `CreateSchema`'s, run by the start-up on a file it did not
// find. The connection gets no PRAGMA: the file's foreign keys are not enforced on it. The repository has no transactions: each
// statement runs on its own, so a write of several rows that fails part way keeps the rows written
// before the failure.

#include "MapDatabase/Repositories/CurrentTime.h"
#include "MapDatabase/Repositories/GeneralRows.h"
#include "MapDatabase/Repositories/RepositoryFiles.h"
#include "Orm/Datasource/BaseDatasource.h"

#include <boost/shared_ptr.hpp>

#include <mutex>
#include <string>
#include <vector>

namespace MapDomainModel {

namespace MapStructure {
class CoordinateSystem;
}

// The general database's row of a map's coordinate system (same identifier, name and definition).
MapStructure::GeneralCoordinateSystem GeneralSystemOf(const MapStructure::CoordinateSystem& system);

// The read of `ReadGeneralMapsWithObjectsBetween` on a given connection: a map once for each of
// its objects whose time lies in the span (whole days).
std::vector<boost::shared_ptr<MapStructure::GeneralMap>> ReadMapsWithObjectsBetween(uorm::IDbWrapper& db, double from,
                                                                           double to);

class GeneralMapDBRepo : public uorm::common::BaseDatasource {
 public:
  typedef MapStructure::GeneralMap GeneralMap;
  typedef MapStructure::GeneralObject GeneralObject;
  typedef MapStructure::GeneralCoordinateSystem GeneralCoordinateSystem;
  typedef std::vector<boost::shared_ptr<GeneralMap>> Maps;

  // `file` is "GenMapsData.db3" in the maps root (`GeneralDataFile`); nothing is opened.
  explicit GeneralMapDBRepo(const Util::FileSystem::File& file, Clock now = GetCurrentTime);

  // The open connection, opened first when there is none; empty when the file cannot be opened.
  virtual boost::shared_ptr<uorm::IDbWrapper> GetConnection();
  // The statements in order, the first failure ending it; then the default coordinate system
  // ("WSG84", the identity list, type 1) saved by key. True when every step was.
  bool CreateSchema(const std::vector<const char*>& statements);
  boost::shared_ptr<uorm::IDbWrapper> GetSession() override { return GetConnection(); }
  // The store's result code of the last attempt to open (0 when open).
  int LastOpenResult() const { return openResult; }

  // --- maps ---
  boost::shared_ptr<GeneralMap> GetCurrentMap();
  // Every row in the order SQLite gives; a row that cannot be read (a NULL in a column that allows
  // none, in a file from elsewhere) is an empty element in its place.
  Maps GetMaps();
  // `out` is empty on entry; true when a map of that name exists.
  bool FindMapByName(const std::string& name, boost::shared_ptr<GeneralMap>& out);
  // A current map first takes the mark from the map that held it, then its row is inserted; a
  // refused insert leaves the old map unmarked.
  bool AddMap(GeneralMap& map);
  bool MarkCurrent(GeneralMap& map);
  bool MarkNotCurrent(GeneralMap& map);
  // The map of that name becomes the only current one; an unknown name changes nothing (false).
  bool SetCurrentGeneralMap(const std::string& name);
  bool RenameMap(const std::string& name, const std::string& newName, const std::string& newBriefName);
  bool DeleteMap(const std::string& name);
  // Deletes every object row of the map, each on its own; true whatever the deletes answered
  // (false only for a name no map has).
  bool DeleteObjectsOfMap(const std::string& name);

  // --- object index ---
  bool AddObject(GeneralObject& object);
  // The object's row rewritten, or added when the index holds none of its ID.
  bool UpdateOrAddObject(GeneralObject& object);
  // The maps holding objects created after `from` and before `to`, both cut to whole days (so a
  // span names days: 61390.7 to 61391.2 finds the objects of day 61390), a map once for each
  // of its objects in the span.
  Maps ReadGeneralMapsWithObjectsBetween(double from, double to);

  // --- coordinate systems ---
  // Every row, `out` emptied first, a row that cannot be read as an empty element; false only for
  // a null `out` or no connection.
  bool GetCoordinateSystems(std::vector<boost::shared_ptr<GeneralCoordinateSystem>>* out);
  // Updates the row of the system's key under its stored ID and CTime, or inserts it stamped now.
  bool StoreCoordinateSystem(GeneralCoordinateSystem& system);
  // Deletes every row of the key, each on its own; what the deletes answered is not reported.
  void DeleteCoordinateSystems(const std::string& sys, const std::string& zone, const std::string& vsys,
                               const std::string& vzone);

  // --- parameters: the text of the row of that name, whatever its owner (of several, the last
  // one read), the whole value; empty without a row, for a NULL value or a type other than text ---
  boost::shared_ptr<std::string> GetTextParameter(const std::string& name);
  boost::shared_ptr<std::string> GetOrganization();
  boost::shared_ptr<std::string> GetDivision();
  boost::shared_ptr<std::string> GetOperator();
  boost::shared_ptr<std::string> GetReceiverName();
  boost::shared_ptr<std::string> GetReceiverCode();
  boost::shared_ptr<std::string> GetSystemID();

  // --- single-row writes ---
  bool InsertMapRow(GeneralDbMap2::Maps::detail::interface_type& map);
  bool UpdateMapRow(GeneralDbMap2::Maps::detail::interface_type& map);
  bool DeleteMapRow(GeneralDbMap2::Maps::detail::interface_type& map);
  bool InsertCoordSystemRow(GeneralDbMap2::CoordSystems::detail::interface_type& system);
  bool UpdateCoordSystemRow(GeneralDbMap2::CoordSystems::detail::interface_type& system);
  bool DeleteCoordSystemRow(GeneralDbMap2::CoordSystems::detail::interface_type& system);
  bool InsertObjectRow(GeneralDbMap2::Objects::detail::interface_type& object);
  bool UpdateObjectRow(GeneralDbMap2::Objects::detail::interface_type& object);
  bool DeleteObjectRow(GeneralDbMap2::Objects::detail::interface_type& object);

 private:
  Util::FileSystem::File file;
  Clock now;
  int openResult = -1;
  boost::shared_ptr<uorm::IDbWrapper> connection;
  std::string pathText;
};

}  // namespace MapDomainModel
