/*
 * Gives tests a throwaway SQLite file, row classes to map onto it, and a way to see what the
 * mapper sent. A statement passes through RecordingConnection, which keeps the text and returns a
 * RecordingCommand; that one notes each bind in the connection's list before forwarding it.
 * Sample, Style and Layer share one pattern: an abstract row interface, a field set pairing column
 * names with its accessors, a key read through the same interface, and an object_type holding the
 * values. Lifetimes nest: the folder should outlast the connections, the recording connection its
 * commands, and a row the keys that point at it.
 */
#pragma once
// Shared fixtures of the mapping tests: a temporary folder, small mapped tables, and a connection
// decorator that records statement texts and bind calls on their way to a real SQLite file.

#include "Orm/Core/FieldType.h"
#include "Orm/Mapping/FieldSet.h"
#include "Orm/Mapping/TableObjects.h"
#include "Orm/Query/PredicateBuilderImpl.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Orm/Sqlite/IDbCommand.h"

#include <sqlite3.h>

#include <boost/lexical_cast.hpp>
#include <boost/make_shared.hpp>
#include <boost/noncopyable.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace OrmTest {

// The destructor deletes the folder with everything in it, so keep a single owner: a copy would
// delete the same path when it goes. Declare it before any connection to a file inside, so that
// the connection closes first; Windows refuses to delete open files.
class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    // Two random draws make a clash between test runs sharing the system's temporary directory
    // unlikely.
    path = std::filesystem::temp_directory_path() /
           ("yq-orm-" + std::to_string(random()) + std::to_string(random()));
    // This overload throws on failure, so a test stops here rather than running without its
    // folder.
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters in a destructor; a
    // folder that cannot be removed is simply left behind.
    std::filesystem::remove_all(path, ignored);
  }
  // Only builds the path and creates nothing. The name should be relative, since joining an
  // absolute path replaces the folder.
  std::string File(const std::string& name) const { return (path / name).string(); }

  std::filesystem::path path;
};

// Returns an empty pointer when the file cannot be opened, so test the result before using it.
inline boost::shared_ptr<uorm::sqlite::DbWrapper> OpenDb(const std::string& file) {
  auto connection = uorm::sqlite::DbWrapper::Create();
  const char* path = file.c_str();
  if (!connection->Open(path)) return boost::shared_ptr<uorm::sqlite::DbWrapper>();
  return connection;
}

// Records every text prepared and every bind, then passes it on.
class RecordingCommand : public uorm::IDbCommand {
 public:
  // The log is borrowed, not owned, and must outlive this command.
  RecordingCommand(boost::shared_ptr<uorm::IDbCommand> inner, std::vector<std::string>* log)
      : inner(inner), log(log) {}
  // Passed on without a log entry: texts are noted by RecordingConnection::CreateCommand, so a
  // text prepared again here does not show up there.
  bool Prepare(const std::string& text) override { return inner->Prepare(text); }
  const std::string& GetText() override { return inner->GetText(); }
  // As in the other binds, the comma operator logs first and then returns the inner result, so a
  // bind that fails is still listed.
  int BindNull(int i) override { return Log(i, "null"), inner->BindNull(i); }
  int BindInt(int i, int v) override { return Log(i, "int " + std::to_string(v)), inner->BindInt(i, v); }
  int BindInt64(int i, std::int64_t v) override {
    return Log(i, "int64 " + std::to_string(v)), inner->BindInt64(i, v);
  }
  int BindDouble(int i, double v) override {
    // lexical_cast keeps the digits needed to tell doubles apart and drops padding: 0.5 is logged
    // as "double 0.5", where std::to_string would give "0.500000" and would round small values to
    // zero.
    return Log(i, "double " + boost::lexical_cast<std::string>(v)), inner->BindDouble(i, v);
  }
  int BindUuid(int i, const boost::uuids::uuid& v) override {
    return Log(i, "uuid " + boost::uuids::to_string(v)), inner->BindUuid(i, v);
  }
  int BindBlob(int i, const std::vector<unsigned char>& v) override {
    // Logs the size and not the bytes: three bytes bound at index 6 become "6: blob 3". Two blobs
    // of equal length look the same in the log.
    return Log(i, "blob " + std::to_string(v.size())), inner->BindBlob(i, v);
  }
  int BindText(int i, const std::string& v) override { return Log(i, "text " + v), inner->BindText(i, v); }
  int BindDateTime(int i, const uorm::TDateTime& v) override {
    return Log(i, "time " + std::to_string(v.seconds)), inner->BindDateTime(i, v);
  }
  boost::shared_ptr<uorm::ICursor> CreateCursor(uorm::ISelectResultStorage* s) override {
    return inner->CreateCursor(s);
  }
  int FirstParameterIndex() override { return inner->FirstParameterIndex(); }
  bool Select(uorm::ISelectResultStorage& s) override { return inner->Select(s); }
  bool ExecuteNonQuery() override { return inner->ExecuteNonQuery(); }
  std::int64_t LastInsertRowId() override { return inner->LastInsertRowId(); }
  int Reset() override { return inner->Reset(); }
  int ClearBindings() override { return inner->ClearBindings(); }

