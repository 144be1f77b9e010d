#include "Core/Modules/DomainModel.h"

#include <atomic>

#include "Utils/Logging/Log.h"

namespace {
std::atomic<WQDom::DomainModel*> registeredModel{nullptr};
}

namespace WQDom {

DomainModel::DomainModel(const Factories& factories) {
  if (factories.createHelpDeskModel) helpDeskModel_ = factories.createHelpDeskModel();
  if (factories.createApplicationModel) applicationModel_ = factories.createApplicationModel();
  registeredModel.store(this);
}

DomainModel::~DomainModel() {
  // Nothing may reach the models once they start to go.
  DomainModel* self = this;
  registeredModel.compare_exchange_strong(self, nullptr);
  Util::Log("DomainModel::~DomainModel [ApplicationModel]", true, 0);
  applicationModel_.reset();
  Util::Log("DomainModel::~DomainModel [HelpDesk]", true, 0);
  helpDeskModel_.reset();
  Util::Log("Finish DomainModel", true, 0);
}

}  // namespace WQDom

WQDom::DomainModel* GetDomainModel() { return registeredModel.load(); }
