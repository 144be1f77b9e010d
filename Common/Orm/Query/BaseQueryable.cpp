/*
 * Builds SQL text from the collected parts, prepares it on the given connection, binds the values
 * and runs it. Three texts share the same from, join and where section: selected items, a count,
 * and the columns of the table adapters. Values are bound by position, so the order in which the
 * text is written and the order of binding must stay in step.
 */
#include "Orm/Query/BaseQueryable.h"

#include "Orm/Storage/StubForResultStorage.h"

#include <stdexcept>

namespace Queryable {

BaseQueryable::BaseQueryable(boost::shared_ptr<detail::ITableAdapter> from) : from(from) {}

BaseQueryable::~BaseQueryable() {
  // Released in the order items, from table, joins, ordering, predicate.
  items.clear();
  from.reset();
  joins.clear();
  orderBy.clear();
  predicate.reset();
}

BaseQueryable& BaseQueryable::Where(IPredicate* p) {
  AddPredicate(predicate, p);
  return *this;
}

// The ptr_vector owns the item from here on and throws on a null pointer.
BaseQueryable& BaseQueryable::AddItem(ISelectItem* item) {
  items.push_back(item);
  return *this;
}

BaseQueryable& BaseQueryable::AddItemText(const std::string& text) {
  return AddItem(CreateTextSelectItem(text));
}

BaseQueryable& BaseQueryable::AddOrderBy(IOrderByEntry* entry) {
  orderBy.push_back(entry);
  return *this;
}

void BaseQueryable::WriteJoins(uorm::IDbWrapper& connection, std::stringstream& text) const {
  // A const ptr_vector yields const elements, hence the cast to call the entry's writing method.
  for (const IJoinEntry& join : joins) const_cast<IJoinEntry&>(join).WriteJoinClause(connection, text);
}

void BaseQueryable::WriteOrderBy(uorm::IDbWrapper& connection, std::stringstream& text) const {
  if (orderBy.empty()) return;
  text << " order by ";
  bool first = true;
  for (const IOrderByEntry& entry : orderBy) {
    if (!first) text << ", ";
    first = false;
    entry.WriteTo(connection, text);
  }
}

void BaseQueryable::WriteFromAndConditions(uorm::IDbWrapper& connection, std::stringstream& text) const {
  text << " from " << connection.QuoteName(from->GetTableName());
  if (!from->GetAlias().empty()) text << " " << connection.QuoteName(from->GetAlias());
  // Joins are written before the where clause, and BindAll numbers their parameters in that same
  // order; swapping the two would bind values to the wrong placeholders.
  WriteJoins(connection, text);
  if (predicate) {
    text << " where ";
    predicate->WriteTo(connection, text);
  }
}

int BaseQueryable::BindJoins(uorm::IDbCommand& command, int index) const {
  // BindParameters returns how many values it bound, so the running index always points at the
  // next free position.
  for (const IJoinEntry& join : joins) index += const_cast<IJoinEntry&>(join).BindParameters(command, index);
  return index;
}

// With a first index of 1 and two joins binding 2 and 1 values, BindJoins returns 1 + 2 + 1 = 4
// and the predicate starts at 4. Nothing is bound for select items, ordering or limit, so their
// text must not contain placeholders.
void BaseQueryable::BindAll(uorm::IDbCommand& command) const {
  const int index = BindJoins(command, command.FirstParameterIndex());
  if (predicate) predicate->BindTo(command, index);
}

std::string BaseQueryable::BuildItemText(uorm::IDbWrapper& connection) const {
  // Only the item query needs this: Execute and OpenCursor take their columns from the table
  // adapters and ignore the items.
  if (items.empty()) throw std::logic_error("you must specify at least one item to select");
  std::stringstream text;
  text << "SELECT ";
  bool first = true;
  for (const ISelectItem& item : items) {
    if (!first) text << ", ";
    first = false;
    item.WriteTo(connection, text);
  }
  WriteFromAndConditions(connection, text);
  WriteOrderBy(connection, text);
  limit.WriteTo(text);
  return text.str();
}

// Ordering and limit are left out, so the count covers every matching row even when SetLimit was
// called. An empty text counts as "*".
std::string BaseQueryable::BuildCountText(uorm::IDbWrapper& connection, const std::string& counted) const {
  std::stringstream text;
  text << "SELECT count(" << (counted.empty() ? "*" : counted) << ") as CountAll";
  WriteFromAndConditions(connection, text);
  return text.str();
}

std::string BaseQueryable::BuildSelectText(uorm::IDbWrapper& connection) const {
  std::stringstream text;
  text << "SELECT ";
  from->WriteSelectColumns(connection, text);
  for (const IJoinEntry& join : joins) const_cast<IJoinEntry&>(join).WriteSelectColumns(connection, text);
  WriteFromAndConditions(connection, text);
  WriteOrderBy(connection, text);
  limit.WriteTo(text);
  return text.str();
}

bool BaseQueryable::SelectInto(uorm::IDbWrapper& connection, uorm::ISelectResultStorage& storage) {
  boost::shared_ptr<uorm::IDbCommand> command = connection.CreateCommand(BuildItemText(connection));
  if (!command) return false;
  BindAll(*command);
  return command->Select(storage);
}

std::int64_t BaseQueryable::Count(uorm::IDbWrapper& connection, const std::string& counted) {
  boost::shared_ptr<uorm::IDbCommand> command = connection.CreateCommand(BuildCountText(connection, counted));
  if (!command) return -1;
  BindAll(*command);
  CountAllResult result;
  return command->Select(result) ? result.count : -1;
}

// The item must not be null. It is needed only for its text and is deleted before the statement
// runs.
std::int64_t BaseQueryable::CountItem(uorm::IDbWrapper& connection, ISelectItem* item) {
  std::unique_ptr<ISelectItem> owned(item);
  const std::string text = owned->GetText(connection);
  owned.reset();
  return Count(connection, text);
}

// Without joins the rows go straight to the from table's storage. With joins each part is
// registered under its alias, which is why the from table must have one; otherwise this throws
// std::domain_error.
boost::shared_ptr<uorm::ISelectResultStorage> BaseQueryable::CreateStorage() {
  if (joins.empty()) return from->CreateResultStorage();
  boost::shared_ptr<Mapper::SelectResultForJoin> storage = boost::make_shared<Mapper::SelectResultForJoin>();
  if (from->GetAlias().empty()) throw std::domain_error("uorm::Queryable: alias is not set for from table");
  storage->AddStorage(from->GetAlias(), from->CreateResultStorage());
  for (IJoinEntry& join : joins) {
    boost::shared_ptr<uorm::ISelectResultStorage> joined = join.CreateResultStorage();
    // A join that only restricts the rows may give no storage, and is then skipped.
    if (joined) storage->AddStorage(join.GetAlias(), joined);
  }
  return storage;
}

bool BaseQueryable::Execute(uorm::IDbWrapper& connection) {
  boost::shared_ptr<uorm::IDbCommand> command = connection.CreateCommand(BuildSelectText(connection));
  if (!command) return false;
  BindAll(*command);
  boost::shared_ptr<uorm::ISelectResultStorage> storage = CreateStorage();
  return command->Select(*storage);
}

boost::shared_ptr<uorm::ICursor> BaseQueryable::OpenCursor(uorm::IDbWrapper& connection) {
  boost::shared_ptr<uorm::IDbCommand> command = connection.CreateCommand(BuildSelectText(connection));
  if (!command) return boost::shared_ptr<uorm::ICursor>();
  BindAll(*command);
  boost::shared_ptr<uorm::ISelectResultStorage> storage = CreateStorage();
  // The cursor gets only a raw pointer to the storage, so the wrapper holds the shared pointers to
  // storage and command for as long as the caller reads.
  return boost::make_shared<CursorWrapper>(command->CreateCursor(storage.get()), storage, command);
}

}  // namespace Queryable
