#include "MapControl/Render/CartavelLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int Counted(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : 0;
}

std::wstring Wide(const char* path) { return std::wstring(path, path + std::char_traits<char>::length(path)); }

TEST(CartavelLibrary, BindsInitialisesOnceAndUnloads) {
  const int inits = Counted("STUB_CARTAVEL_INIT"), uninits = Counted("STUB_CARTAVEL_UNINIT");
  {
    MapControl::CartavelLibrary library(Wide(STUB_FULL_PATH));
    EXPECT_EQ(Counted("STUB_CARTAVEL_INIT"), inits + 1);
    EXPECT_TRUE(library.AreEqual({1, 0, 0, 0}, {1, 5, 5, 5}));
    EXPECT_EQ(library.GetWgsCoord({1, 47.0, 8.0, 400.0}).y, 8.0);
    EXPECT_EQ(library.CreateMapControlCore(), nullptr);
    // Every export has its call, passed through as it is.
    library.Init();
    library.Uninit();
    EXPECT_EQ(Counted("STUB_CARTAVEL_INIT"), inits + 2);
    EXPECT_EQ(Counted("STUB_CARTAVEL_UNINIT"), uninits + 1);
  }
  EXPECT_EQ(Counted("STUB_CARTAVEL_INIT"), inits + 2);
  EXPECT_EQ(Counted("STUB_CARTAVEL_UNINIT"), uninits + 2);
}

TEST(CartavelLibrary, MissingExportUnloadsWithoutInit) {
  const int inits = Counted("STUB_CARTAVEL_INIT");
  try {
    MapControl::CartavelLibrary library(Wide(STUB_PARTIAL_PATH));
    ADD_FAILURE() << "bound a library without MarshalUnivCoord_AreEqual";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Can't get function from dll");
  }
  // Init never ran; the library handle was closed with the binding (whether the loader unmaps the
  // file then is its own affair, and differs under the sanitizers).
  EXPECT_EQ(Counted("STUB_CARTAVEL_INIT"), inits);
}

// The path is the loader's, as given: the program's own is always its folder joined by "/".
TEST(CartavelLibrary, LoadsThePathItIsGiven) {
  const std::string relative = "./" + std::filesystem::relative(STUB_FULL_PATH).string();
  EXPECT_NO_THROW(MapControl::CartavelLibrary(Wide(relative.c_str())));
  try {
    MapControl::CartavelLibrary library(L"/no/such/libCartavel.so");
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Can't load library /no/such/libCartavel.so");
  }
}

}  // namespace
