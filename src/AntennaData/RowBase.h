#pragma once
// What every row class of the antenna database shares. A row class is its columns (a plain
// struct, the first base, so the fields exist before this base loads them) and this base with
// the types of its key columns: the constructors, the operations and the statement texts, the
// database the row works on (not owned, may be absent) and NewObject, true while the object stands
// for no row of the file.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "AntennaData/RowSql.h"
#include "SqliteWrapper/Query.h"

namespace AntennaDb {

// A statement for the statement constructor, so that it is never taken for a text key.
struct Statement {
  std::wstring text;
};

template <class Row>
struct Field {
  const wchar_t* name;
  std::variant<std::wstring Row::*, int Row::*, double Row::*> member;
};

template <class Row, class... Keys>
class RowBase {
 public:
  // An empty row: texts empty, numbers 0.
  explicit RowBase(Database* database) : database_(database) { Clear(); }
  // The first row of the statement; new when there is none.
  RowBase(Database* database, const Statement& statement) : database_(database) { Select(statement.text); }
  // From the current row of an open query.
  RowBase(Database* database, Query& query, int firstColumn) : database_(database) {
    LoadFromRow(query, firstColumn);
    NewObject = 0;
  }
  // The row of the key; new and cleared when there is none.
  RowBase(Database* database, const Keys&... keys) : database_(database) { LoadByKey(Values{keys...}); }

  // Every column set to this object's values for the row of the given key (which moves the row
  // when the key fields were changed). A failed statement is silent, as the file is opened
  // without an error sink.
  void Update(const Keys&... keys) { UpdateKey(Values{keys...}); }

  // Runs on the row's database; -1 when there is none or the statement failed (NewObject then
  // stays as it was).
  std::int64_t Insert() {
    const std::int64_t id = database_ ? RowSql::Insert(*database_, Spec(), GetValues()) : -1;
    if (id >= 0) NewObject = 0;
    return id;
  }
  std::int64_t InsertInto(Database& database) const { return RowSql::Insert(database, Spec(), GetValues()); }
  // Every column set to this object's values for the row of this object's own key.
  void Update() { UpdateKey(KeyValues()); }
  // Insert when new (its row id), else Update (0); -1 when the statement failed, never a row id
  // or 0 that a failed statement did not earn.
  std::int64_t Save() {
    if (IsNew()) return Insert();
    return UpdateKey(KeyValues()) ? 0 : -1;
  }
  // Deletes the row of this object's key; nothing while the object is new.
  void Erase() {
    if (!IsNew() && database_) RowSql::Delete(*database_, Spec(), KeyValues());
  }
  void Clear() { SetValues(RowSql::EmptyRow(Spec())); }
  // Loads the first row of the statement ("select * " becomes the column list); a statement
  // without a row leaves the row cleared and new.
  void Select(const std::wstring& statement) {
    Clear();
    Values values;
    if (database_ && RowSql::SelectFirst(*database_, Spec(), statement, values)) {
      SetValues(values);
      NewObject = 0;
    }
  }
  void LoadFromRow(Query& query, int firstColumn) {
    Clear();
    Values values;
    RowSql::ReadRow(query, Spec(), firstColumn, values);
    SetValues(values);
  }
  static int ColumnCount() { return static_cast<int>(Row::Fields().size()); }

  std::wstring ToXml() const { return RowSql::XmlText(Spec(), GetValues()); }
  std::wstring ToXml(const std::wstring& attribute, const std::wstring& value) const {
    return RowSql::XmlText(Spec(), GetValues(), attribute, value);
  }

  // A 16-bit flag, as the file's other users keep it.
  std::int16_t NewObject = 1;

 protected:
  // For the row classes' own tests, through a class derived from the row: the database, the
  // table's description and the literal statement texts of this row (what a peer of the file
  // format would run).
  static constexpr std::size_t kKeyCount = sizeof...(Keys);
  Database* GetDatabase() const { return database_; }
  bool IsNew() const { return NewObject != 0; }
  static const TableSpec& Spec() {
    static const TableSpec spec = MakeSpec();
    return spec;
  }
  std::wstring InsertStatementText() const { return RowSql::InsertText(Spec(), GetValues()); }
  std::wstring UpdateStatementText() const { return RowSql::UpdateText(Spec(), GetValues(), KeyValues()); }
  std::wstring UpdateStatementText(const Keys&... keys) const {
    return RowSql::UpdateText(Spec(), GetValues(), Values{keys...});
  }
  std::wstring DeleteStatementText() const { return RowSql::DeleteText(Spec(), KeyValues()); }
  std::wstring LookupStatementText() const { return RowSql::LookupText(Spec(), KeyValues()); }
  static std::wstring LookupStatementText(const Keys&... keys) {
    return RowSql::LookupText(Spec(), Values{keys...});
  }

 private:
  void LoadByKey(const Values& key) {
    Clear();
    Values values;
    if (database_ && RowSql::Lookup(*database_, Spec(), key, values)) {
      SetValues(values);
      NewObject = 0;
    }
  }
  bool UpdateKey(const Values& key) {
    return database_ && RowSql::Update(*database_, Spec(), GetValues(), key);
  }

  Values GetValues() const {
    Values values;
    const Row& row = static_cast<const Row&>(*this);
    for (const Field<Row>& field : Row::Fields())
      std::visit([&](auto member) { values.emplace_back(row.*member); }, field.member);
    return values;
  }
  void SetValues(const Values& values) {
    Row& row = static_cast<Row&>(*this);
    std::size_t k = 0;
    for (const Field<Row>& field : Row::Fields()) {
      std::visit(
          [&](auto member) {
            using Type = std::decay_t<decltype(row.*member)>;
            row.*member = std::get<Type>(values[k]);
          },
          field.member);
      ++k;
    }
  }
  Values KeyValues() const {
    Values values = GetValues();
    values.resize(kKeyCount);
    return values;
  }

  static TableSpec MakeSpec() {
    TableSpec spec{Row::kTable, {}, kKeyCount};
    for (const Field<Row>& field : Row::Fields()) {
      const ColumnKind kind = field.member.index() == 0   ? ColumnKind::Text
                              : field.member.index() == 1 ? ColumnKind::Integer
                                                          : ColumnKind::Real;
      spec.columns.push_back(ColumnSpec{field.name, kind});
    }
    return spec;
  }

  Database* database_;
};

}  // namespace AntennaDb
