#pragma once
// What every table unit of the map databases shares: how a row interface and its row object are
// spelt out from one column list, the write entry operations over the mapping library, and the
// read of a table into a vector of domain objects.
//
// A unit lists its columns once, as an X-macro of COLUMN(type, Name, typeCode, size) and
// NULLABLE(type, Name, typeCode, size) entries; the macros below turn that list into the row
// interface's pure accessors, the row object's members and accessors, the copy from another row
// and the column list of the table description.

#include "Orm/Core/FieldType.h"
#include "Orm/Mapping/FieldSet.h"
#include "Orm/Mapping/IUniqueKey.h"
#include "Orm/Mapping/TableObjects.h"
#include "Orm/Query/PredicateBuilderImpl.h"
#include "Orm/Query/BaseQueryable.h"
#include "Orm/Query/IPredicate.h"
#include "Orm/Query/Predicates.h"
#include "Orm/Storage/OutputIterators.h"
#include "Orm/Write/WriteStatements.h"

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace DbMap2 {
namespace unit {

// How a column value of type T is handed out and taken in: identifiers, texts and byte vectors by
// constant reference, numbers by value.
template <class T>
struct Pass {
  typedef const T& type;
};
template <>
struct Pass<std::int64_t> {
  typedef std::int64_t type;
};
template <>
struct Pass<double> {
  typedef double type;
};

// Whether a nullable value of the row object Row becomes NULL when its replacement cannot be
// allocated (a resource's owner), rather than keeping the value it had. A table that wants it
// specialises this before its row object is defined.
template <class Row>
struct ClearsOnFailedSet : std::false_type {};

template <class Row, class T>
void SetNullable(boost::shared_ptr<T>& member, const T& value) {
  if (ClearsOnFailedSet<Row>::value) member.reset();
  member = boost::make_shared<T>(value);
}

// The update of the map tables writes its condition after " where " (the general and resource
// families keep the landed " where").
constexpr const char* kSpacedWhere = " where ";

// Entry operations over the table object T. Update and Delete report whether the statement ran to
// its end, as R: 1 or 0 for the eight tables of a map file and the feature codes, true or false
// for coordinate systems, resources and the general maps; the rows it changed are the
// connection's ChangedRows() right after the call.
// Each insert builds its table and key descriptions and its statement afresh and releases them
// when it returns: nothing of a table stays behind on the connection between calls.
template <class T>
bool Insert(uorm::IDbWrapper& db, typename T::interface_type& row) {
  T table;
  boost::shared_ptr<uorm::IDbCommand> command = Mapper::DB::MakeInsertCommand(db, table);
  if (!command) return false;
  Mapper::DB::BindInsertValues(*command, row, table);
  if (!command->ExecuteNonQuery()) return false;
  typename T::primary_key_info keyInfo;
  Mapper::DB::StoreGeneratedKey(table, keyInfo, row, command->LastInsertRowId());
  return true;
}
template <class T, class R = bool>
R UpdateByKey(uorm::IDbWrapper& db, const typename T::interface_type& row, const typename T::iprimary_key& key) {
  return static_cast<R>(Mapper::DB::Update<T>(db, row, key) != 0);
}
template <class T, class R = bool>
R Update(uorm::IDbWrapper& db, typename T::interface_type& row) {
  return static_cast<R>(Mapper::DB::Update<T>(db, row) != 0);
}
template <class T, class R = bool>
R DeleteByKey(uorm::IDbWrapper& db, const typename T::iprimary_key& key) {
  return static_cast<R>(Mapper::DB::detail::DeleteByKey<T>(db, key) != 0);
}
template <class T, class R = bool>
R Delete(uorm::IDbWrapper& db, typename T::interface_type& row) {
  return static_cast<R>(Mapper::DB::Delete<T>(db, row) != 0);
}

// The reference of a column of a table description alone (no alias: the table's name qualifies
// the column); std::logic_error for a column that the table does not declare.
template <class Info>
Queryable::ColumnRef make_column_builder(const Info& info, const std::string& name) {
  static const std::string noAlias;
  const auto* getter = info.FindGetter(name);
  if (getter == nullptr) throw std::logic_error("uorm: no column " + name + " in table " + info.GetName());
  return Queryable::ColumnRef(Queryable::CreatePredicateBuilder(getter, &noAlias, &info.GetName()));
}

// Condition over a handler whose alias the caller chose; null for no condition.
template <class Handler>
using Condition = boost::function<Queryable::IPredicate*(const Handler&)>;
// Ordering over the same handler; null for the order SQLite returns.
template <class Handler>
using Order = boost::function<Queryable::IOrderByEntry*(const Handler&)>;

// A comparison of a real column (the times of the map databases) with a bound double.
inline Queryable::IPredicate* CompareReal(const Queryable::ColumnRef& column, Queryable::ComparisonType type,
                                         double value) {
  return new Queryable::ComparisonPredicate<double>(column->GetField(), type, value, column->GetAlias(),
                                                    column->GetTableName());
}

// Reads the rows of Handler's table that meet the condition as new D objects, appended in the order
// SQLite returns them. A row dropped for a NULL in a non-nullable column stays in `rows` as an empty
// element, where it was read: a caller that dereferences the elements checks each one.
// False when the statement could not run to its end (rows read before stay in `rows`).
template <class Handler, class D>
bool ReadIntoKeepingDropped(uorm::IDbWrapper& db, std::vector<boost::shared_ptr<D>>& rows,
                            const Condition<Handler>& condition = Condition<Handler>(),
                            const Order<Handler>& order = Order<Handler>()) {
  typedef typename Handler::interface_type I;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<D>>, I> Iterator;
  auto handler = boost::make_shared<Handler>(boost::make_shared<Iterator>(&rows, &boost::make_shared<D>));
  Queryable::QueryableEx query(boost::make_shared<Queryable::detail::TableAdapterWithResult<Handler>>(handler));
  if (condition) query.Where(condition(*handler));
  if (order) query.AddOrderBy(order(*handler));
  return query.Execute(db);
}

// As ReadIntoKeepingDropped, but a dropped row leaves no element behind: for the per-map reads
// whose callers take every element as a row.
template <class Handler, class D>
bool ReadInto(uorm::IDbWrapper& db, std::vector<boost::shared_ptr<D>>& rows,
              const Condition<Handler>& condition = Condition<Handler>(),
              const Order<Handler>& order = Order<Handler>()) {
  const std::size_t first = rows.size();
  const bool ok = ReadIntoKeepingDropped<Handler, D>(db, rows, condition, order);
  rows.erase(std::remove(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(), boost::shared_ptr<D>()),
             rows.end());
  return ok;
}

// The one row that meets the condition (the last when several do), or an empty pointer: each row
// replaces the one before, so a last row dropped for a NULL in a non-nullable column leaves none.
// A limit above 0 caps the rows the statement delivers.
template <class Handler, class D>
boost::shared_ptr<D> ReadOne(uorm::IDbWrapper& db, const Condition<Handler>& condition, std::int32_t limit = 0) {
  typedef typename Handler::interface_type I;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<boost::shared_ptr<D>, I> Iterator;
  boost::shared_ptr<D> row;
  auto handler = boost::make_shared<Handler>(boost::make_shared<Iterator>(&row, &boost::make_shared<D>));
  Queryable::QueryableEx query(boost::make_shared<Queryable::detail::TableAdapterWithResult<Handler>>(handler));
  if (condition) query.Where(condition(*handler));
  if (limit > 0) query.SetLimit(limit);
  query.Execute(db);
  return row;
}

// A read by one identifier column (a shape's coordinates, a set's links, a row by ID) run many
// times with another identifier; each read is a query of its own, prepared and released with it.
// The connection must outlive it.
template <class Handler, class D>
class PreparedRead : private boost::noncopyable {
 public:
  typedef std::vector<boost::shared_ptr<D>> Rows;

  PreparedRead(uorm::IDbWrapper& db, const std::string& column, const Order<Handler>& order = Order<Handler>())
      : db(db),
        column(column),
        order(order),
        handler(boost::make_shared<Handler>(boost::make_shared<Iterator>(&rows, &boost::make_shared<D>))),
        adapter(boost::make_shared<Queryable::detail::TableAdapterWithResult<Handler>>(handler)) {}

  // The rows whose column holds the identifier; a row dropped for a NULL in a non-nullable column
  // stays as an empty element where it was read.
  Rows Read(const boost::uuids::uuid& id, bool* ok = nullptr) {
    rows.clear();
    Queryable::QueryableEx query(adapter);
    query.Where(Queryable::Column(*handler, column)->Equal(id));
    if (order) query.AddOrderBy(order(*handler));
    const bool done = query.Execute(db);
    if (ok != nullptr) *ok = done;
    Rows result;
    result.swap(rows);
    return result;
  }

 private:
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<Rows, typename Handler::interface_type> Iterator;

  uorm::IDbWrapper& db;
  std::string column;
  Order<Handler> order;
  Rows rows;
  boost::shared_ptr<Handler> handler;
  boost::shared_ptr<Queryable::detail::TableAdapterWithResult<Handler>> adapter;
};

}  // namespace unit
}  // namespace DbMap2

