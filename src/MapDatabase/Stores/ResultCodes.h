#pragma once
// Result codes of the SQL stores of the map databases. Every store operation answers one of these
// and never throws; codes of called operations pass through unchanged.

namespace MapsDb {
namespace Result {

constexpr int Ok = 0;
constexpr int SqliteFailed = 1;  // the SQLite code is kept as the store's last SQLite result
constexpr int MustBeClosed = 2;
constexpr int NotOpen = 3;
constexpr int BadFolder = 4;
constexpr int NoConnection = 5;  // also: a map opened without error but its store is not open
constexpr int FolderNotCreated = 6;
constexpr int VersionOlder = 7;
constexpr int VersionNewer = 8;
constexpr int FileExists = 10;  // also: a map of that name exists
constexpr int FileMissing = 11;
constexpr int BadValue = 12;  // unknown parameter type, NaN position, cut record image
constexpr int BadArgument = 13;
constexpr int TooLong = 14;
// Answers of a yes/no query: some rows, none.
constexpr int Some = 15;
constexpr int None = 16;
constexpr int RowMissing = 16;
constexpr int NoCurrentVersion = 18;
// A condition used before its text was built.
constexpr int NotBuilt = 18;
constexpr int NotFound = 19;
constexpr int Ambiguous = 22;
constexpr int NotSupported = 24;
constexpr int NoDefaultName = 25;
constexpr int ForeignKeysOn = 26;
constexpr int ForeignKeysOff = 27;
constexpr int CoordSysMissing = 28;
constexpr int StyleMissing = 29;
constexpr int BadParamValue = 30;
constexpr int NoStatement = 33;
// A receiver file was to be deleted, but no receiver file manager is set.
constexpr int NoReceiverManager = 35;
constexpr int StillReferenced = 36;
// A file that another connection holds locked; it is left alone.
constexpr int FileBusy = 40;
// A file that is not a readable database of this kind; it is left alone.
constexpr int FileDamaged = 41;
// A map or file name that would leave its folder.
constexpr int BadName = 42;

}  // namespace Result
}  // namespace MapsDb
