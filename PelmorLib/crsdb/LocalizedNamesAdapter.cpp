/*
 * Looks up display names through one prepared statement, which is rebound for each attempt at a
 * language.
 */
#include "crsdb/LocalizedNamesAdapter.h"

namespace SpacialReferencing::CrsAdapters {

void LocalizedNamesAdapter::prepare(sqlite3* connection) {
  if (connection == nullptr) return;
  statement_.prepare(connection, std::string("select ObjectID,LanguageID,LocalizedName from LocalizedNames") +
                                     " where ObjectID=?1" + " and LanguageID=?2");
}

bool LocalizedNamesAdapter::lookup(std::string_view objectId, std::string_view languageId,
                                   std::string& name) {
  if (!statement_.bindTexts({objectId, languageId})) return false;
  const bool found = statement_.step();
  // The name is copied before the reset, which ends access to the row; without a row, name keeps
  // its value.
  if (found) name = statement_.text(2);
  statement_.reset();
  return found;
}

std::string LocalizedNamesAdapter::getName(std::string_view objectId, std::string_view languageId) {
  if (!statement_.valid()) return std::string();
  std::string name;
  if (lookup(objectId, languageId, name)) return name;
  if (lookup(objectId, "en-US", name)) return name;
  // lookup returns before its own reset when binding fails, so this call covers that path.
  statement_.reset();
  return std::string(objectId);
}

}  // namespace SpacialReferencing::CrsAdapters