// Row interface: pure accessors of each column; a nullable column adds the operation that makes
// it NULL: Clear<Column> in the eight tables of a map file, Reset<Column> in the others (where
// Clear<Column> goes through the row's own Reset).
#define DBMAP2_DECLARE_COLUMN(T, Name, code, size)                          \
  virtual ::DbMap2::unit::Pass<T>::type Get##Name() const = 0;              \
  virtual void Set##Name(::DbMap2::unit::Pass<T>::type value) = 0;
#define DBMAP2_DECLARE_NULLABLE(T, Name, code, size)                        \
  virtual boost::shared_ptr<T> Get##Name() const = 0;                       \
  virtual void Set##Name(::DbMap2::unit::Pass<T>::type value) = 0;          \
  virtual void Reset##Name() = 0;                                           \
  void Clear##Name() { Reset##Name(); }
#define DBMAP2_DECLARE_CLEARED(T, Name, code, size)                         \
  virtual boost::shared_ptr<T> Get##Name() const = 0;                       \
  virtual void Set##Name(::DbMap2::unit::Pass<T>::type value) = 0;          \
  virtual void Clear##Name() = 0;

// Row object: the accessors over one member per column (a nullable one behind a shared pointer,
// replaced on every set so that a value handed out earlier keeps what it read).
#define DBMAP2_DEFINE_COLUMN(T, Name, code, size)                                       \
  ::DbMap2::unit::Pass<T>::type Get##Name() const override { return m##Name; }           \
  void Set##Name(::DbMap2::unit::Pass<T>::type value) override { m##Name = value; }
