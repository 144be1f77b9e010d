/*
 * Opens the built shared library at run time and looks names up in it, so that a change of symbol
 * visibility shows as a failing test. Each test has its own handle, loaded before it and closed
 * after it, and what came out of the library may be used only in between. One test checks which
 * names can be found; the other runs a small script through functions fetched from the handle.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>

#include "PelmorLib/PelmorBase.h"

// Loads libPelmorLib.so itself, as the program and the list tool do, and checks its exports: the
// C functions and the exported classes are there, the internals are not.
namespace {

class SharedLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves the library's functions at load, so a missing one fails here rather than
    // at its first call.
    handle_ = dlopen(PELMORLIB_SHARED_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when there is no handle to close.
    if (handle_ != nullptr) dlclose(handle_);
  }
  void* symbol(const char* name) const { return dlsym(handle_, name); }

  void* handle_ = nullptr;
};

}  // namespace

TEST_F(SharedLibrary, ExportsTheInterfaceAndHidesTheRest) {
  using Version = const char* (*)();
  auto version = reinterpret_cast<Version>(symbol("GetVersionString"));
  ASSERT_NE(version, nullptr);
  EXPECT_STREQ(version(), "1.8.0.3");
  // dlsym compares plain strings, so C++ names are given mangled: _ZTV marks a table of virtuals,
  // C1 a constructor, and EPKw a const wchar_t* parameter. A changed parameter list changes the
  // name.
  for (const char* exported :
       {"utf8ToUnicode", "unicodeToUtf8", "unicodeFree", "_ZN18SpacialReferencing13PelmorFactory6createEPKw",
        "_ZN18SpacialReferencing13PelmorFactory7destroyEPNS_10PelmorBaseE",
        "_ZN18SpacialReferencing13PelmorFactory10freeStringEPv",
        "_ZN18SpacialReferencing10PelmorBase11SetDataPathEPKw",
        "_ZN18SpacialReferencing10PelmorBase15GetDataPathUtf8Ev",
        "_ZTVN18SpacialReferencing18PelmorJointAdapterE",
        "_ZN18SpacialReferencing35PelmorKrovakObliqueConicConformalV2C1Edddddddddd",
        "_ZTVN18SpacialReferencing35PelmorKrovakObliqueConicConformalV2E"}) {
    EXPECT_NE(symbol(exported), nullptr) << exported;
  }
  for (const char* hidden :
       {"_ZN18SpacialReferencing7Scripts10readScriptEPKc", "_ZN18SpacialReferencing12NormalizeAngleEd",
        "_ZN18SpacialReferencing10invert3x3EPKdPd",
        // Of the map projections only the modified Krovak class is part of the interface.
        "_ZTVN18SpacialReferencing24PelmorTransverseMercatorE",
        "_ZN18SpacialReferencing24PelmorTransverseMercatorC1Edddddddd",
        "_ZTVN18SpacialReferencing33PelmorKrovakObliqueConicConformalE",
        "_ZTVN18SpacialReferencing17PelmorMercator1spE"}) {
    EXPECT_EQ(symbol(hidden), nullptr) << hidden;
  }
}

TEST_F(SharedLibrary, AScriptRunsThroughTheLibrary) {
  using CreateUtf8 = SpacialReferencing::PelmorBase* (*)(const char*);
  using Member = void (*)(SpacialReferencing::PelmorBase*);
  auto createUtf8 =
      reinterpret_cast<CreateUtf8>(symbol("_ZN18SpacialReferencing13PelmorFactory10createUtf8EPKc"));
  // Members are called through plain pointers here, with the object as first argument, as the
  // platform's C++ calling convention passes it.
  auto addRef = reinterpret_cast<Member>(symbol("_ZN18SpacialReferencing10PelmorBase6AddRefEv"));
  auto release = reinterpret_cast<Member>(symbol("_ZN18SpacialReferencing10PelmorBase7ReleaseEv"));
  ASSERT_NE(createUtf8, nullptr);
  ASSERT_NE(addRef, nullptr);
  ASSERT_NE(release, nullptr);

  SpacialReferencing::PelmorBase* t = createUtf8(
      "<TRANSFORM_LIST><TRANSFORM><MDL_UNIT_OF_MEASURE PAR_X_FACTOR=\"2\" PAR_Y_FACTOR=\"3\" "
      "PAR_Z_FACTOR=\"4\"/>"
      "</TRANSFORM></TRANSFORM_LIST>");
  ASSERT_NE(t, nullptr);
  addRef(t);
  double y1, y2, y3;
  ASSERT_TRUE(t->forward(1, 1, 1, y1, y2, y3));  // through the library's own table of virtuals
  // 1 * 2 + 1 * 3 + 1 * 4; the offsets left out of the script count as 0.
  EXPECT_EQ(y1 + y2 + y3, 9);
  release(t);
}
