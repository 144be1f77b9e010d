#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/tests/RendererInProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

int Counted(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : 0;
}

using MapRenderTest::LoadRendererFrom;

TEST(CartavelLibrary, BindsInitialisesOnceAndUnloads) {
  const int inits = Counted("STUB_CARTAVEL_INIT"), uninits = Counted("STUB_CARTAVEL_UNINIT");
  {
    const auto bound = LoadRendererFrom(std::string(STUB_FULL_PATH));
    const MapControl::CartavelLibrary& library = *bound;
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
    LoadRendererFrom(std::string(STUB_PARTIAL_PATH));
    ADD_FAILURE() << "bound a library without MarshalUnivCoord_AreEqual";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Can't get function from dll");
  }
  // Init never ran; the library handle was closed with the binding (whether the loader unmaps the
  // file then is its own affair, and differs under the sanitizers).
  EXPECT_EQ(Counted("STUB_CARTAVEL_INIT"), inits);
}

// The library is the program folder's: where it holds none, the load fails with the path.
TEST(CartavelLibrary, LoadsTheProgramFoldersLibrary) {
  try {
    LoadRendererFrom(std::string("/no/such/library.so"));
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    const std::string text = error.what();
    EXPECT_EQ(0u, text.rfind("Can't load library /tmp/yq-program-", 0)) << text;
    EXPECT_EQ(text.size() - 15, text.rfind("/libCartavel.so")) << text;
  }
}

}  // namespace
