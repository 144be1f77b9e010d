#pragma once
// What an upgradable component is asked about: the repository's record of its application (the
// stored versions and their files). The component interface only names this type, so that the
// core does not depend on the repository.

#include "SoftwareUpdate/Repository/ApplicationEntities.h"

struct UpgradeApplication {
  const WQDom::DomainModelNS::ApplicationNS::Application& record;
};