 private:
  // The index is logged just as the caller passed it, so expected entries must count from
  // FirstParameterIndex(). Binding the int 5 at index 1 gives "1: int 5".
  void Log(int index, const std::string& what) { log->push_back(std::to_string(index) + ": " + what); }

  boost::shared_ptr<uorm::IDbCommand> inner;
  std::vector<std::string>* log;
};

// Do not copy or move it once commands exist, because they keep a pointer to its binds member.
class RecordingConnection : public uorm::IDbWrapper {
 public:
  explicit RecordingConnection(boost::shared_ptr<uorm::IDbWrapper> inner) : inner(inner) {}
  // SQL run directly is not added to texts; only CreateCommand adds to that list.
  bool ExecuteSql(const std::string& text) override { return inner->ExecuteSql(text); }
  boost::shared_ptr<uorm::IDbCommand> CreateCommand(const std::string& text) override {
    // Noted before the inner call, so a statement that fails to compile can still be inspected.
    texts.push_back(text);
    boost::shared_ptr<uorm::IDbCommand> command = inner->CreateCommand(text);
    // An empty result goes back unwrapped, so callers see the failure as they would without the
    // decorator.
    if (!command) return command;
    return boost::make_shared<RecordingCommand>(command, &binds);
  }
  const std::string& GetLastError() override { return inner->GetLastError(); }
  // The comma binds loosest, so the attempt is counted first. With beginResult false, && stops
  // there and returns false: begins goes up by one while the real connection never starts a
  // transaction.
  bool BeginTransaction() override { return ++begins, beginResult && inner->BeginTransaction(); }
  bool RollbackTransaction() override { return ++rollbacks, inner->RollbackTransaction(); }
  bool CommitTransaction() override { return ++commits, inner->CommitTransaction(); }
  const char* GetDriverName() override { return inner->GetDriverName(); }
  int ReservedValue() override { return inner->ReservedValue(); }
  std::string QuoteName(const std::string& name) override { return inner->QuoteName(name); }
  std::int64_t ChangedRows() override { return inner->ChangedRows(); }

  std::vector<std::string> texts;
  // All commands of this connection append here in call order, with no mark of which statement a
  // bind belongs to. Clear it between steps to look at one statement alone.
  std::vector<std::string> binds;
  // These count calls, not successes.
  int begins = 0, commits = 0, rollbacks = 0;
  bool beginResult = true;  // false injects a refused BEGIN

 private:
  boost::shared_ptr<uorm::IDbWrapper> inner;
};

// Table Sample: a generated 64-bit key and one column of every bindable kind.
namespace Sample {
namespace detail {
class interface_type {
 public:
  virtual ~interface_type() = default;
  virtual std::int64_t GetID() const = 0;
  virtual void SetID(std::int64_t) = 0;
  virtual const std::string& GetName() const = 0;
  virtual void SetName(const std::string&) = 0;
  // An empty pointer stands for a null column. SetNote takes a plain value, hence the separate
  // ClearNote to get back to null.
  virtual boost::shared_ptr<std::string> GetNote() const = 0;
  virtual void SetNote(const std::string&) = 0;
  virtual void ClearNote() = 0;
  virtual uorm::TDateTime GetStamp() const = 0;
  virtual void SetStamp(const uorm::TDateTime&) = 0;
  virtual boost::shared_ptr<double> GetRatio() const = 0;
  virtual void SetRatio(double) = 0;
  virtual const std::vector<unsigned char>& GetData() const = 0;
  virtual void SetData(const std::vector<unsigned char>&) = 0;
  virtual const boost::uuids::uuid& GetRef() const = 0;
  virtual void SetRef(const boost::uuids::uuid&) = 0;
};
// Column names and their order match Schema(), so change the two together. The fourth argument is
// true just for Note and Ratio, the columns whose getters return a pointer that may be empty.
struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  table_info() : FieldSet("Sample") {
    namespace F = uorm::FieldType;
    typedef interface_type I;
    // The trailing true is passed for this column alone; it is the key that the database
    // generates.
    AddColumn("ID", F::Int64, 8, false, &I::GetID, &I::SetID, true);
    AddColumn("Name", F::String, 32, false, &I::GetName, &I::SetName);
    AddColumn("Note", F::Text, 0, true, &I::GetNote, &I::SetNote);
    AddColumn("Stamp", F::DateTime, 0, false, &I::GetStamp, &I::SetStamp);
    AddColumn("Ratio", F::Double, 0, true, &I::GetRatio, &I::SetRatio);
    AddColumn("Data", F::Blob, 0, false, &I::GetData, &I::SetData);
    AddColumn("Ref", F::Uuid, 0, false, &I::GetRef, &I::SetRef);
  }
};
class iprimary_key : public Mapper::DB::IUniqueKey {
 public:
  virtual std::int64_t GetID() const = 0;
};
// Reads the ID from the row at each call, so a key made before an insert shows the new ID once
// SetID has run. The row must outlive it.
class interface_based_primary_key : public iprimary_key, private boost::noncopyable {
 public:
  explicit interface_based_primary_key(const interface_type* row) : row(row) {}
  std::int64_t GetID() const override { return row->GetID(); }

