/*
 * Reports whether the per-map tables of a map database can be read to their end, and lists,
 * searches and extends the feature code store. The first path opens the SQLite file itself through
 * the ORM wrapper, while the second goes through a storage object set on the program's data
 * folder. Both return 2 for a wrong word count and 1 for a failure.
 */
#include "MapsStoreCommands.h"

#include "MapDatabase/Stores/MapDb.h"
#include "MapTableMapping/Code/CodeStorage.h"
#include "MapTableMapping/DbMap2/MapTableRowCounts.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>
#include <boost/uuid/random_generator.hpp>

#include <filesystem>

namespace YqTool {

int RunMapsOrmRead(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return 2;
  // The map's file as the program's store finds it in that folder.
  const MapsDb::MapDb store;
  const std::filesystem::path file(Util::WideToUtf8(store.FileIn(Util::Utf8ToWide(args[1]))));
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    err << "no map database " << file.string() << "\n";
    return 1;
  }
  boost::shared_ptr<uorm::sqlite::DbWrapper> db = uorm::sqlite::DbWrapper::Create();
  const std::string path = file.string();
  const char* utf8 = path.c_str();
  // SQLite keeps foreign key enforcement per connection and usually off, so it is switched on
  // right after opening.
  if (!db->Open(utf8) || !db->ExecuteSql("PRAGMA foreign_keys = ON")) {
    err << "cannot open " << file.string() << ": " << db->GetLastError() << "\n";
    return 1;
  }
  int rc = 0;
  for (const DbMap2::TableRowCount& table : DbMap2::ReadAllTables(*db)) {
    out << table.table << "\t" << table.rows << "\t" << (table.readToEnd ? "ok" : "failed") << "\n";
    // One failed table sets the exit code, but the loop goes on so that later tables are reported
    // too.
    if (!table.readToEnd) rc = 1;
  }
  return rc;
}

int RunMapsCodes(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return 2;
  // The folder is set before the storage is built, so that the storage works on the data folder of
  // this run.
  CodeDB::SetDataDirectory(Util::GetDataDirectory());
  _CodeNS_::CodeStorage storage;
  const std::string& command = args[1];
  if (command == "list" && args.size() == 2) {
    for (const auto& code : storage.SelectAll()) out << code->GetName() << "\n";
    return 0;
  }
  if (command == "find" && args.size() == 3) {
    for (const auto& code : storage.SelectByName(args[2])) out << code->GetName() << "\n";
    return 0;
  }
  if (command == "add" && (args.size() == 3 || args.size() == 4) && !args[2].empty()) {
    auto code = boost::make_shared<_CodeNS_::Code>();
    code->SetUuid(boost::uuids::random_generator()());
    code->SetName(args[2]);
    if (args.size() == 4) code->SetSymbol(args[3]);
    if (!storage.Insert(code)) {
      err << "code " << args[2] << " was not stored (the name may exist already)\n";
      return 1;
    }
    return 0;
  }
  return 2;
}

}  // namespace YqTool
