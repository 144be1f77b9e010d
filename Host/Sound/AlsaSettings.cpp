#include "Sound/AlsaSettings.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>

#include "Utils/Logging/Log.h"

namespace Sound {

AlsaSettings AlsaSettings::FromConfigText(const std::string& text) {
  AlsaSettings settings;
  settings.configText = text;
  settings.playbackPcm = "yq_playback";
  settings.capturePcm = "yq_capture";
  return settings;
}

bool AlsaSettings::FromConfigFile(const std::string& path, AlsaSettings& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  out = FromConfigText(text.str());
  return true;
}

void PcmCloser::operator()(snd_pcm_t* pcm) const {
  if (pcm) snd_pcm_close(pcm);
}

namespace {

void LogAlsaMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
  (void)file, (void)line, (void)error;
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Util::Log(std::string("ALSA ") + (function ? function : "") + ": " + text, true, Util::LogSoundIn);
}

// Opens by name in the given configuration text, or in the system configuration without one.
int OpenByName(const AlsaSettings& settings, const std::string& name, snd_pcm_stream_t stream,
               snd_pcm_t** pcm) {
  if (settings.configText.empty()) return snd_pcm_open(pcm, name.c_str(), stream, 0);
  snd_config_t* config = nullptr;
  int result = snd_config_top(&config);
  if (result < 0) return result;
  snd_input_t* input = nullptr;
  result = snd_input_buffer_open(&input, settings.configText.data(),
                                 static_cast<ssize_t>(settings.configText.size()));
  if (result >= 0) {
    result = snd_config_load(config, input);
    snd_input_close(input);
  }
  if (result >= 0) result = snd_pcm_open_lconf(pcm, name.c_str(), stream, 0, config);
  // The PCM keeps what it needs of the configuration.
  snd_config_delete(config);
  return result;
}

}  // namespace

void RouteAlsaMessagesToLog() {
  static std::once_flag once;
  std::call_once(once, [] { snd_lib_error_set_handler(&LogAlsaMessage); });
}

PcmHandle OpenPcm(const AlsaSettings& settings, bool capture, int rate, int channels, std::string& error,
                  int bitsPerSample) {
  RouteAlsaMessagesToLog();
  const std::string& name = capture ? settings.capturePcm : settings.playbackPcm;
  snd_pcm_t* raw = nullptr;
  int result = OpenByName(settings, name, capture ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK, &raw);
  if (result < 0) {
    error = "cannot open " + name + ": " + snd_strerror(result);
    return nullptr;
  }
  PcmHandle pcm(raw);
  // 100 ms of latency: short enough for key clicks, long enough not to underrun on a busy device.
  const snd_pcm_format_t format = bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
  result = snd_pcm_set_params(raw, format, SND_PCM_ACCESS_RW_INTERLEAVED,
                              static_cast<unsigned>(channels), static_cast<unsigned>(rate), 1, 100000);
  if (result < 0) {
    error = "cannot set the format of " + name + ": " + snd_strerror(result);
    return nullptr;
  }
  return pcm;
}

}  // namespace Sound
