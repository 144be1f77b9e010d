/*
 * Turns the words after "antenna" into one action and an exit code. RunAntennaGroup chooses by the
 * first word and UserGroup by the second; ParseOptions gathers the --name value pairs into a map
 * that the chosen function reads. List and Lookup go through DatabaseFile and CheckDatabase before
 * a Database is made, while the user commands work through UserAntennas alone. Results go to out
 * as tab-separated lines and complaints to err, so the two can be piped apart.
 */
#include "AntennaGroup.h"

#include <iomanip>
#include <map>
#include <sstream>

#include "AntennaData/CalibratedAntenna.h"
#include "AntennaData/ExternalAntennaList.h"
#include "AntennaData/UserAntennas.h"
#include "SqliteWrapper/Database.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kAntennaUsage =
    "antenna list [--db FILE] | antenna lookup NAME [--db FILE] | antenna user add --id USER_ANTENNA_N "
    "--name NAME "
    "[--radius R] [--mph H] [--l1|--l2|--l5 DN,DE,DU] | antenna user list | antenna user delete ID";

namespace {

constexpr int kBadArguments = 2;

// --name value pairs from `first` on; false on a stray word or a missing value.
bool ParseOptions(const Arguments& args, std::size_t first, std::map<std::string, std::string>& options) {
  // Steps over pairs: for {"list", "--db", "x.db3"} with first 1, options["db"] becomes "x.db3"
  // and i ends at 3. A name given twice keeps its last value. Unknown names are stored too;
  // UserAdd refuses them, List and Lookup do not look at them.
  for (std::size_t i = first; i < args.size(); i += 2) {
    if (args[i].rfind("--", 0) != 0 || i + 1 >= args.size()) return false;
    options[args[i].substr(2)] = args[i + 1];
  }
  return true;
}

std::string Utf8(const std::wstring& text) { return Util::WideToUtf8(text); }

// The classic locale keeps the decimal point a point whatever the host is set to. The peek demands
// that the number ends the text: "1.5" passes, "1.5mm" and "1.5 " do not.
bool ToNumber(const std::string& text, double& value) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  return static_cast<bool>(in >> value) && in.peek() == std::char_traits<char>::eof();
}

// The third getline takes all that is left, so "1,2,3,4" puts "3,4" in du and ToNumber refuses it;
// "1,2" has no third part and fails as well. Exists is set only after all three numbers were read.
bool ToOffsets(const std::string& text, BandOffset& band) {
  std::istringstream in(text);
  std::string dn, de, du;
  if (!std::getline(in, dn, ',') || !std::getline(in, de, ',') || !std::getline(in, du) ||
      !ToNumber(dn, band.Dn) || !ToNumber(de, band.De) || !ToNumber(du, band.Du))
    return false;
  band.Exists = true;
  return true;
}

std::wstring DatabaseFile(const std::map<std::string, std::string>& options) {
  const auto db = options.find("db");
  return db == options.end() ? AntennaDb::AntennaDatabasePath() : Util::Utf8ToWide(db->second);
}

// Only an existing file is opened: opening would create an empty one.
bool CheckDatabase(const std::wstring& path, std::ostream& err) {
  if (Util::FileExists(path.c_str())) return true;
  err << "antenna: no antenna database at " << Utf8(path) << "\n";
  return false;
}

// Formats in a stream of its own, so neither the host's locale nor the precision set on the
// caller's stream changes the text: 12.34 gives "12.3".
std::string Millimetres(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(1) << value;
  return out.str();
}

// There is no default label; None and any value outside the enumeration both reach the "none" at
// the end.
const char* MatchName(AntennaDb::CalibratedAntenna::MatchKind kind) {
  switch (kind) {
    case AntennaDb::CalibratedAntenna::MatchKind::ExactId:
      return "exact id";
    case AntennaDb::CalibratedAntenna::MatchKind::ExactAlias:
      return "exact alias";
    case AntennaDb::CalibratedAntenna::MatchKind::SimilarAlias:
      return "similar alias";
    case AntennaDb::CalibratedAntenna::MatchKind::None:
      break;
  }
  return "none";
}

int List(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err) {
  const std::wstring path = DatabaseFile(options);
  if (!CheckDatabase(path, err)) return 1;
  Database database(path);
  for (const auto& [id, manufacturer] : AntennaDb::CollectDatabaseAntennas(database))
    out << Utf8(id) << "\t" << Utf8(manufacturer) << "\n";
  return 0;
}

