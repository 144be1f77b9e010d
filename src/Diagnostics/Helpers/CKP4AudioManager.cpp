#include "Diagnostics/Helpers/CKP4AudioManager.h"

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Sound/AlsaWaveIn.h"
#include "Sound/IAudioPlayback.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace Diagnostics {

namespace {

std::mutex& HooksLock() {
  static std::mutex lock;
  return lock;
}
CKP4AudioManager::WaveInFactory& Factory() {
  static CKP4AudioManager::WaveInFactory factory;
  return factory;
}
CKP4AudioManager::PlaybackSink& Sink() {
  static CKP4AudioManager::PlaybackSink sink;
  return sink;
}

void Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Debug(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  Util::OutputDebugText(Util::Utf8ToWide(text));
}

std::unique_ptr<Sound::IWaveIn> MakeWaveIn() {
  {
    std::lock_guard<std::mutex> guard(HooksLock());
    if (Factory()) return Factory()();
  }
  return std::make_unique<Sound::AlsaWaveIn>();
}

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

Sound::WaveFormat CKP4AudioManager::RecordingFormat() {
  Sound::WaveFormat format;
  format.formatTag = 1;
  format.channels = 1;
  format.samplesPerSec = 44000;
  format.avgBytesPerSec = 44000;
  format.blockAlign = 1;
  format.bitsPerSample = 8;
  return format;
}

bool CKP4AudioManager::RecordToFile(const std::wstring& path, int milliseconds) {
  const Sound::WaveFormat format = RecordingFormat();
  Debug("Before... \r\n");
  return RecordWave(path, -1, format, milliseconds) == 0;
}

int CKP4AudioManager::RecordWave(const std::wstring& path, int deviceId, const Sound::WaveFormat& format,
                                 int milliseconds) {
  const std::string narrowPath = Util::WideToUtf8(path);
  const std::int64_t size = static_cast<std::int64_t>(milliseconds) * format.avgBytesPerSec / 1000;
  Debug("Recording %5d ms to \"%s\": %c%02d %5uHz (%8lld bytes)\r\n", milliseconds, narrowPath.c_str(),
        format.channels == 2 ? 'S' : 'M', format.bitsPerSample, format.samplesPerSec, static_cast<long long>(size));
  std::vector<std::uint8_t> buffer;
  try {
    // A negative length or one beyond the file's 32-bit sizes cannot be a buffer.
    if (size < 0 || size > 0xFFFFFFFFLL - 64) throw std::bad_alloc();
    buffer.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    Debug("Unable to allocate %lld bytes for %d ms of audio data\r\n", static_cast<long long>(size), milliseconds);
    return Sound::WaveInResult::kNoMemory;
  }
  Sound::WaveInBuffer header;
  header.data = buffer.data();
  header.length = buffer.size();
  int result = CaptureBuffer(header, deviceId, format);
  if (Sound::WaveInResult::IsFailure(result)) {
    Debug("RecordWaveBuffer failed, mr=%08x\r\n", static_cast<unsigned>(result));
  } else {
    Debug("Capture completed. Writing %s\r\n", narrowPath.c_str());
    result = WriteWaveFile(path, format, static_cast<std::uint32_t>(header.bytesRecorded), buffer.data());
    if (result != 0) Debug("RecordWaveBuffer failed, mr=%08x\r\n", static_cast<unsigned>(result));
  }
  return result;
}

int CKP4AudioManager::CaptureBuffer(Sound::WaveInBuffer& header, int deviceId, const Sound::WaveFormat& format) {
  using Sound::WaveInResult::IsFailure;
  Debug("Started audio capturing from input device.\r\n");
  std::unique_ptr<Sound::IWaveIn> device = MakeWaveIn();
  int result = device->Open(deviceId, format);
  if (IsFailure(result)) {
    Debug("waveInOpen failed. mr=%08x\r\n", static_cast<unsigned>(result));
    return result;
  }
  const auto fail = [&device](const char* text, int code) {
    Debug(text, static_cast<unsigned>(code));
    device->Close();
    return code;
  };
  result = device->Prepare(header);
  if (IsFailure(result)) return fail("waveInPrepareHeader failed. mr=%08x\r\n", result);
  result = device->AddBuffer(header);
  if (IsFailure(result)) return fail("IsErrorMediaResult failed. mr=%08x\r\n", result);
  result = device->Start();
  if (IsFailure(result)) return fail("waveInStart failed. mr=%08x\r\n", result);
  // The device blocks until the buffer is full instead of being asked again and again.
  result = device->WaitAndUnprepare(header);
  if (IsFailure(result)) {
    device->Close();
    return result;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Debug("Finished audio capturing from input device.\r\n");
  device->Close();
  return result;
}

int CKP4AudioManager::WriteWaveFile(const std::wstring& path, const Sound::WaveFormat& format,
                                    std::uint32_t dataLength, const std::uint8_t* data) {
  const std::string narrowPath = Util::WideToUtf8(path);
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(narrowPath.c_str(), "wb"));
  const int openError = errno;
  Debug("Wave file created. Writing... %s\r\n", narrowPath.c_str());
  if (!file) {
    Debug("Error opening %s. Error code = 0x%08x\n", narrowPath.c_str(),
          static_cast<unsigned>(Util::ErrorFromErrno(openError)));
    return 1;
  }
  // Each write goes to the file at once, so that a full disk fails the write it hits.
  std::setvbuf(file.get(), nullptr, _IONBF, 0);
  const std::uint32_t fmtLength = 18 + static_cast<std::uint32_t>(format.extra.size());
  std::vector<std::uint8_t> riff{'R', 'I', 'F', 'F'};
  PutLe(riff, fmtLength + dataLength + 20, 4);
  riff.insert(riff.end(), {'W', 'A', 'V', 'E'});
  std::vector<std::uint8_t> fmtHeader{'f', 'm', 't', ' '};
  PutLe(fmtHeader, fmtLength, 4);
  std::vector<std::uint8_t> record;
  PutLe(record, format.formatTag, 2);
  PutLe(record, format.channels, 2);
  PutLe(record, format.samplesPerSec, 4);
  PutLe(record, format.avgBytesPerSec, 4);
  PutLe(record, format.blockAlign, 2);
  PutLe(record, format.bitsPerSample, 2);
  PutLe(record, static_cast<std::uint32_t>(format.extra.size()), 2);
  record.insert(record.end(), format.extra.begin(), format.extra.end());
  std::vector<std::uint8_t> dataHeader{'d', 'a', 't', 'a'};
  PutLe(dataHeader, dataLength, 4);

  struct Step {
    const std::uint8_t* bytes;
    std::size_t size;
    const char* failure;
  };
  const Step steps[] = {
      {riff.data(), riff.size(), "Error writing file header\r\n"},
      {fmtHeader.data(), fmtHeader.size(), "Error writing wave header\r\n"},
      {record.data(), record.size(), "Error writing wave format\r\n"},
      {dataHeader.data(), dataHeader.size(), "Error writing PCM data header\r\n"},
      {data, dataLength, "Error writing PCM data\r\n"},
  };
  for (const Step& step : steps) {
    if (step.size == 0) continue;
    if (!step.bytes || std::fwrite(step.bytes, 1, step.size, file.get()) != step.size) {
      Debug("%s", step.failure);
      return 1;
    }
  }
  Debug("Wave file sucessfully saved.\r\n");
  return 0;
}

std::wstring CKP4AudioManager::SoundPath(const std::wstring& fileName) {
  return (std::filesystem::path(Util::GetProgramDirectory()) / "Sounds" / fileName).wstring();
}

void CKP4AudioManager::PlayFile(const std::wstring& fileName) {
  const std::wstring path = SoundPath(fileName);
  {
    std::lock_guard<std::mutex> guard(HooksLock());
    if (Sink()) {
      Sink()(path);
      return;
    }
  }
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  if (!manager) return;
  if (IAudioPlayback* audio = manager->GetAudio()) audio->PlaySnd(path);
}

void CKP4AudioManager::SetWaveInFactory(WaveInFactory factory) {
  std::lock_guard<std::mutex> guard(HooksLock());
  Factory() = std::move(factory);
}

void CKP4AudioManager::SetPlaybackSink(PlaybackSink sink) {
  std::lock_guard<std::mutex> guard(HooksLock());
  Sink() = std::move(sink);
}

}  // namespace Diagnostics
