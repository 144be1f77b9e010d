#pragma once
// Run one query operation on a connection of a data source. Without a connection (a database
// that cannot be opened) nothing runs: no rows, false, and -1 for counts.

#include "Orm/Datasource/BaseDatasource.h"
#include "Orm/Query/BaseQueryable.h"
#include "Orm/Query/DeleteStatement.h"

namespace uorm {

bool ExecuteOnSession(common::BaseDatasource& datasource, boost::shared_ptr<Queryable::QueryableEx> query);
bool SelectIntoOnSession(common::BaseDatasource& datasource, boost::shared_ptr<Queryable::QueryableEx> query,
                         ISelectResultStorage* storage);
std::int64_t CountOnSession(common::BaseDatasource& datasource,
                            boost::shared_ptr<Queryable::QueryableEx> query);
std::int64_t CountItemOnSession(common::BaseDatasource& datasource,
                                boost::shared_ptr<Queryable::QueryableEx> query,
                                Queryable::ISelectItem* item);
bool DeleteOnSession(common::BaseDatasource& datasource, const DeleteRequest& request);

}  // namespace uorm
