#include "Utils/Receiver/MessageList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string Order(const MessageList& list) {
  std::string names;
  for (const MessageEntry& entry : list.Entries()) names += (names.empty() ? "" : ",") + entry.name;
  return names;
}

TEST(MessageList, AddSkipsDuplicatesAndKeepsTheTrailerLast) {
  MessageList list;
  EXPECT_TRUE(list.Add(2, "PV", 1));
  EXPECT_FALSE(list.Add(2, "PV", 5));
  EXPECT_TRUE(list.Add(0, "", 0));
  EXPECT_TRUE(list.Add(0, "", 0));
  EXPECT_EQ(list.Entries().size(), 3u);

  MessageList framed;
  framed.SetTrailer(2, "ET", 1);
  framed.Add(2, "PV", 1);
  EXPECT_EQ(Order(framed), "PV,ET");
  framed.SetHeader(2, "RT", 1);
  EXPECT_EQ(Order(framed), "RT,PV,ET");
  framed.Add(3, "GGA", 1);
  EXPECT_EQ(Order(framed), "RT,PV,GGA,ET");
  EXPECT_EQ(framed.FirstMessageId(), "~~");
  EXPECT_EQ(framed.GetEpochEndId(), "::");

  // Copies keep the framing, so later additions stay inside the epoch.
  MessageList copy(framed);
  copy.Add(2, "SI", 1);
  EXPECT_EQ(Order(copy), "RT,PV,GGA,SI,ET");
  MessageList assigned;
  assigned = framed;
  assigned.Add(2, "SI", 1);
  EXPECT_EQ(Order(assigned), "RT,PV,GGA,SI,ET");

  // The trailer still set, additions go before the last element whatever it is: after the
  // trailer's own entry was removed, or after Clear once the list holds an entry again (the
  // first one, with nothing to go before, is appended).
  MessageList removed(framed);
  removed.Remove(2, "ET");
  removed.Add(2, "SV", 1);
  EXPECT_EQ(Order(removed), "RT,PV,SV,GGA");
  framed.Clear();
  EXPECT_EQ(framed.Entries().capacity(), 0u);
  EXPECT_TRUE(framed.Add(2, "PV", 1));
  EXPECT_TRUE(framed.Add(2, "SI", 1));
  EXPECT_EQ(Order(framed), "SI,PV");
  framed.SetLast(2, "ET", 1);
  framed.Add(2, "XX", 1);
  EXPECT_EQ(Order(framed), "SI,PV,XX,ET");
}

TEST(MessageList, KeysFindRemoveAndPeriods) {
  MessageList list;
  list.Add(2, "PV", 1);
  list.Add(2, "SI", 0.5);
  list.Add(3, "GGA", 1);
  EXPECT_TRUE(list.Contains(2, ""));
  EXPECT_FALSE(list.Contains(0, ""));
  double period = -1;
  EXPECT_TRUE(list.GetPeriod(2, "SI", period));
  EXPECT_EQ(period, 0.5);
  EXPECT_FALSE(list.GetPeriod(2, "XX", period));
  EXPECT_EQ(period, 0);
  EXPECT_TRUE(list.SetPeriod(3, "GGA", 2));
  EXPECT_FALSE(list.SetPeriod(4, "", 2));
  EXPECT_EQ(list.Find(3, "")->period, 2);
  list.Remove(2, "");
  EXPECT_EQ(Order(list), "GGA");

  MessageList all;
  all.AddAll(list);
  all.AddAll(all);
  EXPECT_EQ(Order(all), "GGA");
  EXPECT_EQ(MessageList().FirstMessageId(), "");
  EXPECT_EQ(MessageList().LastMessageId(), "");
}

TEST(MessageList, CommandsAreSplitAtTheLengthLimit) {
  MessageList list;
  list.Add(2, "RT", 1);
  list.Add(2, "PV", 0.2);
  list.Add(0, "ignored", 1);
  list.Add(2, "ET", 1);
  std::vector<std::string> out{"stale"};
  list.BuildCommands(out, true, 180);
  EXPECT_EQ(out, std::vector<std::string>{"{/msg/bwx/RT:1,/msg/bwx/PV:0.2,/msg/bwx/ET:1}"});
  list.BuildCommands(out, false, 180);
  EXPECT_EQ(out, std::vector<std::string>{"{/msg/bwx/RT,/msg/bwx/PV,/msg/bwx/ET}"});
  list.BuildCommands(out, true, 20);
  EXPECT_EQ(out, (std::vector<std::string>{"{/msg/bwx/RT:1}", "{/msg/bwx/PV:0.2}", "{/msg/bwx/ET:1}"}));

  // An item too long for any text is placed alone instead of looping.
  MessageList longItem;
  longItem.Add(2, "A", 1);
  longItem.Add(2, std::string(40, 'L'), 0.05);
  longItem.Add(1, "", 1);
  longItem.BuildCommands(out, true, 20);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1], "{/msg/bwx/" + std::string(40, 'L') + ":0.05}");
  EXPECT_EQ(out[2], "{/msg/def:1}");

  std::vector<std::string> untouched{"keep"};
  MessageList().BuildCommands(untouched, true, 180);
  EXPECT_EQ(untouched, std::vector<std::string>{"keep"});
}

TEST(MessageList, ParseReadsPairsAndTheDefaultSet) {
  MessageList list;
  // The period that is not a number and the missing one both read as 0.
  list.Parse(2, "DEF:1,RT:1,PV:x,,SI");
  ASSERT_EQ(list.Entries().size(), 4u);
  EXPECT_EQ(list.Entries()[0].format, 1);
  EXPECT_EQ(list.Entries()[0].name, "");
  EXPECT_EQ(list.Entries()[1].format, 2);
  EXPECT_EQ(list.Entries()[1].name, "RT");
  EXPECT_EQ(list.Entries()[2].period, 0);
  EXPECT_EQ(list.Entries()[3].name, "SI");
  EXPECT_EQ(list.Entries()[3].period, 0);
  EXPECT_EQ(list.FirstMessageId(), "~~");
  std::vector<std::string> out;
  list.BuildCommands(out, true, 180);
  EXPECT_EQ(out, std::vector<std::string>{"{/msg/def:1,/msg/bwx/RT:1,/msg/bwx/PV,/msg/bwx/SI}"});

  MessageList nmea;
  nmea.Parse(3, "def:1");
  EXPECT_EQ(nmea.Entries()[0].format, 3);
  EXPECT_EQ(nmea.Entries()[0].name, "def");
}

TEST(MessageList, NamesOfFormatsAndIdentifiers) {
  const char* names[] = {"", "def", "bwx", "nmea", "rtcm", "rtcm3", "cmr", "binex", ""};
  for (int code = 0; code <= 8; ++code) EXPECT_EQ(MessageList::DataFormatName(code), names[code]);
  EXPECT_EQ(MessageList::MessageIdFromName("EV"), "==");
  EXPECT_EQ(MessageList::MessageIdFromName("EE"), "||");
  EXPECT_EQ(MessageList::MessageIdFromName("PV"), "PV");

  Util::IdTextList spectrum;
  EXPECT_TRUE(spectrum.AddItem(2, "sP", 0.1));
  std::vector<std::string> out;
  spectrum.BuildCommands(out, true, 180);
  EXPECT_EQ(out, std::vector<std::string>{"{/msg/bwx/sP:0.1}"});
}

}  // namespace
