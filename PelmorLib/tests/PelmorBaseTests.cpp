#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "PelmorLib/PelmorBase.h"
#include "PelmorLib/PelmorFactory.h"
#include "TestSupport.h"

using PelmorTest::Probe;
using SpacialReferencing::PelmorBase;
using SpacialReferencing::PelmorFactory;

namespace {

Probe* newProbe(std::atomic<int>& destroyed) {
  return new Probe('a', 0.0, nullptr, Probe::Mode::Work, &destroyed);
}

}  // namespace

TEST(PelmorBaseLifetime, ReleaseDeletesOnlyWhenTheLastHolderLetsGo) {
  std::atomic<int> destroyed{0};
  Probe* probe = newProbe(destroyed);
  probe->AddRef();
  probe->AddRef();
  probe->Release();
  EXPECT_EQ(destroyed, 0);
  probe->Release();
  EXPECT_EQ(destroyed, 1);

  // An object nobody took is deleted by its first Release.
  newProbe(destroyed)->Release();
  EXPECT_EQ(destroyed, 2);
}

TEST(PelmorBaseLifetime, CloneAndCreateStartUnreferenced) {
  std::atomic<int> destroyed{0};
  Probe* probe = newProbe(destroyed);
  probe->AddRef();
  probe->AddRef();
  // Taken once and released once, each is deleted: neither inherits the original's two holds.
  for (PelmorBase* made : {static_cast<PelmorBase*>(probe->clone()), static_cast<PelmorBase*>(probe->create())}) {
    const int before = destroyed;
    made->AddRef();
    made->Release();
    EXPECT_EQ(destroyed, before + 1);
  }
  probe->Release();
  EXPECT_EQ(destroyed, 2);
  probe->Release();
  EXPECT_EQ(destroyed, 3);
}

TEST(PelmorBaseLifetime, CountsFromManyThreadsFreeExactlyOnce) {
  std::atomic<int> destroyed{0};
  Probe* probe = newProbe(destroyed);
  probe->AddRef();  // the test's own hold
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([probe] {
      for (int i = 0; i < 20000; ++i) {
        probe->AddRef();
        probe->Release();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(destroyed, 0);
  probe->Release();  // the test's hold was the last
  EXPECT_EQ(destroyed, 1);
}

TEST(PelmorBaseLifetime, DestroyFreesAtOnceWhateverTheCount) {
  std::atomic<int> destroyed{0};
  PelmorFactory::destroy(nullptr);

  PelmorFactory::destroy(newProbe(destroyed));
  EXPECT_EQ(destroyed, 1);

  Probe* counted = newProbe(destroyed);
  counted->AddRef();
  counted->AddRef();
  PelmorFactory::destroy(counted);  // the count is not looked at
  EXPECT_EQ(destroyed, 2);
}

TEST(PelmorBaseDataPath, KeepsUtf8AndWideCopiesOfOneFolder) {
  // Every test that sets the folder puts back the empty one, so the initial state is visible.
  EXPECT_STREQ(PelmorBase::GetDataPath(), L"");
  EXPECT_STREQ(PelmorBase::GetDataPathUtf8(), "");

  PelmorBase::SetDataPath(L"/media/K\u00e4rtchen/GeoData/\u65e5\u672c/");
  EXPECT_STREQ(PelmorBase::GetDataPath(), L"/media/K\u00e4rtchen/GeoData/\u65e5\u672c/");
  EXPECT_STREQ(PelmorBase::GetDataPathUtf8(), "/media/K\xc3\xa4rtchen/GeoData/\xe6\x97\xa5\xe6\x9c\xac/");

  PelmorBase::SetDataPathUtf8("/data/\xc3\xa9t\xc3\xa9/");
  EXPECT_STREQ(PelmorBase::GetDataPath(), L"/data/\u00e9t\u00e9/");

  // Text that is not UTF-8 keeps its bytes but has no wide form.
  PelmorBase::SetDataPathUtf8("/bad/\xff/");
  EXPECT_STREQ(PelmorBase::GetDataPathUtf8(), "/bad/\xff/");
  EXPECT_STREQ(PelmorBase::GetDataPath(), L"");

  // A wide folder always has a UTF-8 form: what has no UTF-8 encoding (a lone surrogate, a value
  // above U+10FFFF) becomes U+FFFD, the rest is kept.
  const wchar_t odd[] = {L'/', L'x', static_cast<wchar_t>(0xD800), L'/', static_cast<wchar_t>(0x110000), L'/', 0};
  PelmorBase::SetDataPath(odd);
  EXPECT_STREQ(PelmorBase::GetDataPath(), odd);
  EXPECT_STREQ(PelmorBase::GetDataPathUtf8(), "/x\xef\xbf\xbd/\xef\xbf\xbd/");

  PelmorBase::SetDataPath(nullptr);
  EXPECT_STREQ(PelmorBase::GetDataPathUtf8(), "");
  PelmorBase::SetDataPathUtf8(nullptr);
  EXPECT_STREQ(PelmorBase::GetDataPath(), L"");
}
