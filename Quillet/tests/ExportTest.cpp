// The shared library as the main program loads it: the export found by name and working.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "RecordingFactories.h"

namespace Quillet::Testing {
namespace {

using FillFunction = void (*)(Settings::Factory::ISettingObjectFactory*,
                              Settings::Factory::ISettingViewFactory*);

TEST(QuilletLibrary, ExportIsFoundByItsPlainNameAndRegistersTheCatalogue) {
  // RTLD_NOW resolves the library's undefined functions at load, so a missing one fails here and
  // not in the middle of a creator.
  void* library = dlopen(QUILLET_SHARED_FILE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  // The lookup uses the plain name, which a C++ mangled export would not match.
  auto fill = reinterpret_cast<FillFunction>(dlsym(library, "Quillet_FillSettingObjectFactory"));
  ASSERT_NE(fill, nullptr) << dlerror();

  RecordingObjectFactory objects;
  RecordingViewFactory views;
  fill(&objects, &views);
  ASSERT_EQ(objects.registrations.size(), 2334u);
  EXPECT_EQ(views.registrations.size(), 1832u);

  // This relies on registration order: the last object registered must be the one with this
  // default text and value type.
  objects.registrations.back().creator();
  ASSERT_EQ(objects.builders.size(), 1u);
  EXPECT_EQ(objects.builders[0]->defaultText, L"000.000.000.000");
  EXPECT_EQ(objects.builders[0]->valueType, 9);
  dlclose(library);
}

}  // namespace
}  // namespace Quillet::Testing
