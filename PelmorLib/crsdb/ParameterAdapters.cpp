/*
 * Supplies queries and row readers for transformation parameters and for the values given to them.
 * As the statements of one table share a select list, its reader fits both the full listing and
 * the keyed query. The keyed adapters need bind before their rows are fetched.
 */
#include "crsdb/ParameterAdapters.h"

namespace SpacialReferencing::CrsAdapters {
namespace {

const char kParameters[] =
    "select TransformationModelID,TransformationParameterID,UnitType,Editable,ParameterOrder from "
    "TransformationParameters";
const char kValues[] =
    "select "
    "TransformationID,TransformationModelID,TransformationParameterID,DoubleValue,StringValue,Editable "
    "from TransformationValues";

}  // namespace

// Column numbers follow kParameters; change the two together.
void readRow(const Statement& row, TransformationParameterRecord& r) {
  r.TransformationModelID = row.text(0);
  r.TransformationParameterID = row.text(1);
  r.UnitType = row.text(2);
  r.Editable = row.flag(3);
  r.ParameterOrder = row.integer(4);
}

// DoubleValue and StringValue are both read for every row. A NULL number arrives as 0 and a NULL
// text as empty, so the record alone cannot tell a stored 0 from a missing one.
void readRow(const Statement& row, TransformationValueRecord& r) {
  r.TransformationID = row.text(0);
  r.TransformationModelID = row.text(1);
  r.TransformationParameterID = row.text(2);
  r.DoubleValue = row.real(3);
  r.StringValue = row.text(4);
  r.Editable = row.flag(5);
}

std::string TransformationParametersAdapter::sql() const {
  return std::string(kParameters) + " order by TransformationModelID,TransformationParameterID asc";
}

std::string TransformationParametersByTransformationModelIDAdapter::sql() const {
  // Rows are sorted by the parameter's ID, not by ParameterOrder; a caller that wants that order
  // must sort by the field.
  return std::string(kParameters) + " where TransformationModelID=?1" +
         " order by TransformationParameterID asc";
}

bool TransformationParametersByTransformationModelIDAdapter::bind(std::string_view transformationModelId) {
  return bindKeys({transformationModelId});
}

std::string TransformationValuesAdapter::sql() const {
  return std::string(kValues) +
         " order by TransformationID,TransformationModelID,TransformationParameterID asc";
}

std::string TransformationValueByParameterIDAdapter::sql() const {
  // A value is identified by all three keys together, since the same model and parameter can occur
  // under several transformations.
  return std::string(kValues) + " where TransformationID=?1" + " and TransformationModelID=?2" +
         " and TransformationParameterID=?3";
}

bool TransformationValueByParameterIDAdapter::bind(std::string_view transformationId,
                                                   std::string_view transformationModelId,
                                                   std::string_view transformationParameterId) {
  // The order must match ?1, ?2 and ?3 above; all three are texts, so the compiler would not
  // notice a swap.
  return bindKeys({transformationId, transformationModelId, transformationParameterId});
}

}  // namespace SpacialReferencing::CrsAdapters
