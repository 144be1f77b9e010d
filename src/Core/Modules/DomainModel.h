#pragma once
// The domain model of the service side: the application repository model and the help-desk
// model, reached process-wide through GetDomainModel(). Both models belong to their own
// subsystems; the domain model is given how to build them, builds both in its constructor and
// is their only owner.

#include <functional>
#include <memory>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {
class KP4DomainModel;
}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
namespace WQDomHelpDesk {
class HelpDeskDataBaseRegistry;
}  // namespace WQDomHelpDesk

namespace WQDom {

// The application repository model (the repository's own class) and the help-desk model: the
// help-desk database's per-thread connections, one opened on a thread's first request and every
// one still open closed with the model.
using KP4DomainModel = DomainModelNS::ApplicationNS::KP4DomainModel;
using HelpDeskModel = WQDomHelpDesk::HelpDeskDataBaseRegistry;

class IDomainModel {
 public:
  virtual KP4DomainModel* GetApplicationModel() = 0;
  virtual HelpDeskModel* GetHelpDeskModel() = 0;

 protected:
  // Deleted through the interface never; virtual all the same, so a delete through it is sound.
  virtual ~IDomainModel() = default;
};

class DomainModel : public IDomainModel {
 public:
  struct Factories {
    // The help-desk model: its lock and an empty map of per-thread database connections.
    std::function<std::shared_ptr<HelpDeskModel>()> createHelpDeskModel;
    // CreateApplicationModel of the application repository.
    std::function<std::shared_ptr<KP4DomainModel>()> createApplicationModel;
  };

  // Registers itself as its last step; an exception leaves the registration as it was.
  explicit DomainModel(const Factories& factories);
  ~DomainModel() override;
  DomainModel(const DomainModel&) = delete;
  DomainModel& operator=(const DomainModel&) = delete;

  KP4DomainModel* GetApplicationModel() override { return applicationModel_.get(); }
  HelpDeskModel* GetHelpDeskModel() override { return helpDeskModel_.get(); }

 private:
  std::shared_ptr<KP4DomainModel> applicationModel_;
  std::shared_ptr<HelpDeskModel> helpDeskModel_;
};

}  // namespace WQDom

// Null before the core registry has built the domain model and after it is destroyed.
WQDom::DomainModel* GetDomainModel();