 private:
  const interface_type* row;
};
// Holds its own copy of the ID, so it can name a row for which no object exists.
class value_based_primary_key : public iprimary_key {
 public:
  explicit value_based_primary_key(std::int64_t id = 0) : id(id) {}
  std::int64_t GetID() const override { return id; }

 private:
  std::int64_t id;
};
struct primary_key_info : uorm::interface_mapper::FieldSet<iprimary_key> {
  primary_key_info() : FieldSet("Sample::primary_key") {
    // A key column has a getter and no setter: keys are read, never filled in.
    AddKeyColumn("ID", uorm::FieldType::Int64, 8, &iprimary_key::GetID);
  }
};
}  // namespace detail

class object_type : public detail::interface_type {
 public:
  std::int64_t GetID() const override { return id; }
  void SetID(std::int64_t v) override { id = v; }
  const std::string& GetName() const override { return name; }
  void SetName(const std::string& v) override { name = v; }
  boost::shared_ptr<std::string> GetNote() const override { return note; }
  // Allocates a new string each time, so a pointer fetched earlier keeps the old text instead of
  // changing under its holder.
  void SetNote(const std::string& v) override { note = boost::make_shared<std::string>(v); }
  void ClearNote() override { note.reset(); }
  uorm::TDateTime GetStamp() const override { return stamp; }
  void SetStamp(const uorm::TDateTime& v) override { stamp = v; }
  boost::shared_ptr<double> GetRatio() const override { return ratio; }
  void SetRatio(double v) override { ratio = boost::make_shared<double>(v); }
  const std::vector<unsigned char>& GetData() const override { return data; }
  void SetData(const std::vector<unsigned char>& v) override { data = v; }
  const boost::uuids::uuid& GetRef() const override { return ref; }
  void SetRef(const boost::uuids::uuid& v) override { ref = v; }

  std::int64_t id = 0;
  std::string name;
  boost::shared_ptr<std::string> note;
  uorm::TDateTime stamp;
  boost::shared_ptr<double> ratio;
  std::vector<unsigned char> data;
  // The braces zero the bytes, so a fresh row does not carry indeterminate ones.
  boost::uuids::uuid ref{};
};

struct table : uorm::interface_mapper::BasicTable<detail::table_info, detail::primary_key_info,
                                                  detail::iprimary_key, detail::interface_based_primary_key> {
};
struct TableResultHandler : uorm::interface_mapper::BasicTableResultHandler<table> {
  using BasicTableResultHandler::BasicTableResultHandler;
};

inline const char* Schema() {
  // INTEGER PRIMARY KEY makes ID an alias of SQLite's rowid, so an insert that leaves it out gets
  // a value assigned, which LastInsertRowId can report.
  return "CREATE TABLE Sample (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, Note TEXT, Stamp INTEGER, Ratio "
         "REAL, "
         "Data BLOB, Ref BLOB)";
}
}  // namespace Sample

// The key both join tables have: the 64-bit column "ID" of the row interface I, described under
// the table's name followed by "::primary_key".
template <class I>
struct IdKeyOf {
  // Nested in the template, so each row interface gets its own key type and a Style key cannot be
  // passed where a Layer key is expected.
  class iprimary_key : public Mapper::DB::IUniqueKey {
   public:
    virtual std::int64_t GetID() const = 0;
  };
  class interface_based_primary_key : public iprimary_key {
   public:
    explicit interface_based_primary_key(const I* row) : row(row) {}
    std::int64_t GetID() const override { return row->GetID(); }

