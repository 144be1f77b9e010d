#include "CoordinateSystemDB/GroupListing.h"

#include "CoordinateSystemDB/CSDataBase.h"
#include "SqliteWrapper/Query.h"

namespace CoordinateSystemCommunication {

namespace {

// A value in a statement: a single-quoted SQL literal with its quotes doubled.
std::wstring Literal(const std::wstring& value) { return L"'" + Database::EscapeSql(value) + L"'"; }

// The localized name of column `id` of alias `row`, as GetLocalizedName answers it.
std::wstring NameJoin(const std::wstring& alias, const std::wstring& id, const std::wstring& languageId) {
  return L" left join LocalizedNames " + alias + L"l on " + alias + L"l.ObjectID=" + id + L" and " + alias +
         L"l.LanguageID=" + Literal(languageId) + L" left join LocalizedNames " + alias + L"e on " + alias +
         L"e.ObjectID=" + id + L" and " + alias + L"e.LanguageID='en-US'";
}
std::wstring NameColumn(const std::wstring& alias) {
  return L"coalesce(nullif(" + alias + L"l.LocalizedName,''), " + alias + L"e.LocalizedName, '')";
}
std::wstring Text(Query& query, int column) {
  const wchar_t* text = query.GetColumnText(column);
  return text ? std::wstring(text) : std::wstring();
}

}  // namespace

void ListGroupEntries(std::vector<CSListedNode>& groups, std::vector<CSListedNode>& systems, const CSNode& group,
                      const std::wstring& languageId) {
  groups.clear();
  systems.clear();
  if (group.kind != CSNode::kGroup || group.ids.empty()) return;
  const auto connection = CSDataBase::Instance();
  if (!connection->database) return;
  Database& database = *connection->database;
  {
    Query query(database);
    const std::wstring sql = L"select g.GroupID, " + NameColumn(L"g") + L" from CoordinateSystemGroups g" +
                             NameJoin(L"g", L"g.GroupID", languageId) + L" where g.ParentGroup=" +
                             Literal(group.ids[0]);
    if (query.get_result(sql) != nullptr) {
      while (query.NextRow()) groups.push_back({{CSNode::kGroup, {Text(query, 0)}}, Text(query, 1), kEcef});
    }
    query.ReleaseResult();
  }
  // Only the word "VERTICAL" leaves a system out: a row without a type word is listed.
  Query query(database);
  const std::wstring sql = L"select s.CoordinateSystemID, s.CoordinateSystemZN, s.CoordinateSystemType, " +
                           NameColumn(L"s") + L", " + NameColumn(L"z") + L" from CoordinateSystems s" +
                           NameJoin(L"s", L"s.CoordinateSystemID", languageId) +
                           NameJoin(L"z", L"s.CoordinateSystemZN", languageId) + L" where s.GroupID=" +
                           Literal(group.ids[0]) + L" and coalesce(s.CoordinateSystemType, '')<>'VERTICAL'";
  if (query.get_result(sql) != nullptr) {
    while (query.NextRow()) {
      CSListedNode entry{{CSNode::kSystem, {Text(query, 0), Text(query, 1)}}, Text(query, 3),
                         ParseSystemType(Text(query, 2))};
      const std::wstring zoneName = Text(query, 4);
      if (!zoneName.empty()) entry.name += L" / " + zoneName;
      systems.push_back(std::move(entry));
    }
  }
  query.ReleaseResult();
}

}  // namespace CoordinateSystemCommunication
