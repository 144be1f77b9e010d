#pragma once
// Hands out the views of settings by id and view kind, making them through the view factory's
// creators and caching them. Views are shared handles; an empty handle means none.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Settings/Interfaces/ISettingView.h"
#include "Utils/Library/DllObject.h"

namespace Settings {

namespace Factory {
class ISettingViewFactory;
}

using SettingViewPtr = boost::shared_ptr<ISettingView>;

class ISettingViewModel : public virtual Dll::IObject {
 public:
  // Handles already handed out stay valid; later requests make views afresh (new translations).
  virtual void ClearCache() = 0;
  // The view of exactly this kind, made and cached on first request.
  virtual SettingViewPtr GetView(const std::string& id, int kind) = 0;
  // A view whose kind shares a bit with kindMask (-1: any kind).
  virtual SettingViewPtr FindView(const std::string& id, int kindMask) = 0;
  virtual void GetViews(const std::string& id, std::vector<SettingViewPtr>& views) = 0;
  // Makes every view registered for sourceId and caches each under targetId.
  virtual void CreateViewsFor(const std::string& sourceId, const std::string& targetId) = 0;
  // Caches the view under its kind, replacing a cached one of that kind; returns 0.
  virtual int AddView(const std::string& id, const SettingViewPtr& view) = 0;
  virtual Factory::ISettingViewFactory* GetViewFactory() = 0;

 protected:
  ~ISettingViewModel() override = default;
};

}  // namespace Settings
