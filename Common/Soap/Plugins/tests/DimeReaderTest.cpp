/*
 * Calls the context's DIME read hooks directly, as the runtime would while sending, with no
 * message or network involved. A small in-memory source records what reaches it and can be told to
 * throw. The tests cover forwarding, replacing the source, the return of the old hook, errors and
 * the refused copy.
 */
#include "Soap/Plugins/DimeReader.h"

#include <stdsoap2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

struct Source : ExtgSOAP::Plugin::DimeReader::IStreamingDimeReader {
  void* Open(void* handle, const char* id, const char*, const char*) override {
    opened = static_cast<const char*>(handle);
    openedId = id ? id : "";
    // The source serves as its own stream, so the returned pointer tells which source was asked.
    return this;
  }
  size_t Read(void*, char* buffer, size_t length) override {
    if (throwOnRead) throw std::runtime_error("disk gone");
    // Takes what is left when that is less than the buffer: six bytes through a buffer of four
    // come as 4, then 2, then 0.
    const size_t n = std::min(length, text.size() - offset);
    std::memcpy(buffer, text.data() + offset, n);
    offset += n;
    return n;
  }
  void Close(void*) override { ++closed; }
  std::string text = "abcdef", opened, openedId;
  size_t offset = 0;
  int closed = 0;
  bool throwOnRead = false;
};

TEST(DimeReaderTest, ForwardsTheRuntimesCallbacksToTheNewestSource) {
  soap* context = soap_new();
  auto* original = context->fdimeread;
  Source first, second;
  ASSERT_EQ(ExtgSOAP::Plugin::DimeReader::Register(context, &first), SOAP_OK);
  // The second call must only swap the source. Were the hooks saved again, the plug-in would keep
  // its own callbacks as the originals and the check after soap_done would fail.
  ASSERT_EQ(ExtgSOAP::Plugin::DimeReader::Register(context, &second), SOAP_OK);
  char path[] = "/data/a.jpg";
  void* stream = context->fdimereadopen(context, path, "{id}", "*/*", nullptr);
  EXPECT_EQ(stream, &second);
  char buffer[4];
  EXPECT_EQ(context->fdimeread(context, stream, buffer, sizeof buffer), 4u);
  EXPECT_EQ(context->fdimeread(context, stream, buffer, sizeof buffer), 2u);
  EXPECT_EQ(context->fdimeread(context, stream, buffer, sizeof buffer), 0u);
  context->fdimereadclose(context, stream);
  EXPECT_EQ(second.opened, "/data/a.jpg");
  EXPECT_EQ(second.openedId, "{id}");
  EXPECT_EQ(second.closed, 1);
  EXPECT_TRUE(first.opened.empty());
  soap_done(context);
  EXPECT_EQ(context->fdimeread, original);
  soap_free(context);
}

TEST(DimeReaderTest, AThrowingSourceFailsTheCallInsteadOfUnwindingTheRuntime) {
  soap* context = soap_new();
  Source source;
  source.throwOnRead = true;
  ASSERT_EQ(ExtgSOAP::Plugin::DimeReader::Register(context, &source), SOAP_OK);
  char buffer[4];
  EXPECT_EQ(context->fdimeread(context, &source, buffer, sizeof buffer), 0u);
  // Read's 0 alone could also mean the end of the data; the context's error marks it as a failure.
  EXPECT_EQ(context->error, SOAP_EOF);
  soap_free(context);
}

TEST(DimeReaderTest, AContextCarryingThePluginCannotBeCopied) {
  soap* context = soap_new();
  Source source;
  ASSERT_EQ(ExtgSOAP::Plugin::DimeReader::Register(context, &source), SOAP_OK);
  EXPECT_EQ(soap_copy(context), nullptr);
  soap_free(context);
}

}  // namespace
