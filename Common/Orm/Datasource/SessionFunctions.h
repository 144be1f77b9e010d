#pragma once
// Run one query operation on a connection of a data source. Only the counts answer; without a
// connection (a database that cannot be opened) nothing runs: no rows, and -1 for counts.

#include "Orm/Datasource/BaseDatasource.h"
#include "Orm/Query/BaseQueryable.h"
#include "Orm/Query/DeleteStatement.h"

namespace uorm {

void ExecuteOnSession(common::BaseDatasource& datasource, boost::shared_ptr<Queryable::QueryableEx> query);
void SelectIntoOnSession(common::BaseDatasource& datasource, boost::shared_ptr<Queryable::QueryableEx> query,
                         ISelectResultStorage* storage);
std::int64_t CountOnSession(common::BaseDatasource& datasource,
                            boost::shared_ptr<Queryable::QueryableEx> query);
std::int64_t CountItemOnSession(common::BaseDatasource& datasource,
                                boost::shared_ptr<Queryable::QueryableEx> query,
                                Queryable::ISelectItem* item);
void DeleteOnSession(common::BaseDatasource& datasource, const DeleteRequest& request);

}  // namespace uorm