#define DBMAP2_DEFINE_NULLABLE(T, Name, code, size)                                     \
  boost::shared_ptr<T> Get##Name() const override { return m##Name; }                    \
  void Set##Name(::DbMap2::unit::Pass<T>::type value) override {                         \
    ::DbMap2::unit::SetNullable<object_type>(m##Name, value);                            \
  }                                                                                      \
  void Reset##Name() override { m##Name.reset(); }
#define DBMAP2_DEFINE_CLEARED(T, Name, code, size)                                      \
  boost::shared_ptr<T> Get##Name() const override { return m##Name; }                    \
  void Set##Name(::DbMap2::unit::Pass<T>::type value) override {                         \
    ::DbMap2::unit::SetNullable<object_type>(m##Name, value);                            \
  }                                                                                      \
  void Clear##Name() override { m##Name.reset(); }
#define DBMAP2_MEMBER_COLUMN(T, Name, code, size) T m##Name{};
#define DBMAP2_MEMBER_NULLABLE(T, Name, code, size) boost::shared_ptr<T> m##Name;
// Copy through the other row's getters (a nullable value gets its own copy): the identifiers and
// texts first, then the numbers, then the nullable columns, each pass in column order.
#define DBMAP2_COPY_NON_NUMBER(T, Name, code, size) \
  if constexpr (!std::is_arithmetic<T>::value) m##Name = other.Get##Name();
#define DBMAP2_COPY_NUMBER(T, Name, code, size) \
  if constexpr (std::is_arithmetic<T>::value) m##Name = other.Get##Name();
#define DBMAP2_COPY_NULLABLE(T, Name, code, size)                                  \
  {                                                                                \
    boost::shared_ptr<T> value = other.Get##Name();                                \
    m##Name = value ? boost::make_shared<T>(*value) : boost::shared_ptr<T>();      \
  }
