#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "PelmorLib/PelmorBase.h"
#include "factory/ModelParameters.h"

namespace SpacialReferencing::Scripts {

// Builds one model from its element's parameters. May throw; the script reader turns that into
// a failed reading.
using ModelBuilder = std::unique_ptr<PelmorBase> (*)(const ModelParameters& parameters);

// The vocabulary of model elements ("MDL_..." and "MPR_...") and the class each one builds. Each
// model's source file registers its own row with a static ModelRegistration, so the table holds
// exactly the models that exist in the library. Element names are stored in upper case and
// looked up without regard to case.
class ModelTable {
 public:
  static ModelTable& instance();

  void add(std::string_view element, ModelBuilder builder);
  // Removes the element's row and gives its builder (null when it had none). With add, this lets
  // a test see how the reader treats a model of the language that no class builds.
  ModelBuilder take(std::string_view element);
  // Null when no class of the library builds this element.
  ModelBuilder find(std::string_view element) const;

  // True for every model element of the script language, whether or not its class is built into
  // the library; elements outside it are skipped by the reader, elements inside it without a
  // builder make the reading fail instead of silently dropping a step.
  static bool isModelElement(std::string_view element);
  // The model elements of the language that no class of the library builds yet.
  std::vector<std::string> missingModels() const;

 private:
  std::unordered_map<std::string, ModelBuilder> rows_;
};

struct ModelRegistration {
  ModelRegistration(const char* element, ModelBuilder builder) {
    ModelTable::instance().add(element, builder);
  }
};

}  // namespace SpacialReferencing::Scripts
