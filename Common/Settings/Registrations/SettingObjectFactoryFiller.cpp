#include "Settings/Registrations/SettingObjectFactoryFiller.h"

#include <memory>

#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Interfaces/SettingFactoryInterfaces.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Objects/BaseSettingObject.h"
#include "Settings/Objects/BasicEnumeratorClass.h"
#include "Settings/Objects/SettingObject.h"
#include "Settings/Views/SettingView.h"

namespace Settings {

const char* const kCurrentGroupSettingId = "Stng/Common/CurrentSetting/Fn";
const char* const kUpdatePackageKeySettingId = "Stng/Support/UpdateFirmware/PackageKey";
const char* const kFtpPusherAllowPlainFtpSettingId = "Stng/Communication/NetworkServices/ftp_pusher/settings/AllowPlainFtp";
const char* const kSpectrumAllowPlainFtpSettingId = "Stng/Share/Spectrum/FTPServerSettings/AllowPlainFtp";

namespace {

// The settings model the object belongs to: the one it was connected to, else the program's.
ISettingObjectModel* ModelOf(IObjectLoader* loader) {
  if (auto* model = dynamic_cast<ISettingObjectModel*>(loader)) return model;
  return GetSettingObjectModel();
}

struct Stng_Common_CurrentSetting_Fn {
  class CurrentGroupSetting : public BaseSettingObject {
   public:
    const std::wstring& GetDefault() const override { return default_; }

    std::wstring GetValue() override {
      ISettingObjectModel* model = ModelOf(Loader());
      return model ? model->GetCurrentGroup() : default_;
    }

    // The model refuses (and logs) any text that names no group.
    void SetValue(const wchar_t* text, int /*mode*/) override {
      if (ISettingObjectModel* model = ModelOf(Loader())) model->SetCurrentGroup(text ? text : L"");
    }

    void ReloadValue() override {}

   private:
    const std::wstring default_ = kDefaultSettingsGroup;
  };

  static ISettingObjectBuilderBase* Create() { return new CurrentGroupSetting(); }

  static ISettingView* CreateView(const SettingsTranslator&);
};

template <const wchar_t* Group>
struct GroupItem {
  class EnumeratorClass : public BasicEnumeratorClass {
   public:
    EnumeratorClass() : BasicEnumeratorClass(kCurrentGroupSettingId, Group) {}
  };

