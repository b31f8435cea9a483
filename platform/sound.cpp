#include "platform/sound.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/application.h"

#if KALENDRION_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace kal::platform {
namespace {

Sounds *g_installed = nullptr;

#if KALENDRION_HAVE_CANBERRA
const char *EventId(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return "dialog-error";
    case MessageIcon::Exclamation: return "dialog-warning";
    case MessageIcon::Question: return "dialog-question";
    case MessageIcon::Information: return "dialog-information";
    case MessageIcon::None: break;
  }
  return "bell";
}
#endif

std::string Environment(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string ReadSmallFile(const char *path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Sounds &Sounds::Current() {
  static DesktopSounds desktop;
  static SilentSounds silent;
  if (g_installed != nullptr) return *g_installed;
  return RunningHeadless() ? static_cast<Sounds &>(silent) : desktop;
}

Sounds *Sounds::Install(Sounds *sounds) {
  Sounds *previous = g_installed;
  g_installed = sounds;
  return previous;
}

SoundOutputs FindSoundOutputs(const std::string &runtimeDir, const std::string &pulseServer,
                              const std::string &alsaPcmList) {
  SoundOutputs outputs;
  std::error_code error;
  outputs.server = !pulseServer.empty() ||
                   (!runtimeDir.empty() && std::filesystem::exists(std::filesystem::path(runtimeDir) / "pulse" / "native", error));
  outputs.device = alsaPcmList.find(": playback") != std::string::npos;
  return outputs;
}

DesktopSounds::~DesktopSounds() {
#if KALENDRION_HAVE_CANBERRA
  if (context_ != nullptr) ca_context_destroy(static_cast<ca_context *>(context_));
#endif
}

const SoundOutputs &DesktopSounds::Outputs() {
  if (!looked_) {
    looked_ = true;
    outputs_ = FindSoundOutputs(Environment("XDG_RUNTIME_DIR"), Environment("PULSE_SERVER"),
                                ReadSmallFile("/proc/asound/pcm"));
  }
  return outputs_;
}

// The sound system's context on the first output that opens; null when
// none does.
void *DesktopSounds::Context() {
#if KALENDRION_HAVE_CANBERRA
  if (!tried_) {
    tried_ = true;
    for (const char *driver : {Outputs().server ? "pulse" : nullptr, Outputs().device ? "alsa" : nullptr}) {
      ca_context *context = nullptr;
      if (driver == nullptr || ca_context_create(&context) != CA_SUCCESS) continue;
      ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Kalendrion", nullptr);
      if (ca_context_set_driver(context, driver) == CA_SUCCESS && ca_context_open(context) == CA_SUCCESS) {
        context_ = context;
        break;
      }
      ca_context_destroy(context);
    }
  }
#else
  (void)tried_;
#endif
  return context_;
}

void DesktopSounds::Beep(MessageIcon icon) {
#if KALENDRION_HAVE_CANBERRA
  if (Outputs().Any() && Context() != nullptr &&
      ca_context_play(static_cast<ca_context *>(context_), 0, CA_PROP_EVENT_ID, EventId(icon), nullptr) ==
          CA_SUCCESS) {
    return;
  }
#else
  (void)icon;
#endif
  QApplication::beep();
}

WaveOutput DesktopSounds::Output() {
  if (!Outputs().Any()) return WaveOutput::None;
  return Context() != nullptr ? WaveOutput::Ready : WaveOutput::Unreadable;
}

void DesktopSounds::PlayFile(const std::string &path) {
#if KALENDRION_HAVE_CANBERRA
  if (!Outputs().Any() || Context() == nullptr) return;
  const std::string absolute = std::filesystem::absolute(path).string();
  ca_context_play(static_cast<ca_context *>(context_), 1, CA_PROP_MEDIA_FILENAME, absolute.c_str(),
                  CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
#else
  (void)path;
#endif
}

}  // namespace kal::platform
