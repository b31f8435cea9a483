// Sounds of the desktop: the beep that goes before a message box, and
// sound files such as the hourly chime.
#pragma once

#include <string>
#include <vector>

namespace kal::platform {

enum class MessageIcon { None, Stop, Exclamation, Question, Information };

// The desktop's sound output: none at all, ready to play, or there but not
// answering.
enum class WaveOutput { None, Ready, Unreadable };

class Sounds {
 public:
  virtual ~Sounds() = default;
  // The system sound that goes with a message box of this icon; a plain
  // beep for MessageIcon::None.
  virtual void Beep(MessageIcon icon) = 0;
  virtual WaveOutput Output() = 0;
  // Starts playing a sound file and returns at once; a file that is missing
  // or cannot be played gives no sound and no message.
  virtual void PlayFile(const std::string &path) = 0;

  static Sounds &Current();
  // Installs `sounds` (not owned), returning the one it replaces; null
  // restores the default.
  static Sounds *Install(Sounds *sounds);
};

// Where the machine can play sounds: a sound server of the session
// (PulseAudio, or PipeWire with its PulseAudio socket, found in
// `runtimeDir` or named by `pulseServer`), and a playback device in the
// kernel's list `alsaPcmList` (the text of /proc/asound/pcm).
struct SoundOutputs {
  bool server = false;
  bool device = false;
  bool Any() const { return server || device; }
};
SoundOutputs FindSoundOutputs(const std::string &runtimeDir, const std::string &pulseServer,
                              const std::string &alsaPcmList);

// The desktop's event sounds and sound files through libcanberra, the
// window system's bell when there is no sound output.  libcanberra is told
// which output to use (the server, else the device) and is not asked at all
// while there is none, so that its back ends print nothing.
class DesktopSounds final : public Sounds {
 public:
  ~DesktopSounds() override;
  void Beep(MessageIcon icon) override;
  WaveOutput Output() override;
  void PlayFile(const std::string &path) override;

 private:
  const SoundOutputs &Outputs();
  void *Context();

  void *context_ = nullptr;
  bool tried_ = false;
  bool looked_ = false;
  SoundOutputs outputs_;
};

// Silence, for runs without a display.
class SilentSounds final : public Sounds {
 public:
  void Beep(MessageIcon) override {}
  WaveOutput Output() override { return WaveOutput::None; }
  void PlayFile(const std::string &) override {}
};

// Records every beep and every file played, for tests; the output is what
// the test sets.
class FakeSounds final : public Sounds {
 public:
  void Beep(MessageIcon icon) override { beeps.push_back(icon); }
  WaveOutput Output() override { return output; }
  void PlayFile(const std::string &path) override { played.push_back(path); }
  std::vector<MessageIcon> beeps;
  std::vector<std::string> played;
  WaveOutput output = WaveOutput::Ready;
};

}  // namespace kal::platform