   private:
    const I* row;
  };
  struct primary_key_info : uorm::interface_mapper::FieldSet<iprimary_key> {
    // The table name is a parameter because one template serves both tables: "Style" gives
    // "Style::primary_key".
    explicit primary_key_info(const std::string& table)
        : uorm::interface_mapper::FieldSet<iprimary_key>(table + "::primary_key") {
      // The base class depends on I, so without this-> the compiler would not look for
      // AddKeyColumn there.
      this->AddKeyColumn("ID", uorm::FieldType::Int64, 0, &iprimary_key::GetID);
    }
  };
};

// Tables Layer and Style for joins: a layer refers to its style.
namespace Style {
namespace detail {
class interface_type {
 public:
  virtual ~interface_type() = default;
  virtual std::int64_t GetID() const = 0;
  virtual void SetID(std::int64_t) = 0;
  virtual std::int64_t GetColor() const = 0;
  virtual void SetColor(std::int64_t) = 0;
};
struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  table_info() : FieldSet("Style") {
    AddColumn("ID", uorm::FieldType::Int64, 0, false, &interface_type::GetID, &interface_type::SetID);
    AddColumn("Color", uorm::FieldType::Int64, 0, false, &interface_type::GetColor,
              &interface_type::SetColor);
  }
};
typedef IdKeyOf<interface_type> id_key;
typedef id_key::iprimary_key iprimary_key;
typedef id_key::interface_based_primary_key interface_based_primary_key;
struct primary_key_info : id_key::primary_key_info {
  // Supplies the name, which makes the type default constructible like Sample's key info.
  primary_key_info() : id_key::primary_key_info("Style") {}
};
}  // namespace detail
class object_type : public detail::interface_type {
 public:
  std::int64_t GetID() const override { return id; }
  void SetID(std::int64_t v) override { id = v; }
  std::int64_t GetColor() const override { return color; }
  void SetColor(std::int64_t v) override { color = v; }
  std::int64_t id = 0, color = 0;
};
struct table : uorm::interface_mapper::BasicTable<detail::table_info, detail::primary_key_info,
                                                  detail::iprimary_key, detail::interface_based_primary_key> {
};
struct TableResultHandler : uorm::interface_mapper::BasicTableResultHandler<table> {
  using BasicTableResultHandler::BasicTableResultHandler;
};
}  // namespace Style

namespace Layer {
namespace detail {
class interface_type {
 public:
  virtual ~interface_type() = default;
  virtual std::int64_t GetID() const = 0;
  virtual void SetID(std::int64_t) = 0;
  virtual const std::string& GetName() const = 0;
  virtual void SetName(const std::string&) = 0;
  virtual std::int64_t GetStyleID() const = 0;
  virtual void SetStyleID(std::int64_t) = 0;
};
struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  table_info() : FieldSet("Layer") {
    typedef interface_type I;
    AddColumn("ID", uorm::FieldType::Int64, 0, false, &I::GetID, &I::SetID);
    AddColumn("Name", uorm::FieldType::String, 32, false, &I::GetName, &I::SetName);
    // A plain integer column that holds the ID of a Style row; nothing here checks that such a row
    // exists. Both tables also have a column named ID, so a joined statement has to qualify it.
    AddColumn("StyleID", uorm::FieldType::Int64, 0, false, &I::GetStyleID, &I::SetStyleID);
  }
};
typedef IdKeyOf<interface_type> id_key;
typedef id_key::iprimary_key iprimary_key;
typedef id_key::interface_based_primary_key interface_based_primary_key;
struct primary_key_info : id_key::primary_key_info {
  primary_key_info() : id_key::primary_key_info("Layer") {}
};
}  // namespace detail
class object_type : public detail::interface_type {
 public:
  std::int64_t GetID() const override { return id; }
  void SetID(std::int64_t v) override { id = v; }
  const std::string& GetName() const override { return name; }
  void SetName(const std::string& v) override { name = v; }
  std::int64_t GetStyleID() const override { return styleId; }
  void SetStyleID(std::int64_t v) override { styleId = v; }
  std::int64_t id = 0, styleId = 0;
  std::string name;
};
struct table : uorm::interface_mapper::BasicTable<detail::table_info, detail::primary_key_info,
                                                  detail::iprimary_key, detail::interface_based_primary_key> {
};
struct TableResultHandler : uorm::interface_mapper::BasicTableResultHandler<table> {
  using BasicTableResultHandler::BasicTableResultHandler;
};
}  // namespace Layer

// A layer with its style inside: how joined columns land in the main table's objects.
struct LayerWithStyle : Layer::object_type {
  // Held by value, so it is present even when no style was read; its id and color are then 0,
  // which looks the same as stored zeros.
  Style::object_type style;
};

}  // namespace OrmTest
