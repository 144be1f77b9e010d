#pragma once
// The engine's environment in the running program: the settings model, the data folder, and a
// message sink that keeps the texts until the main window takes them over.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Surface/SurfaceEnvironment.h"

class SurfaceProgramEnvironment : public ISurfaceEnvironment {
 public:
  std::wstring GetText(const std::string& id) override;
  void SetText(const std::string& id, const std::wstring& text, bool deferred) override;
  void Commit() override;
  void ShowMessage(const std::string& text) override;
  std::wstring DataFolder() override;

  // Where messages go; without one they are kept (TakeMessages takes them) and shown by the next
  // sink as soon as it is set.
  void SetMessageSink(std::function<void(const std::string&)> sink);
  std::vector<std::string> TakeMessages();

 private:
  std::mutex lock_;
  std::function<void(const std::string&)> sink_;
  std::vector<std::string> kept_;
};
