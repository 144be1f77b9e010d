#pragma once
// Root objects of folder and file values: a root knows the text that stands in front of every
// path below it ("\Mounted Volume", "\Storage Card", a host folder). Other parts of the program
// add root kinds of their own (internal memory and storage card of the update code).

#include <memory>
#include <string>

namespace Util {
namespace FileSystem {

class IDevice {
 public:
  virtual ~IDevice() = default;
  virtual std::wstring GetRootPath() const = 0;
  virtual std::wstring GetTypeName() const = 0;
  // A new root of the same kind and state, owned by the caller.
  virtual IDevice* Clone() const = 0;
  virtual bool Equals(const IDevice& other) const = 0;
};

// Roots are equal when their type names and then their root texts are equal ignoring case.
class Device : public IDevice {
 public:
  bool Equals(const IDevice& other) const override;
};

// A root given as plain text.
class WStringDevice : public Device {
 public:
  explicit WStringDevice(std::wstring rootPath) : rootPath_(std::move(rootPath)) {}
  WStringDevice(const WStringDevice&) = default;

  std::wstring GetRootPath() const override { return rootPath_; }
  std::wstring GetTypeName() const override { return L"WStringDevice"; }
  IDevice* Clone() const override { return new WStringDevice(*this); }

 private:
  std::wstring rootPath_;
};

// Whole texts compared without regard to letter case.
bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b);

}  // namespace FileSystem
}  // namespace Util
