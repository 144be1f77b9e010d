#pragma once
// Row-by-row reading of a statement's result into a result storage.

namespace uorm {

class ICursor {
 public:
  virtual ~ICursor() = default;
  // Takes the first step; true when a row was delivered.
  virtual bool Start() = 0;
  virtual bool Next() = 0;
};

}  // namespace uorm
