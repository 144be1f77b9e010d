#pragma once
// The result of a test with parts: it owns one partial model per part, in creation order, and
// derives its own result from theirs (none tested -2; all passed 1; passed and failed only -1;
// an untested part beside a tested one -3). `current` marks the part a running test works on.

#include <atomic>
#include <list>
#include <memory>

#include "Diagnostics/Models/CKP4LocalTestPartialModelBase.h"

namespace Diagnostics {

class CKP4LocalTestCombinedModelBase : public CKP4LocalTestModelBase {
 public:
  using Partials = std::list<std::unique_ptr<CKP4LocalTestPartialModelBase>>;

  explicit CKP4LocalTestCombinedModelBase(std::wstring name);

  void Save(bool toFile) override;
  int Load(bool fromFile) override;
  int GetResult() override;
  virtual void CreatePartialModels() {}
  // Only when the current part has this id; `current` does not move.
  virtual bool SetCurrentPartialResult(int partId, int result);

  // The combined rule over a list of part results.
  static int Combine(const std::list<int>& results);

  Partials& GetPartials() { return partials_; }
  Partials::iterator& GetCurrentPosition() { return current_; }
  CKP4LocalTestPartialModelBase* GetCurrentPartial();
  CKP4LocalTestPartialModelBase* FindPartial(int id);
  // Moves `current` to the part; at the end (and false) when it is not one of ours.
  bool SelectPartial(const CKP4LocalTestPartialModelBase* partial);
  void SetRunning(bool running) { running_ = running; }
  bool IsRunning() const { return running_; }

 protected:
  void AddPartial(std::unique_ptr<CKP4LocalTestPartialModelBase> partial);
  // Save and Load of the parts and the own "Result", for derived models that add keys around it.
  void SaveCombined();
  void LoadCombined();

 private:
  Partials partials_;
  Partials::iterator current_;
  std::atomic<bool> running_{false};
};

}  // namespace Diagnostics
