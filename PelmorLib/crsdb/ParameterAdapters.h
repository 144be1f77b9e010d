#pragma once

#include "crsdb/CrsRecords.h"
#include "crsdb/RecordAdapter.h"

namespace SpacialReferencing::CrsAdapters {

// The parameters of a transformation model and the values a transformation gives them.

void readRow(const Statement& row, TransformationParameterRecord& record);
void readRow(const Statement& row, TransformationValueRecord& record);

class TransformationParametersAdapter : public RecordAdapter<TransformationParameterRecord> {
 protected:
  std::string sql() const override;
};

// The parameters of one model in ascending TransformationParameterID order.
class TransformationParametersByTransformationModelIDAdapter : public TransformationParametersAdapter {
 public:
  bool bind(std::string_view transformationModelId);

 protected:
  std::string sql() const override;
};

class TransformationValuesAdapter : public RecordAdapter<TransformationValueRecord> {
 protected:
  std::string sql() const override;
};

class TransformationValueByParameterIDAdapter : public TransformationValuesAdapter {
 public:
  bool bind(std::string_view transformationId, std::string_view transformationModelId,
            std::string_view transformationParameterId);

 protected:
  std::string sql() const override;
};

}  // namespace SpacialReferencing::CrsAdapters
