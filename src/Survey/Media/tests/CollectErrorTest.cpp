/*
 * Checks the error collector: a code is kept once, at the place of its first arrival, e_OK is
 * dropped, and the kept codes become one message for the sink. The codes arrive through PushBack,
 * also from several threads at once, or through Core::CollectError once the collector is installed
 * there. Building the message leaves the codes in place, while showing it clears them.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Core/Media/MediaErrors.h"
#include "Survey/Media/CollectError.h"

namespace {

using namespace COLLECT_ERROR;

struct RecordingSink : IMessageSink {
  void ShowMessage(const std::wstring& text) override { shown.push_back(text); }
  std::vector<std::wstring> shown;
};

TEST(CollectErrorTest, CodesOnceInFirstArrivalOrder) {
  CollectError collector;
  collector.PushBack(e_NO_SD_CARD);
  collector.PushBack(e_NO_SD_CARD);
  collector.PushBack(e_OK);
  collector.PushBack(e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_AUDIO);
  collector.PushBack(e_NO_SD_CARD);
  collector.PushBack(e_QUEUE_OVERFLOW);
  // The later 20s add nothing and e_OK leaves no trace, so 20, 4, 28 is arrival order, not numeric
  // order.
  EXPECT_EQ(collector.Codes(), (std::vector<int>{20, 4, 28}));
  // Texts with their own line break get an empty line after them; the last has none of its own.
  EXPECT_EQ(collector.BuildErrorMessage(),
            L"SD Card not found\n\nNo free space on Internal Memory for audio\n\n"
            L"Can't save photo due to queue overflow\n");
  EXPECT_EQ(collector.Codes().size(), 3u);  // building changes nothing
}

TEST(CollectErrorTest, UnknownAndTextlessCodesAndTranslation) {
  std::vector<std::wstring> contexts;
  CollectError collector([&contexts](const std::wstring& text, const std::wstring& context) {
    contexts.push_back(context);
    return L"<" + text + L">";
  });
  collector.PushBack(99);
  collector.PushBack(e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO);
  collector.PushBack(e_CANNOT_DELETE_FAVORITES);
  // Only the phrase goes through the translation, with the number appended after it, so one
  // translated phrase serves all such codes. Code 25 is a known status but has no text, and reads
  // like the unknown 99.
  EXPECT_EQ(collector.BuildErrorMessage(), L"<Unknown error: >99\n<Unknown error: >25\n<Can't delete favorites>\n");
  ASSERT_EQ(contexts.size(), 3u);
  EXPECT_EQ(contexts[0], L"Collect Error (Helpers)");
  EXPECT_EQ(StatusText(26), nullptr);
  EXPECT_STREQ(StatusName(20), "e_NO_SD_CARD");
  EXPECT_EQ(StatusName(29), nullptr);
}

TEST(CollectErrorTest, ShowAndClearShowsOnceAndAlwaysClears) {
  RecordingSink sink;
  CollectError collector([](const std::wstring&, const std::wstring&) { return std::wstring(); });
  collector.SetMessageSink(&sink);
  // With nothing collected the sink is not called at all.
  collector.ShowAndClear();
  EXPECT_TRUE(sink.shown.empty());
  // Empty translations still leave the line breaks, so the box is shown.
  collector.PushBack(e_NO_SD_CARD);
  collector.PushBack(e_CANNOT_SAVE_PHOTO_SD);
  collector.ShowAndClear();
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0], L"\n\n");
  EXPECT_TRUE(collector.Codes().empty());
  collector.ShowAndClear();
  EXPECT_EQ(sink.shown.size(), 1u);
}

TEST(CollectErrorTest, ProducersOnManyThreadsAndTheCoreHelpers) {
  CollectError collector;
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t) {
    producers.emplace_back([&collector, t] {
      // (k + t) % 5 runs over 0 to 4, so each thread pushes the codes 1 to 5 a hundred times,
      // starting at a different one. Arrival order depends on scheduling, so just the count is
      // checked.
      for (int k = 0; k < 500; ++k) collector.PushBack(1 + (k + t) % 5);
    });
  }
  for (auto& p : producers) p.join();
  EXPECT_EQ(collector.Codes().size(), 5u);
  collector.Clear();
  collector.InstallAsCoreCollector();
  Core::CollectError(COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_SCREENSHOT);
  // The core's collector is emptied while this local one still lives, so a later core error cannot
  // reach a destroyed object.
  Core::SetErrorCollector({});
  EXPECT_EQ(collector.Codes(), (std::vector<int>{21}));
}

}  // namespace
