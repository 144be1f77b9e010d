#pragma once
// The result of a whole test: one code under the key "Result" of the section named after the
// test. Every read and write of the result takes the results lock.

#include <string>

#include "Diagnostics/Models/ISerializableModel.h"
#include "Diagnostics/Models/TestResult.h"

namespace Diagnostics {

class CKP4LocalTestModelBase : public ISerializableModel {
 public:
  explicit CKP4LocalTestModelBase(std::wstring name) : name_(std::move(name)) {}
  CKP4LocalTestModelBase(const CKP4LocalTestModelBase&) = delete;
  CKP4LocalTestModelBase& operator=(const CKP4LocalTestModelBase&) = delete;
  virtual ~CKP4LocalTestModelBase() = default;

  void Save(bool toFile) override;
  int Load(bool fromFile) override;
  virtual int GetResult();
  // "OK" for 1, "!" for -1, "?" for anything else.
  virtual const wchar_t* GetResultText();

  void SetResult(int result);
  const wchar_t* GetName() const { return name_.c_str(); }

  static const wchar_t* TextOf(int result);

 protected:
  // The stored result and where it lives, for the derived saves.
  int StoredResult() const { return result_; }
  int LoadResult(const std::wstring& section, const std::wstring& key);
  void SaveResult(const std::wstring& section, const std::wstring& key, int value);

 private:
  int result_ = NotTested;
  std::wstring name_;
};

}  // namespace Diagnostics
