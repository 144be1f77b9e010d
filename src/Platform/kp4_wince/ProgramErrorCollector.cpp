#include "Platform/kp4_wince/ProgramErrorCollector.h"

#include <memory>

#include "Core/Media/MediaErrors.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Survey/Media/CollectError.h"

namespace AppStartup {

namespace {

// Without a screen manager the box shows nothing; the collector has logged the text already.
class MessageBoxSink : public COLLECT_ERROR::IMessageSink {
 public:
  void ShowMessage(const std::wstring& text) override { ShowMessageBox(eC_String(text), 0.0f, 1); }
};

class InstalledCollector {
 public:
  InstalledCollector() {
    COLLECT_ERROR::CollectError& collector = COLLECT_ERROR::CollectError::Instance();
    collector.SetMessageSink(&sink_);
    collector.InstallAsCoreCollector();
  }
  ~InstalledCollector() {
    Core::SetErrorCollector(nullptr);
    COLLECT_ERROR::CollectError::Instance().SetMessageSink(nullptr);
  }
  InstalledCollector(const InstalledCollector&) = delete;
  InstalledCollector& operator=(const InstalledCollector&) = delete;

 private:
  MessageBoxSink sink_;
};

}  // namespace

KP4AppRegistry::ModulePtr CreateProgramErrorCollector() { return std::make_shared<InstalledCollector>(); }

}  // namespace AppStartup