  static ISettingObjectBuilderBase* Create() { return new EnumeratorClass(); }
  static ISettingView* CreateView(const SettingsTranslator&) { return new SettingView(); }
};

const wchar_t kF1[] = L"F1";
const wchar_t kF2[] = L"F2";
const wchar_t kF3[] = L"F3";
const wchar_t kF4[] = L"F4";
const wchar_t kF5[] = L"F5";

using Stng_Common_CurrentSetting_Fn_F1 = GroupItem<kF1>;
using Stng_Common_CurrentSetting_Fn_F2 = GroupItem<kF2>;
using Stng_Common_CurrentSetting_Fn_F3 = GroupItem<kF3>;
using Stng_Common_CurrentSetting_Fn_F4 = GroupItem<kF4>;
using Stng_Common_CurrentSetting_Fn_F5 = GroupItem<kF5>;

ISettingView* Stng_Common_CurrentSetting_Fn::CreateView(const SettingsTranslator&) {
  std::unique_ptr<SettingView> view(new SettingView());
  view->SetCaption(L"");
  view->SetFormat(L"");
  view->SetColumnCount(1);
  view->SetColumnWidth(1.0);
  for (const wchar_t* group : {kF1, kF2, kF3, kF4, kF5}) {
    const ValueEnumerator item(group, 0, std::wstring(), std::wstring());
    view->AddItem(&item);
  }
  return view.release();
}

// A stored setting with a fixed default.
template <const wchar_t* Default>
struct StoredSetting {
  class Object : public SettingObject {
   public:
    Object() { SetDefault(Default); }
  };
  static ISettingObjectBuilderBase* Create() { return new Object(); }
  static ISettingView* CreateView(const SettingsTranslator&) { return new SettingView(); }
};

// The public key that update packages are checked against (a file name is looked up in the
// program folder).
const wchar_t kDefaultPackageKey[] = L"update-key.pem";
using Stng_Support_UpdateFirmware_PackageKey = StoredSetting<kDefaultPackageKey>;

// Where the update service is (empty: the built-in address), the CA file its https certificate is
// checked against (empty: the system's store), and the host:port the reachability probe connects to
// (empty: the update service's host).
const wchar_t kEmptyDefault[] = L"";
using Stng_Support_UpdateFirmware_EmptyText = StoredSetting<kEmptyDefault>;

// Whether an FTP pusher may send its login and files in the clear to a server without TLS. It is
// set in the settings file only: no screen shows it, so it has no view, and the FTP groups' views
// stay those of the catalogue.
const wchar_t kDefaultAllowPlainFtp[] = L"off";
using Stng_FtpServer_AllowPlainFtp = StoredSetting<kDefaultAllowPlainFtp>;

// The hidden service mode (off until a service user switches it on); its mapper sets the device
// manager's extended mode.
const wchar_t kDefaultExtendedMode[] = L"off";
using Stng_Temporary_System_ExtendedMode = StoredSetting<kDefaultExtendedMode>;

}  // namespace

SettingObjectFactoryFiller::SettingObjectFactoryFiller(Factory::ISettingObjectFactory* objects,
                                                       Factory::ISettingViewFactory* views)
    : objects_(objects), views_(views) {
  struct Registration {
    const char* id;
    SettingObjectCreator object;
    SettingViewCreator view;
    int kind;
  };
  static const Registration registrations[] = {
      {"Stng/Common/CurrentSetting/Fn", &Stng_Common_CurrentSetting_Fn::Create,
       &Stng_Common_CurrentSetting_Fn::CreateView, kChoiceListView},
      {"Stng/Common/CurrentSetting/Fn/F1", &Stng_Common_CurrentSetting_Fn_F1::Create,
       &Stng_Common_CurrentSetting_Fn_F1::CreateView, kItemView},
      {"Stng/Common/CurrentSetting/Fn/F2", &Stng_Common_CurrentSetting_Fn_F2::Create,
       &Stng_Common_CurrentSetting_Fn_F2::CreateView, kItemView},
      {"Stng/Common/CurrentSetting/Fn/F3", &Stng_Common_CurrentSetting_Fn_F3::Create,
       &Stng_Common_CurrentSetting_Fn_F3::CreateView, kItemView},
      {"Stng/Common/CurrentSetting/Fn/F4", &Stng_Common_CurrentSetting_Fn_F4::Create,
       &Stng_Common_CurrentSetting_Fn_F4::CreateView, kItemView},
      {"Stng/Common/CurrentSetting/Fn/F5", &Stng_Common_CurrentSetting_Fn_F5::Create,
       &Stng_Common_CurrentSetting_Fn_F5::CreateView, kItemView},
      {kUpdatePackageKeySettingId, &Stng_Support_UpdateFirmware_PackageKey::Create,
       &Stng_Support_UpdateFirmware_PackageKey::CreateView, kTextView},
      {"Stng/Support/UpdateFirmware/ServiceAddress", &Stng_Support_UpdateFirmware_EmptyText::Create,
       &Stng_Support_UpdateFirmware_EmptyText::CreateView, kTextView},
      {"Stng/Support/UpdateFirmware/ProbeAddress", &Stng_Support_UpdateFirmware_EmptyText::Create,
       &Stng_Support_UpdateFirmware_EmptyText::CreateView, kTextView},
      {kFtpPusherAllowPlainFtpSettingId, &Stng_FtpServer_AllowPlainFtp::Create, nullptr, kTextView},
      {kSpectrumAllowPlainFtpSettingId, &Stng_FtpServer_AllowPlainFtp::Create, nullptr, kTextView},
      {"Stng/Temporary/System/ExtendedMode", &Stng_Temporary_System_ExtendedMode::Create,
       &Stng_Temporary_System_ExtendedMode::CreateView, kTextView},
  };
  for (const Registration& registration : registrations) {
    if (objects_) objects_->Register(registration.id, registration.object);
    if (views_ && registration.view) views_->Register(registration.id, registration.view, registration.kind);
  }
}

}  // namespace Settings
