/*
 * Loads a small plugin at run time and checks that functions, objects and error texts pass between
 * the two modules. An error inside the plugin comes back as a result value, with its text carried
 * by the caller's pool, and ThrowIfFailed turns it into an exception on this side. The result and
 * pool types are then tested without the plugin.
 */
#include "Utils/Library/Library.h"

#include "Utils/Library/AutoReleasePool.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Library/DllResult.h"

#include "../Support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

std::string RuntimeErrorOf(const std::function<void()>& call) {
  return TestSupport::ErrorOf<std::runtime_error>(call);
}

const wchar_t* PluginPath() {
  // Static, because the returned pointer must stay valid after the call. The path is widened byte
  // by byte, which holds for ASCII paths.
  static const std::wstring path = [] {
    const std::string narrow = UTILS_TEST_PLUGIN_PATH;
    return std::wstring(narrow.begin(), narrow.end());
  }();
  return path.c_str();
}

TEST(LibraryTest, BindsExportsAndReleasesObjectsInTheirOwnModule) {
  Util::Library library(PluginPath());
  auto add = library.GetFunction<int (*)(int, int)>(L"TestPlugin_Add");
  EXPECT_EQ(add(2, 3), 5);

  auto create = library.GetFunction<Dll::IObject* (*)(int*)>(L"TestPlugin_CreateObject");
  int releases = 0;
  {
    // The object came from the plugin's new and its destructor is protected, so the pointer needs
    // ReleaseObject in place of the default delete. The counter is declared outside the block
    // because the destructor increments it through the pointer.
    std::shared_ptr<Dll::IObject> object(create(&releases), &Dll::ReleaseObject);
    EXPECT_EQ(releases, 0);
  }
  EXPECT_EQ(releases, 1);
}

TEST(LibraryTest, FailureTextCrossesTheBorderThroughThePool) {
  Util::Library library(PluginPath());
  auto fail =
      library.GetFunction<Dll::StaticResult (*)(const char*, Dll::IAutoReleasePool*)>(L"TestPlugin_Fail");
  // The exception caught in the plugin is gone when the call returns; the pool carries its text
  // across and so has to live until the result has been used.
  Dll::AutoReleasePool pool;
  const Dll::StaticResult result = fail("renderer broke", &pool);
  EXPECT_EQ(result.code, Dll::ResultCode::Failure);
  try {
    Dll::ThrowIfFailed(result);
    FAIL() << "no exception";
  } catch (const std::domain_error& error) {
    EXPECT_STREQ(error.what(), "renderer broke");
  }
}

TEST(LibraryTest, MissingFileAndMissingExport) {
  EXPECT_EQ(RuntimeErrorOf([] { Util::Library library(L"/no/such/libNothing.so"); }),
            "Can't load library /no/such/libNothing.so");
  Util::Library library(PluginPath());
  EXPECT_EQ(RuntimeErrorOf([&] { library.GetFunction<void (*)()>(L"NotExported"); }), "Can't get function from dll");
  EXPECT_EQ(Util::Library::FileNameOf(L"Cartavel"), L"libCartavel.so");
}

TEST(DllResultTest, MessageTruncationAndFixedResults) {
  // 127 characters and the terminator fill the message exactly. From 128 on, the text is cut to
  // 124 characters plus three dots, again 127.
  const std::string kept(127, 'k');
  EXPECT_EQ(std::string(Dll::Result(1, kept.c_str()).message), kept);
  const std::string cut(128, 'c');
  EXPECT_EQ(std::string(Dll::Result(1, cut.c_str()).message), std::string(124, 'c') + "...");
  EXPECT_STREQ(Dll::Result::Success().message, "No errors");
  EXPECT_EQ(Dll::Result::NotImplemented().code, 2);
  EXPECT_STREQ(Dll::StaticResult::GraphicsError().message, "OpenGL Error");
  EXPECT_NO_THROW(Dll::ThrowIfFailed(Dll::Result::Success()));
  EXPECT_THROW(Dll::ThrowIfFailed(Dll::Result(1, "x")), std::domain_error);
  EXPECT_THROW(Dll::ThrowIfFailed(Dll::StaticResult::UnknownError()), std::domain_error);
}

TEST(AutoReleasePoolTest, BuffersAreZeroedDistinctAndStable) {
  Dll::AutoReleasePool pool;
  // Even a request for zero bytes must give a buffer whose first byte can be read.
  auto* empty = static_cast<unsigned char*>(pool.Allocate(0));
  EXPECT_EQ(empty[0], 0);
  auto* first = static_cast<char*>(pool.Allocate(16));
  std::strcpy(first, "first");
  for (int i = 0; i < 100; ++i) pool.Allocate(64);  // later buffers never move earlier ones
  EXPECT_STREQ(first, "first");
  EXPECT_NE(static_cast<void*>(first), static_cast<void*>(empty));
  EXPECT_THROW(pool.Allocate(-1), std::bad_alloc);
}

}  // namespace
