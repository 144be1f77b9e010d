#pragma once
// The results store: the model of every test by test id (the id of the test's screen), written
// to and read from the test data file through the one results document. Models are saved and
// loaded in ascending id order, under the results lock.

#include <map>
#include <memory>
#include <string>

#include "Diagnostics/Models/CKP4LocalTestModelBase.h"

namespace Diagnostics {

class CKP4LocalTestsModel : public ISerializableModel {
 public:
  // The process-wide store, built on first use with the controlling mode of that moment; never
  // destroyed.
  static CKP4LocalTestsModel& GetInstance();

  // A store of its own with the fourteen models; the keypads' key set follows the mode.
  explicit CKP4LocalTestsModel(int controllingMode);
  virtual ~CKP4LocalTestsModel();

  void Save(bool toFile) override;
  int Load(bool fromFile) override;
  virtual bool SaveToFile();
  // Empties the results document, then reads the file into it; false when it cannot be read.
  virtual bool LoadFromFile();

  // Takes the model when the id is free and the model is not null; on false the caller keeps it.
  bool AddModel(int id, CKP4LocalTestModelBase* model);
  CKP4LocalTestModelBase* GetModel(int id) const;
  template <class Model>
  Model* GetModelAs(int id) const {
    return dynamic_cast<Model*>(GetModel(id));
  }

 private:
  std::map<int, std::unique_ptr<CKP4LocalTestModelBase>> models_;
};

}  // namespace Diagnostics