int Lookup(const std::string& name, const std::map<std::string, std::string>& options, std::ostream& out,
           std::ostream& err) {
  const std::wstring path = DatabaseFile(options);
  if (!CheckDatabase(path, err)) return 1;
  Database database(path);
  AntennaDb::CalibratedAntenna antenna;
  antenna.LoadByBestName(&database, Util::Utf8ToWide(name));
  // A match of None is refused only together with a non-zero NewObject. With NewObject 0 the
  // antenna is still printed, and its Match line reads "none".
  if (antenna.Match == AntennaDb::CalibratedAntenna::MatchKind::None && antenna.Antenna.NewObject != 0) {
    err << "antenna: no antenna matches \"" << name << "\"\n";
    return 1;
  }
  AntennaDb::PhaseCenterOffset l1, l2, l5;
  antenna.GetAbsoluteOffsets(l1, l2, l5);
  // The score has three decimals here, while the lengths have one through Millimetres.
  out << "Id\t" << Utf8(antenna.Antenna.Id) << "\n"
      << "Match\t" << MatchName(antenna.Match) << "\t" << std::fixed << std::setprecision(3)
      << antenna.MatchScore << "\n"
      << "Radius\t" << Millimetres(antenna.Antenna.Radius) << "\n"
      << "MeasurePointHeight\t" << Millimetres(antenna.Antenna.MeasurePointHeight) << "\n";
  const std::pair<const char*, const AntennaDb::PhaseCenterOffset*> bands[] = {
      {"L1", &l1}, {"L2", &l2}, {"L5", &l5}};
  for (const auto& [band, offset] : bands)
    out << band << "\t" << Millimetres(offset->Dn) << "\t" << Millimetres(offset->De) << "\t"
        << Millimetres(offset->Du) << "\n";
  return 0;
}

// Reads every option into the antenna before anything is written, so a bad value leaves no file
// behind. Options not given keep what the UserAntenna constructor set.
int UserAdd(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err) {
  const auto id = options.find("id"), name = options.find("name");
  if (id == options.end() || name == options.end()) {
    err << "antenna user add: --id and --name are needed\n";
    return kBadArguments;
  }
  UserAntenna antenna(Util::Utf8ToWide(id->second));
  antenna.Name = Util::Utf8ToWide(name->second);
  const std::pair<const char*, BandOffset*> bands[] = {
      {"l1", &antenna.L1}, {"l2", &antenna.L2}, {"l5", &antenna.L5}};
  // The map is walked in key order, not in the order typed: with both --radius and --l1 wrong,
  // --l1 is the one reported.
  for (const auto& [key, value] : options) {
    bool ok = true;
    if (key == "radius")
      ok = ToNumber(value, antenna.Radius);
    else if (key == "mph")
      ok = ToNumber(value, antenna.MeasurePointHeight);
    else if (key != "id" && key != "name") {
      // Starts as refused, so a key that is none of the three bands ends as a bad option. A band's
      // key hands the decision to ToOffsets.
      ok = false;
      for (const auto& [band, offset] : bands)
        if (key == band) ok = ToOffsets(value, *offset);
    }
    if (!ok) {
      err << "antenna user add: bad --" << key << " \"" << value << "\"\n";
      return kBadArguments;
    }
  }
  // A malformed id gives 1 and not kBadArguments, the same as in the delete command.
  if (!UserAntennas::IsStorableId(antenna.Id)) {
    err << "antenna user add: the id must be USER_ANTENNA_ followed by digits\n";
    return 1;
  }
  if (!UserAntennas::Write(antenna)) {
    err << "antenna user add: could not write " << id->second << "\n";
    return 1;
  }
  // Prints the path of the antenna's file, so that a script can pick it up.
  out << Utf8(Util::CombinePath(UserAntennas::GetFolder(), antenna.Id + L".ini")) << "\n";
  return 0;
}

int UserList(std::ostream& out) {
  std::vector<UserAntenna> list;
  UserAntennas::LoadAll(list);
  for (const UserAntenna& antenna : list)
    out << Utf8(antenna.Id) << "\t" << Utf8(antenna.Name) << "\t" << Millimetres(antenna.Radius) << "\t"
        << Millimetres(antenna.MeasurePointHeight) << "\n";
  return 0;
}

// args still begins with "user", so the command is args[1] and the options of add start at 2. The
// exact word counts send "list extra" or a delete without an id down to the usage text.
int UserGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::string command = args.size() > 1 ? args[1] : "";
  if (command == "list" && args.size() == 2) return UserList(out);
  if (command == "delete" && args.size() == 3) {
    // The id is tested before Delete is called, which keeps a malformed id apart from a
    // well-formed one that Delete could not remove.
    if (!UserAntennas::IsStorableId(Util::Utf8ToWide(args[2]))) {
      err << "antenna user delete: the id must be USER_ANTENNA_ followed by digits\n";
      return 1;
    }
    if (UserAntennas::Delete(Util::Utf8ToWide(args[2]))) return 0;
    err << "antenna user delete: no user antenna " << args[2] << "\n";
    return 1;
  }
  std::map<std::string, std::string> options;
  if (command == "add" && ParseOptions(args, 2, options)) return UserAdd(options, out, err);
  err << "usage: yq-tool " << kAntennaUsage << "\n";
  return kBadArguments;
}

}  // namespace

// Here args[0] is already the command. A ParseOptions that fails lets control fall through to the
// usage text; the pairs it had stored by then are not used, as no later branch matches the same
// command. The size test in lookup must stand before args[1] is used.
int RunAntennaGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? "" : args[0];
  std::map<std::string, std::string> options;
  if (command == "list" && ParseOptions(args, 1, options)) return List(options, out, err);
  if (command == "lookup" && args.size() >= 2 && ParseOptions(args, 2, options))
    return Lookup(args[1], options, out, err);
  if (command == "user") return UserGroup(args, out, err);
  err << "usage: yq-tool " << kAntennaUsage << "\n";
  return kBadArguments;
}

}  // namespace YqTool
