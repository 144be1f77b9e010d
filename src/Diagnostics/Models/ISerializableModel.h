#pragma once
// A model that writes itself into the results document and reads itself back. For result
// models the flag is ignored; for the store it says whether the file is written or read too.
// Load returns a result model's stored result as it stands after the reading (the store: 0).

namespace Diagnostics {

class ISerializableModel {
 public:
  virtual void Save(bool toFile) = 0;
  virtual int Load(bool fromFile) = 0;

 protected:
  ~ISerializableModel() = default;
};

}  // namespace Diagnostics
