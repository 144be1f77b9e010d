#pragma once
// Hands the current result row of a statement to a result storage, column by column, converting
// each value by the type code that the storage names for the column.

#include "SqliteWrapper/SqliteStatement.h"

#include <string>
#include <vector>

namespace uorm {

class ISelectResultStorage;

namespace sqlite {

// The result columns' names as SQLite reports them, taken once per statement run.
std::vector<std::string> ColumnNames(const SqliteStatement& statement);
void ReadRow(const SqliteStatement& statement, const std::vector<std::string>& names,
             ISelectResultStorage& storage);

}  // namespace sqlite
}  // namespace uorm
