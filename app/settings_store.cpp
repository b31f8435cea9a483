#include "app/settings_store.h"

#include <unistd.h>

#include "location/atomic_file.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "platform/message_box.h"

namespace kal {

bool StoreSettings(QWidget *parent) {
  ShellState &shell = Shell();
  std::string path = SettingsPath(shell);
  const Settings saved = SettingsToSave(shell);
  if (ReadWholeFile(path) == FormatSettingsFile(saved, shell.SavedZoneText)) return true;
  const bool hadFile = ::access(path.c_str(), F_OK) == 0;
  auto error = SaveSettings(path, saved, shell.SavedZoneText);
  if (!error) return true;
  platform::ShowMessage(parent, kFileErrorTitle, SettingsWriteErrorText(*error, hadFile),
                        platform::MessageIcon::Exclamation, platform::MessageButtons::Ok,
                        shell.settings.DialogSounds);
  return false;
}

}  // namespace kal
