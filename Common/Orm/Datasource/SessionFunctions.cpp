#include "Orm/Datasource/SessionFunctions.h"

#include <memory>

namespace uorm {

bool ExecuteOnSession(common::BaseDatasource& datasource, boost::shared_ptr<Queryable::QueryableEx> query) {
  boost::shared_ptr<IDbWrapper> connection = datasource.GetSession();
  if (!connection || !query) return false;
  return query->Execute(*connection);
}

bool SelectIntoOnSession(common::BaseDatasource& datasource, boost::shared_ptr<Queryable::QueryableEx> query,
                         ISelectResultStorage* storage) {
  boost::shared_ptr<IDbWrapper> connection = datasource.GetSession();
  if (!connection || !query || storage == nullptr) return false;
  return query->SelectInto(*connection, *storage);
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
  std::unique_ptr<Queryable::ISelectItem> owned(item);
  boost::shared_ptr<IDbWrapper> connection = datasource.GetSession();
  if (!connection || !query || !owned) return -1;
  return query->CountItem(*connection, owned.release());
}

bool DeleteOnSession(common::BaseDatasource& datasource, const DeleteRequest& request) {
  boost::shared_ptr<IDbWrapper> connection = datasource.GetSession();
  if (!connection) return false;
  return DeleteWhere(*connection, request);
}

}  // namespace uorm
