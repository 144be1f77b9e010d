#include <gtest/gtest.h>

#include <cstring>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"

namespace {

using WQRM::GnssMessage;

boost::intrusive_ptr<GnssMessage> FromRecord(const char* format, const char* id, const char* talker,
                                             const char* source) {
  ParsedMessageInfo record;
  record.SetFormat(format);
  record.SetId(id);
  record.SetTalker(talker);
  record.SetSource(source);
  return boost::intrusive_ptr<GnssMessage>(GnssMessage::Create(record));
}

TEST(GnssMessage, TextsAndFullId) {
  auto gga = FromRecord("NMEA", "GGA", "GP", "");
  std::string full;
  gga->GetFullId(full);
  EXPECT_EQ(full, "GPGGA");
  EXPECT_STREQ(gga->GetFormat(), "NMEA");
  EXPECT_STREQ(gga->GetSource(), "");
  auto pv = FromRecord("BWX", "PV", "", "port A");
  pv->GetFullId(full);
  EXPECT_EQ(full, "PV");
  EXPECT_STREQ(pv->GetSource(), "port A");
}

TEST(GnssMessage, LongTextsAreCutToTheField) {
  const std::string longId(100, 'I');
  const std::string longSource(100, 'S');
  auto message = FromRecord("NMEA", longId.c_str(), "GP", longSource.c_str());
  const std::size_t total = std::strlen(message->GetFormat()) + std::strlen(message->GetId()) +
                            std::strlen(message->GetTalker()) + std::strlen(message->GetSource()) + 4;
  EXPECT_LE(total, GnssMessage::kTextFieldSize);
  EXPECT_STREQ(message->GetFormat(), "NMEA");
  EXPECT_EQ(std::string(message->GetId()), longId.substr(0, std::strlen(message->GetId())));
  EXPECT_GT(std::strlen(message->GetId()), 20u);
  EXPECT_STREQ(message->GetTalker(), "");  // nothing left for it, yet still terminated
  EXPECT_STREQ(message->GetSource(), "");
}

TEST(GnssMessage, DataOperations) {
  auto message = FromRecord("BWX", "PV", "", "");
  message->SetData("0123456789", 10);
  message->SetData("x", 0);
  EXPECT_EQ(message->GetDataSize(), 10);
  char out[8] = {};
  message->CopyData(out, 4);
  EXPECT_EQ(std::string(out), "0123");
  message->SetPrefixLength(300);
  EXPECT_EQ(message->GetPrefixLength(), 44);
  boost::intrusive_ptr<WQRM::IGnssMessage> copy(message->Clone());
  std::vector<char> data;
  copy->GetData(data);
  EXPECT_EQ(std::string(data.begin(), data.end()), "0123456789");
  EXPECT_STREQ(copy->GetId(), "PV");
  EXPECT_EQ(copy->GetPrefixLength(), 44);
}

TEST(GnssMessage, MessageWithoutDataHasAValidPointer) {
  GnssMessage message;
  int size = -1;
  ASSERT_NE(message.GetDataPointer(size), nullptr);
  EXPECT_EQ(size, 0);
  char out[2] = {'a', 0};
  message.CopyData(out, 2);
  EXPECT_EQ(out[0], 'a');
}

TEST(GnssMessage, LastReleaseReturnsItToThePoolUnchanged) {
  auto& pool = WQRM::GnssMessagePool::Instance();
  GnssMessage* message = pool.Acquire();
  message->SetTexts("BWX", "ZZ", "", "");
  const std::size_t before = pool.GetRecycledCount();
  message->AddRef();
  message->AddRef();
  EXPECT_EQ(message->Release(), 1);
  EXPECT_EQ(pool.GetRecycledCount(), before);
  EXPECT_EQ(message->Release(), 0);
  EXPECT_EQ(pool.GetRecycledCount(), before + 1);
  GnssMessage* again = pool.Acquire();
  EXPECT_EQ(again, message);
  EXPECT_STREQ(again->GetId(), "ZZ");  // content stays until overwritten
  EXPECT_EQ(again->GetReferenceCount(), 0);
  pool.Release(again);
}

TEST(GnssMessage, ReleaseAtZeroHandsItBackWithTheCountItReached) {
  auto& pool = WQRM::GnssMessagePool::Instance();
  GnssMessage* message = pool.Acquire();
  const std::size_t before = pool.GetRecycledCount();
  EXPECT_EQ(message->Release(), -1);
  EXPECT_EQ(pool.GetRecycledCount(), before + 1);
  GnssMessage* again = pool.Acquire();
  EXPECT_EQ(again, message);
  EXPECT_EQ(again->GetReferenceCount(), -1);
  again->AddRef();  // back to 0 before it goes to the pool for good
  pool.Release(again);
}

TEST(GnssMessage, SetDataIgnoresItsThirdArgument) {
  GnssMessage message;
  WQRM::IGnssMessage& shared = message;
  shared.SetData("abc", 3, 12345);
  std::vector<char> out;
  message.GetData(out);
  EXPECT_EQ(std::string(out.begin(), out.end()), "abc");
}

}  // namespace
