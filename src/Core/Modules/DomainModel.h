#pragma once
// The domain model of the service side: the application repository model and the help-desk
// model, reached process-wide through GetDomainModel(). Both models belong to their own
// subsystems; the domain model is given how to build them, builds both in its constructor and
// is their only owner.

#include <functional>
#include <memory>

class KP4DomainModel;

namespace WQDom {

class HelpDeskModel;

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