// Column list of the table description.
#define DBMAP2_ADD_COLUMN(T, Name, code, size) \
  AddColumn(#Name, code, size, false, &interface_type::Get##Name, &interface_type::Set##Name);
#define DBMAP2_ADD_NULLABLE(T, Name, code, size) \
  AddColumn(#Name, code, size, true, &interface_type::Get##Name, &interface_type::Set##Name);
#define DBMAP2_NO_COLUMN(T, Name, code, size)

// The table description's own reference of a column, named as the column (the Maps and Params
// descriptions): a new predicate builder qualified with the table's name, owned by the caller.
#define DBMAP2_INFO_COLUMN_REF(T, Name, code, size) \
  Queryable::ColumnRef Name() const { return ::DbMap2::unit::make_column_builder(*this, #Name); }

// The row interface of a column list and the table description over it (DBMAP2_ROW_INTERFACE:
// Reset<Column>; DBMAP2_CLEARING_ROW_INTERFACE: Clear<Column>; ..._WITH_INFO_COLUMNS: the
// description also references its columns).
#define DBMAP2_ROW_INTERFACE(COLUMNS) DBMAP2_ROW_INTERFACE_AS(COLUMNS, DBMAP2_DECLARE_NULLABLE, DBMAP2_NO_COLUMN)
#define DBMAP2_CLEARING_ROW_INTERFACE(COLUMNS) \
  DBMAP2_ROW_INTERFACE_AS(COLUMNS, DBMAP2_DECLARE_CLEARED, DBMAP2_NO_COLUMN)
#define DBMAP2_CLEARING_ROW_INTERFACE_WITH_INFO_COLUMNS(COLUMNS) \
  DBMAP2_ROW_INTERFACE_AS(COLUMNS, DBMAP2_DECLARE_CLEARED, DBMAP2_INFO_COLUMN_REF)
#define DBMAP2_ROW_INTERFACE_AS(COLUMNS, NULLABLE, INFO_COLUMN)        \
  namespace detail {                                                   \
  class interface_type {                                               \
   public:                                                             \
    virtual ~interface_type() = default;                               \
    COLUMNS(DBMAP2_DECLARE_COLUMN, NULLABLE)                           \
  };                                                                   \
  struct table_info : uorm::interface_mapper::FieldSet<interface_type> { \
    table_info();                                                      \
    COLUMNS(INFO_COLUMN, INFO_COLUMN)                                  \
  };                                                                   \
  }

// The row object of a column list: default values, a copy from any row of the interface, and
// assignment from one (DBMAP2_CLEARING_ROW_OBJECT over a DBMAP2_CLEARING_ROW_INTERFACE).
#define DBMAP2_ROW_OBJECT(COLUMNS) DBMAP2_ROW_OBJECT_AS(COLUMNS, DBMAP2_DEFINE_NULLABLE)
#define DBMAP2_CLEARING_ROW_OBJECT(COLUMNS) DBMAP2_ROW_OBJECT_AS(COLUMNS, DBMAP2_DEFINE_CLEARED)
#define DBMAP2_ROW_OBJECT_AS(COLUMNS, NULLABLE)                                             \
 public:                                                                                    \
  object_type() = default;                                                                  \
  object_type(const detail::interface_type& other) { Assign(other); }                       \
  object_type(const object_type& other) : detail::interface_type() { Assign(other); }       \
  object_type& operator=(const object_type& other) {                                        \
    Assign(other);                                                                          \
    return *this;                                                                           \
  }                                                                                         \
  COLUMNS(DBMAP2_DEFINE_COLUMN, NULLABLE)                                                   \
                                                                                            \
 private:                                                                                   \
  void Assign(const detail::interface_type& other) {                                        \
    COLUMNS(DBMAP2_COPY_NON_NUMBER, DBMAP2_NO_COLUMN)                                       \
    COLUMNS(DBMAP2_COPY_NUMBER, DBMAP2_NO_COLUMN)                                           \
    COLUMNS(DBMAP2_NO_COLUMN, DBMAP2_COPY_NULLABLE)                                         \
  }                                                                                         \
  COLUMNS(DBMAP2_MEMBER_COLUMN, DBMAP2_MEMBER_NULLABLE)

// The table object's accessor of a column, named as the column: a new predicate builder over it,
// owned by the caller.
#define DBMAP2_MEMBER_COLUMN_REF(T, Name, code, size) \
  Queryable::ColumnRef Name() const { return Queryable::Column(*this, #Name); }
// Column reference by the column's own name, over any table object or handler of the unit.
#define DBMAP2_COLUMN_REF(T, Name, code, size)          \
  template <class Handler>                              \
  Queryable::ColumnRef Name(const Handler& handler) {   \
    return Queryable::Column(handler, #Name);           \
  }

// The key description makes the keys: one over a row (what Update and Delete address), and one
// that holds its own values, given through ivalue_based_primary_key's setters.
#define DBMAP2_KEY_MAKERS_DECL                                                                   \
  boost::shared_ptr<iprimary_key> create_interface_based_key(const detail::interface_type& row) const; \
  boost::shared_ptr<ivalue_based_primary_key> create_value_based_key() const;
#define DBMAP2_KEY_MAKERS_DEF                                                                               \
  boost::shared_ptr<detail::iprimary_key> detail::primary_key_info::create_interface_based_key(          \
      const detail::interface_type& row) const {                                                          \
    return boost::make_shared<interface_based_primary_key>(&row);                                         \
  }                                                                                                       \
  boost::shared_ptr<ivalue_based_primary_key> detail::primary_key_info::create_value_based_key() const { \
    return boost::make_shared<value_based_primary_key>();                                                 \
  }

// Key classes of a table whose key is one identifier column.
#define DBMAP2_UUID_KEY_CLASSES(KeyColumn)                                                        \
  class ivalue_based_primary_key;                                                                 \
  namespace detail {                                                                              \
  class iprimary_key : public Mapper::DB::IUniqueKey {                                            \
   public:                                                                                        \
    virtual const boost::uuids::uuid& Get##KeyColumn() const = 0;                                 \
  };                                                                                              \
  class interface_based_primary_key : public iprimary_key, private boost::noncopyable {           \
   public:                                                                                        \
    explicit interface_based_primary_key(const interface_type* row) : row(row) {}                 \
    const boost::uuids::uuid& Get##KeyColumn() const override { return row->Get##KeyColumn(); }   \
                                                                                                  \
   private:                                                                                       \
    const interface_type* row;                                                                    \
  };                                                                                              \
  struct primary_key_info : uorm::interface_mapper::FieldSet<iprimary_key> {                      \
    primary_key_info();                                                                           \
    DBMAP2_KEY_MAKERS_DECL                                                                        \
  };                                                                                              \
  }                                                                                               \
  class ivalue_based_primary_key : public detail::iprimary_key {                                  \
   public:                                                                                        \
    virtual void Set##KeyColumn(const boost::uuids::uuid& value) = 0;                             \
  };                                                                                              \
  namespace detail {                                                                              \
  class value_based_primary_key : public ivalue_based_primary_key {                               \
   public:                                                                                        \
    const boost::uuids::uuid& Get##KeyColumn() const override { return key; }                     \
    void Set##KeyColumn(const boost::uuids::uuid& value) override { key = value; }                \
                                                                                                  \
   private:                                                                                       \
    boost::uuids::uuid key{};                                                                     \
  };                                                                                              \
  }

// Key classes of a table keyed by an owner identifier and a name (the Params tables).
#define DBMAP2_OBJID_NAME_KEY_CLASSES()                                                       \
  class ivalue_based_primary_key;                                                             \
  namespace detail {                                                                          \
  class iprimary_key : public Mapper::DB::IUniqueKey {                                        \
   public:                                                                                    \
    virtual const boost::uuids::uuid& GetObjID() const = 0;                                   \
    virtual const std::string& GetName() const = 0;                                           \
  };                                                                                          \
  class interface_based_primary_key : public iprimary_key, private boost::noncopyable {       \
   public:                                                                                    \
    explicit interface_based_primary_key(const interface_type* row) : row(row) {}             \
    const boost::uuids::uuid& GetObjID() const override { return row->GetObjID(); }           \
    const std::string& GetName() const override { return row->GetName(); }                    \
                                                                                              \
   private:                                                                                   \
    const interface_type* row;                                                                \
  };                                                                                          \
  struct primary_key_info : uorm::interface_mapper::FieldSet<iprimary_key> {                  \
    primary_key_info();                                                                       \
    DBMAP2_KEY_MAKERS_DECL                                                                    \
  };                                                                                          \
  }                                                                                           \
  class ivalue_based_primary_key : public detail::iprimary_key {                              \
   public:                                                                                    \
    virtual void SetObjID(const boost::uuids::uuid& value) = 0;                               \
    virtual void SetName(const std::string& value) = 0;                                       \
  };                                                                                          \
  namespace detail {                                                                          \
  class value_based_primary_key : public ivalue_based_primary_key {                           \
   public:                                                                                    \
    const boost::uuids::uuid& GetObjID() const override { return objId; }                     \
    const std::string& GetName() const override { return name; }                              \
    void SetObjID(const boost::uuids::uuid& value) override { objId = value; }                \
    void SetName(const std::string& value) override { name = value; }                         \
                                                                                              \
   private:                                                                                   \
    boost::uuids::uuid objId{};                                                               \
    std::string name;                                                                         \
  };                                                                                          \
  }
// Such a key compares ObjID first, then Name (not the name order of the key description).
#define DBMAP2_OBJID_NAME_KEY_CONDITION_DECL \
  static Queryable::IPredicate* key_condition(const table& handler, const detail::iprimary_key& key);
#define DBMAP2_OBJID_NAME_KEY_INFO(Table)                                                              \
  detail::primary_key_info::primary_key_info() : FieldSet(#Table "::primary_key") {                    \
    AddKeyColumn("ObjID", uorm::FieldType::Uuid, 0, &iprimary_key::GetObjID);                          \
    AddKeyColumn("Name", uorm::FieldType::String, 32, &iprimary_key::GetName);                         \
  }                                                                                                    \
  DBMAP2_KEY_MAKERS_DEF                                                                                \
  Queryable::IPredicate* table::key_condition(const table& handler, const detail::iprimary_key& key) { \
    std::unique_ptr<Queryable::IPredicate> condition(handler.ObjID()->Equal(key.GetObjID()));           \
    Queryable::AddPredicate(condition, handler.Name()->Equal(key.GetName()));                           \
    return condition.release();                                                                        \
  }                                                                                                    \
  Queryable::IPredicate* MakeKeyCondition(const table& handler, const detail::iprimary_key& key) {     \
    return table::key_condition(handler, key);                                                         \
  }

// The table object, the result handler, the column references and the entry operations of a unit
// (after its interface, row object and key classes). WHERE is the update's " where" text; R what
// Update and Delete report (DBMAP2_TABLE_OBJECTS: bool).
#define DBMAP2_TABLE_OBJECTS(COLUMNS, WHERE, ...) DBMAP2_TABLE_OBJECTS_AS(COLUMNS, WHERE, bool, __VA_ARGS__)
#define DBMAP2_TABLE_OBJECTS_AS(COLUMNS, WHERE, R, ...)                                               \
  struct table : uorm::interface_mapper::BasicTable<detail::table_info, detail::primary_key_info,     \
                                                    detail::iprimary_key,                             \
                                                    detail::interface_based_primary_key> {            \
    static constexpr const char* update_where = WHERE;                                                \
    /* The condition that selects the row of the key (MakeKeyCondition); the caller owns it. */      \
    Queryable::IPredicate* MakeKeyPredicate(const detail::iprimary_key& key) const;                   \
    COLUMNS(DBMAP2_MEMBER_COLUMN_REF, DBMAP2_MEMBER_COLUMN_REF)                                       \
    __VA_ARGS__                                                                                       \
  };                                                                                                  \
  struct TableResultHandler : uorm::interface_mapper::BasicTableResultHandler<table> {                \
    using BasicTableResultHandler::BasicTableResultHandler;                                           \
  };                                                                                                  \
  COLUMNS(DBMAP2_COLUMN_REF, DBMAP2_COLUMN_REF)                                                       \
  /* The key columns equal the key's values, joined with AND in key order; the caller owns it. */    \
  Queryable::IPredicate* MakeKeyCondition(const table& handler, const detail::iprimary_key& key);     \
  /* The key description: the key columns read through the key interface. */                         \
  detail::primary_key_info MakePrimaryKey();                                                          \
  bool Insert(uorm::IDbWrapper& db, detail::interface_type& row);                                     \
  R Update(uorm::IDbWrapper& db, detail::interface_type& row);                                        \
  R UpdateByKey(uorm::IDbWrapper& db, const detail::interface_type& row,                              \
                   const detail::iprimary_key& key);                                                  \
  R Delete(uorm::IDbWrapper& db, detail::interface_type& row);                                        \
  R DeleteByKey(uorm::IDbWrapper& db, const detail::iprimary_key& key);

// The unit-level key makers of the tables outside a map file's eight (coordinate systems,
// resources, the general tables, the feature codes): declared after DBMAP2_TABLE_OBJECTS, defined
// after DBMAP2_TABLE_OPERATIONS.
#define DBMAP2_FREE_KEY_MAKERS()                                                                \
  boost::shared_ptr<detail::iprimary_key> MakeInterfaceKey(const detail::interface_type& row); \
  boost::shared_ptr<ivalue_based_primary_key> MakeValueKey();
#define DBMAP2_FREE_KEY_MAKERS_DEF()                                                             \
  boost::shared_ptr<detail::iprimary_key> MakeInterfaceKey(const detail::interface_type& row) {  \
    return detail::primary_key_info().create_interface_based_key(row);                           \
  }                                                                                              \
  boost::shared_ptr<ivalue_based_primary_key> MakeValueKey() {                                   \
    return detail::primary_key_info().create_value_based_key();                                  \
  }

// Definitions for the unit's .cpp file.
#define DBMAP2_TABLE_INFO(Table, COLUMNS)                                     \
  detail::table_info::table_info() : FieldSet(#Table) { COLUMNS(DBMAP2_ADD_COLUMN, DBMAP2_ADD_NULLABLE) }
#define DBMAP2_UUID_KEY_INFO(Table, KeyColumn)                                                \
  detail::primary_key_info::primary_key_info() : FieldSet(#Table "::primary_key") {           \
    AddKeyColumn(#KeyColumn, uorm::FieldType::Uuid, 0, &iprimary_key::Get##KeyColumn);        \
  }                                                                                           \
  DBMAP2_KEY_MAKERS_DEF
#define DBMAP2_KEY_CONDITION()                                                                          \
  Queryable::IPredicate* MakeKeyCondition(const table& handler, const detail::iprimary_key& key) {      \
    return Mapper::DB::MakeKeyPredicate(handler, key);                                                  \
  }
#define DBMAP2_TABLE_OPERATIONS() DBMAP2_TABLE_OPERATIONS_AS(bool)
#define DBMAP2_TABLE_OPERATIONS_AS(R)                                                                   \
  detail::primary_key_info MakePrimaryKey() { return detail::primary_key_info(); }                      \
  Queryable::IPredicate* table::MakeKeyPredicate(const detail::iprimary_key& key) const {               \
    return MakeKeyCondition(*this, key);                                                                \
  }                                                                                                     \
  bool Insert(uorm::IDbWrapper& db, detail::interface_type& row) {                                      \
    return ::DbMap2::unit::Insert<table>(db, row);                                                      \
  }                                                                                                     \
  R Update(uorm::IDbWrapper& db, detail::interface_type& row) {                                         \
    return ::DbMap2::unit::Update<table, R>(db, row);                                                   \
  }                                                                                                     \
  R UpdateByKey(uorm::IDbWrapper& db, const detail::interface_type& row,                                \
                   const detail::iprimary_key& key) {                                                   \
    return ::DbMap2::unit::UpdateByKey<table, R>(db, row, key);                                         \
  }                                                                                                     \
  R Delete(uorm::IDbWrapper& db, detail::interface_type& row) {                                         \
    return ::DbMap2::unit::Delete<table, R>(db, row);                                                   \
  }                                                                                                     \
  R DeleteByKey(uorm::IDbWrapper& db, const detail::iprimary_key& key) {                                \
    return ::DbMap2::unit::DeleteByKey<table, R>(db, key);                                              \
  }
