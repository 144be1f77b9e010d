/*
 * Each function takes one connection from the data source, holds it in a local pointer while a
 * single operation runs, and passes the work to the query or to DeleteWhere. The bool results of
 * Execute and SelectInto are dropped here, so only the counts tell success from failure.
 */
#include "Orm/Datasource/SessionFunctions.h"

#include <memory>

namespace uorm {

void ExecuteOnSession(common::BaseDatasource& datasource, boost::shared_ptr<Queryable::QueryableEx> query) {
  boost::shared_ptr<IDbWrapper> connection = datasource.GetSession();
  if (connection && query) query->Execute(*connection);
}

void SelectIntoOnSession(common::BaseDatasource& datasource, boost::shared_ptr<Queryable::QueryableEx> query,
                         ISelectResultStorage* storage) {
  boost::shared_ptr<IDbWrapper> connection = datasource.GetSession();
  if (connection && query && storage != nullptr) query->SelectInto(*connection, *storage);
}

std::int64_t CountOnSession(common::BaseDatasource& datasource,
                            boost::shared_ptr<Queryable::QueryableEx> query) {
  boost::shared_ptr<IDbWrapper> connection = datasource.GetSession();
  if (!connection || !query) return -1;
  return query->Count(*connection, "*");
}

std::int64_t CountItemOnSession(common::BaseDatasource& datasource,
                                boost::shared_ptr<Queryable::QueryableEx> query,
                                Queryable::ISelectItem* item) {
  // Ownership is taken before anything can return or throw, so the item is freed when there is no
  // connection or no query. On the normal path release() hands it to CountItem, which deletes it
  // itself.
  std::unique_ptr<Queryable::ISelectItem> owned(item);
  boost::shared_ptr<IDbWrapper> connection = datasource.GetSession();
  if (!connection || !query || !owned) return -1;
  return query->CountItem(*connection, owned.release());
}

void DeleteOnSession(common::BaseDatasource& datasource, const DeleteRequest& request) {
  boost::shared_ptr<IDbWrapper> connection = datasource.GetSession();
  if (connection) DeleteWhere(*connection, request);
}

}  // namespace uorm
