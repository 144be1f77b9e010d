#pragma once
// Which ALSA devices the sound layer opens. Without a configuration text the system's own ALSA
// configuration is used ("default" for playback, capture and the mixer). A configuration text
// (tests, `yq-tool devices ... --alsa-config FILE`) is loaded on its own, without the system
// configuration, and names its devices "yq_playback" and "yq_capture".

#include <memory>
#include <string>

typedef struct _snd_pcm snd_pcm_t;

namespace Sound {

struct AlsaSettings {
  std::string configText;
  std::string playbackPcm = "default";
  std::string capturePcm = "default";
  std::string mixerCard = "default";

  static AlsaSettings FromConfigText(const std::string& text);
  // The text of the file as a configuration; false when it cannot be read.
  static bool FromConfigFile(const std::string& path, AlsaSettings& out);
};

struct PcmCloser {
  void operator()(snd_pcm_t* pcm) const;
};
using PcmHandle = std::unique_ptr<snd_pcm_t, PcmCloser>;

// ALSA's own messages go to the program log (category 4) instead of standard error; called by
// every opening, installs once.
void RouteAlsaMessagesToLog();

// Opens the playback (or capture) device for interleaved samples, signed 16-bit or (bits 8)
// unsigned 8-bit; null with `error` set when the device or the format is refused.
PcmHandle OpenPcm(const AlsaSettings& settings, bool capture, int rate, int channels, std::string& error,
                  int bitsPerSample = 16);

}  // namespace Sound
