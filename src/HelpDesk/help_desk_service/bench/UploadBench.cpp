// A 20 MiB attachment uploaded from disk over loopback with progress reporting on.

#include "BenchIterations.h"
#include "HelpDesk/help_desk_service/HelpDeskServiceProxy.h"
#include "LoopbackService.h"

#include "Soap/SoapCleanup.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace cppHelpDeskServiceNS;

struct Progress : ExtgSOAP::HelpDeskServiceProxy::IProgressStatus {
  void OnStart(const char*) override {}
  void OnProgress(unsigned p, std::uint64_t) override { percent = p; }
  void OnFinish(int) override {}
  unsigned percent = 0;
};

void UploadTwentyMiB(benchmark::State& state) {
  const std::uint64_t size = 20ull << 20;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("yq-helpdesk-upload-" + std::to_string(std::random_device()()));
  {
    std::ofstream out(file, std::ios::binary);
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 20; ++i) out << block;
  }
  HelpDeskTest::LoopbackAnswers answers;
  answers.createMessage = [](HelpDeskServiceService& s, _xHelpDeskServiceNS2__CreateMessage*,
                             _xHelpDeskServiceNS2__CreateMessageResponse& out) {
    out.CreateMessageResponseBODY = soap_new_xHelpDeskServiceNS2__CreateMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  HelpDeskTest::LoopbackService service(answers);
  for (auto _ : state) {
    ExtgSOAP::HelpDeskServiceProxy proxy;
    proxy.SetEndpoint(service.Endpoint());
    Progress progress;
    proxy.SetProgressStatus(&progress);
    proxy.SetTotalBytes(size);
    soap* c = proxy.soap;
    auto* post = soap_new__xHelpDeskServiceNS2__CreateMessage(c);
    post->CreateMessageRequest = soap_new_xHelpDeskServiceNS2__CreateMessageRequest(c);
    auto* attachment = soap_new_xHelpDeskServiceNS2__FileAttachment(c);
    attachment->data.__ptr = reinterpret_cast<unsigned char*>(soap_strdup(c, file.c_str()));
    attachment->data.__size = static_cast<int>(size);
    attachment->data.id = soap_strdup(c, "{upload}");
    attachment->data.type = soap_strdup(c, "*/*");
    post->CreateMessageRequest->FileAttachments.push_back(attachment);
    _xHelpDeskServiceNS2__CreateMessageResponse response;
    if (proxy.CreateMessage(post, &response) != SOAP_OK || progress.percent != 100) state.SkipWithError("upload failed");
    ExtgSOAP::SoapCleanup(c);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  std::filesystem::remove(file);
}
BENCHMARK(UploadTwentyMiB)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(3));

}  // namespace
