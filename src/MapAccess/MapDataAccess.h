#pragma once
// The map data access of the running program: the start-up that the shell calls once, the
// process-wide context it keeps, and the two functions through which every map access goes.
//
//   auto factory = GetMapCommandFactory();
//   auto command = factory->GetMapCommands()->ReadMapsX(&maps);
//   if (ExecuteMapCommand(command)) { ... read maps ... }

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "MapAccess/MapDomainInfo.h"

namespace MapAccess {

// What the start-up reads from the settings.
struct MapDataAccessSettings {
  bool isOldUormUsed = true;  // "Stng/Common/UormSelector/IsOldUormUsed"
  std::wstring organization;  // "Stng/Common/System/Organization"
  std::wstring division;      // "Stng/Common/System/Division"
  std::wstring operatorName;  // "Stng/Common/System/Operator"
  std::wstring receiverName;  // "Stng/Gnss/ReceiverName"
  // Deletes the receiver log file a map resource kept on the receiver names (true: confirmed);
  // without one the receiver is never asked and keeps the file, and the map keeps the resource.
  std::function<bool(const std::wstring& name)> receiverFiles;
  // The storage card's data folder the SQL stores keep their card resources under, as the device
  // names it ("Storage Card\YQ Data"); empty without a card. The core registry finds it (the card
  // and data folder helpers sit above this library), the settings never give it.
  std::wstring storageCardDataFolder;
};

// From the settings model; a flag that reads as neither "on" nor "off" (no model yet) keeps the
// default, the SQL stores.
MapDataAccessSettings ReadMapDataAccessSettings();

// Creates the context (and with it the factory), installs the SQL store when the flag chose it
// (on the data folder, with the card's data folder of the settings when one is given) and initialises the domain model otherwise (the holder then stays empty), gives
// "CodeAttr.db3" its folder, and writes the four metadata values through the metadata group. The
// context replaces any earlier one.
boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> InitMapDataAccess(const MapDataAccessSettings& settings);
// Releases the context; the maps store stays in its holder.
void CloseMapDataAccess();

// The SQL-store side's start-up: a new maps store on the data folder (and the storage card's data
// folder when one is given) replaces the installed one; the two schema versions go to the
// registry under "Software\KELVO GNSS\KP4". Failures leave the new store installed.
void InitOldMapStore(std::shared_ptr<MapsDb::IReceiverFileManager> receiverFileManager,
                     const std::wstring& dataDirectory, const std::wstring& storageCardDataFolder);

boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> GetMapDomainInfo();
// A copy of the context's factory; empty before the start-up.
boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> GetMapCommandFactory();
// Runs the command on the context; false without a context.
bool ExecuteMapCommand(const _MapAnticorruptionLayer_::MapCommandPtr& command);

// A count that changes whenever another map becomes the current one (0 before the store is
// open): a caller that keeps the last answer knows, without a command, when to read the current
// map again.
std::uint64_t CurrentMapGeneration();

}  // namespace MapAccess
