#pragma once
// The database antennas the external-antenna list offers, in its three groups: the house brand
// first, then the two partner brands by manufacturer, then every other manufacturer in order.
// Internal antennas never appear.

#include <string>
#include <utility>
#include <vector>

class Database;

namespace AntennaDb {

// (Id, Manufacturer) pairs in list order; empty when the database cannot be read.
std::vector<std::pair<std::wstring, std::wstring>> CollectDatabaseAntennas(Database& database);

// The file "antennas.db3" of the program folder.
std::wstring AntennaDatabasePath();

}  // namespace AntennaDb
