#include "platform/desktop_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace kal::platform {
namespace {

namespace fs = std::filesystem;

struct ToolKnowledge {
  DesktopTool tool;
  const char *name;
  std::vector<const char *> alternatives;
  // Entries known to be this tool, best first (names without ".desktop").
  std::vector<const char *> desktopIds;
  // An entry in every category of one of these sets is such a tool.
  std::vector<std::vector<const char *>> categorySets;
  // Programs of these names on the PATH, when no entry was found.
  std::vector<const char *> executables;
};

constexpr char kTerminalAlternative[] = "x-terminal-emulator";

const std::vector<ToolKnowledge> &Knowledge() {
  static const std::vector<ToolKnowledge> kTools = {
      {DesktopTool::Terminal, "terminal", {kTerminalAlternative},
       {"org.gnome.Terminal", "org.gnome.Console", "org.kde.konsole", "xfce4-terminal", "mate-terminal", "lxterminal"},
       {{"TerminalEmulator"}},
       {"gnome-terminal", "konsole", "xfce4-terminal", "mate-terminal", "lxterminal", "qterminal", "xterm"}},
      {DesktopTool::ClipboardViewer, "clipboard viewer", {}, {"com.github.hluk.copyq", "parcellite", "clipit", "diodon"},
       {}, {"copyq", "parcellite", "clipit", "diodon", "xclipboard"}},
      {DesktopTool::CdPlayer, "CD player", {}, {"org.gnome.Rhythmbox3", "audacious", "org.strawberrymusicplayer.strawberry"},
       {{"Audio", "Player"}},
       {"rhythmbox", "audacious", "strawberry", "vlc"}},
      {DesktopTool::Settings, "settings", {},
       {"org.gnome.Settings", "gnome-control-center", "systemsettings", "kdesystemsettings", "xfce-settings-manager",
        "lxqt-config", "mate-control-center", "cinnamon-settings"},
       {{"Settings", "DesktopSettings"}},
       {"gnome-control-center", "systemsettings", "xfce4-settings-manager", "lxqt-config", "mate-control-center"}},
      {DesktopTool::FileManager, "file manager", {},
       {"org.gnome.Nautilus", "org.kde.dolphin", "thunar", "pcmanfm", "pcmanfm-qt", "nemo", "caja"},
       {{"FileManager"}},
       {"nautilus", "dolphin", "thunar", "pcmanfm", "pcmanfm-qt", "nemo", "caja"}},
      {DesktopTool::MediaPlayer, "media player", {}, {"org.gnome.Totem", "vlc", "mpv", "org.xfce.Parole"},
       {{"AudioVideo", "Player"}, {"Video", "Player"}},
       {"totem", "vlc", "mpv", "parole", "smplayer"}},
      {DesktopTool::MenuEditor, "menu editor", {}, {"alacarte", "menulibre", "org.kde.kmenuedit"}, {},
       {"alacarte", "menulibre", "kmenuedit"}},
      {DesktopTool::VolumeControl, "volume control", {}, {"org.pulseaudio.pavucontrol", "pavucontrol", "org.kde.kmix"},
       {{"Mixer"}},
       {"pavucontrol", "pavucontrol-qt", "kmix", "xfce4-mixer", "mate-volume-control"}},
      {DesktopTool::PrintQueue, "print queue", {}, {"system-config-printer"}, {{"Printing", "HardwareSettings"}},
       {"system-config-printer"}},
      {DesktopTool::ConfigurationEditor, "configuration editor", {}, {"ca.desrt.dconf-editor"}, {},
       {"dconf-editor"}},
      {DesktopTool::CardGame, "card game", {}, {"sol", "org.gnome.Aisleriot", "org.kde.kpat"}, {{"CardGame"}},
       {"sol", "kpat"}},
      {DesktopTool::Minesweeper, "mines game", {}, {"org.gnome.Mines", "gnome-mines", "org.kde.kmines"}, {},
       {"gnome-mines", "kmines"}},
      {DesktopTool::Calculator, "calculator", {},
       {"org.gnome.Calculator", "gnome-calculator", "org.kde.kcalc", "galculator", "qalculate-gtk", "mate-calc"},
       {{"Calculator"}},
       {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}},
      {DesktopTool::DiskUtility, "disk utility", {}, {"org.gnome.DiskUtility", "gnome-disks", "org.kde.partitionmanager", "gparted"},
       {}, {"gnome-disks", "partitionmanager", "gparted"}},
      {DesktopTool::CharacterMap, "character map", {}, {"gucharmap", "org.gnome.Characters", "org.kde.kcharselect"}, {},
       {"gucharmap", "gnome-characters", "kcharselect"}},
      {DesktopTool::TextEditor, "text editor", {},
       {"org.gnome.TextEditor", "org.gnome.gedit", "gedit", "org.xfce.mousepad", "org.kde.kate", "org.kde.kwrite", "pluma"},
       {{"TextEditor"}},
       {"gnome-text-editor", "gedit", "mousepad", "kate", "kwrite", "pluma", "xed", "featherpad", "l3afpad", "leafpad"}},
      {DesktopTool::PaintProgram, "paint program", {}, {"org.kde.kolourpaint", "com.github.PintaProject.Pinta", "mtpaint"},
       {{"RasterGraphics"}},
       {"kolourpaint", "pinta", "mtpaint", "gimp"}},
      {DesktopTool::WordProcessor, "word processor", {}, {"libreoffice-writer", "abiword"}, {{"WordProcessor"}},
       {"lowriter", "abiword"}},
  };
  return kTools;
}

const ToolKnowledge &KnowledgeOf(DesktopTool tool) {
  for (const ToolKnowledge &k : Knowledge()) {
    if (k.tool == tool) return k;
  }
  return Knowledge().front();
}

std::vector<std::string> Split(const std::string &text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

bool IsExecutableFile(const std::string &path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The general escapes of a desktop entry's string values.
std::string Unescape(const std::string &value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char c = value[++i];
    switch (c) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default: out += '\\'; out += c; break;
    }
  }
  return out;
}

// The keys of an entry's [Desktop Entry] group, without the localised ones.
std::map<std::string, std::string> ReadDesktopEntry(const std::string &path) {
  std::map<std::string, std::string> keys;
  std::ifstream in(path);
  std::string line;
  bool inGroup = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      inGroup = line == "[Desktop Entry]";
      continue;
    }
    if (!inGroup) continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    if (key.find('[') != std::string::npos) continue;
    std::string value = line.substr(equals + 1);
    value.erase(0, value.find_first_not_of(' '));
    keys.emplace(key, value);
  }
  return keys;
}

bool IsTrue(const std::map<std::string, std::string> &keys, const char *key) {
  auto it = keys.find(key);
  return it != keys.end() && it->second == "true";
}

std::vector<std::string> ListValue(const std::map<std::string, std::string> &keys, const char *key) {
  auto it = keys.find(key);
  return it == keys.end() ? std::vector<std::string>{} : Split(it->second, ';');
}

// Desktop entries by their ids ("org.gnome.Calculator"); the first folder
// that holds an id wins.
std::map<std::string, std::string> DesktopEntries(const ProgramSearch &search) {
  std::map<std::string, std::string> entries;
  for (const std::string &dir : search.dataDirs) {
    const fs::path root = fs::path(dir) / "applications";
    std::error_code error;
    if (!fs::is_directory(root, error)) continue;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (error) break;
      const fs::path &path = it->path();
      if (path.extension() != ".desktop") continue;
      std::string id = fs::relative(path, root, error).replace_extension().string();
      std::replace(id.begin(), id.end(), '/', '-');
      entries.emplace(id, path.string());
    }
  }
  return entries;
}

bool ShownOnThisDesktop(const std::map<std::string, std::string> &keys, const ProgramSearch &search) {
  auto current = [&](const std::string &desktop) {
    return std::find(search.currentDesktops.begin(), search.currentDesktops.end(), desktop) !=
           search.currentDesktops.end();
  };
  const auto only = ListValue(keys, "OnlyShowIn");
  if (!only.empty() && std::none_of(only.begin(), only.end(), current)) return false;
  const auto not_ = ListValue(keys, "NotShowIn");
  return std::none_of(not_.begin(), not_.end(), current);
}

// The command of an entry that starts a program on this desktop, in a
// window of its own or, with `inTerminal`, one of those that run in a
// terminal; nothing for a hidden or broken one.
std::optional<std::vector<std::string>> EntryCommand(const std::map<std::string, std::string> &keys,
                                                     const std::vector<std::string> &files,
                                                     const ProgramSearch &search, bool inTerminal) {
  auto type = keys.find("Type");
  auto exec = keys.find("Exec");
  if (type == keys.end() || type->second != "Application" || exec == keys.end()) return std::nullopt;
  if (IsTrue(keys, "Hidden") || IsTrue(keys, "NoDisplay") || IsTrue(keys, "Terminal") != inTerminal) {
    return std::nullopt;
  }
  if (!ShownOnThisDesktop(keys, search)) return std::nullopt;
  if (auto tryExec = keys.find("TryExec");
      tryExec != keys.end() && !FindExecutable(Unescape(tryExec->second), search)) {
    return std::nullopt;
  }
  auto arguments = ExecArguments(Unescape(exec->second), files);
  if (!arguments) return std::nullopt;
  auto program = FindExecutable(arguments->front(), search);
  if (!program) return std::nullopt;
  arguments->front() = *program;
  return arguments;
}

bool InCategories(const std::vector<std::string> &categories, const std::vector<const char *> &wanted) {
  return std::all_of(wanted.begin(), wanted.end(), [&](const char *c) {
    return std::find(categories.begin(), categories.end(), c) != categories.end();
  });
}

std::vector<std::string> FromEnvironmentList(const char *name, const char *fallback) {
  const char *value = std::getenv(name);
  return Split(value != nullptr && *value != '\0' ? value : fallback, ':');
}

}  // namespace

const char *DesktopToolName(DesktopTool tool) { return KnowledgeOf(tool).name; }

ProgramSearch ProgramSearch::FromEnvironment() {
  ProgramSearch search;
  const char *dataHome = std::getenv("XDG_DATA_HOME");
  const char *home = std::getenv("HOME");
  if (dataHome != nullptr && *dataHome != '\0') {
    search.dataDirs.push_back(dataHome);
  } else if (home != nullptr && *home != '\0') {
    search.dataDirs.push_back(std::string(home) + "/.local/share");
  }
  for (const std::string &dir : FromEnvironmentList("XDG_DATA_DIRS", "/usr/local/share:/usr/share")) {
    search.dataDirs.push_back(dir);
  }
  search.pathDirs = FromEnvironmentList("PATH", "/usr/local/bin:/usr/bin:/bin");
  search.currentDesktops = FromEnvironmentList("XDG_CURRENT_DESKTOP", "");
  return search;
}

std::optional<std::string> FindExecutable(const std::string &name, const ProgramSearch &search) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) {
    if (IsExecutableFile(name)) return name;
    return std::nullopt;
  }
  for (const std::string &dir : search.pathDirs) {
    const std::string path = dir + "/" + name;
    if (IsExecutableFile(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ExecArguments(const std::string &exec, const std::vector<std::string> &files) {
  // Split as the quoting rules say: blanks part the arguments, a quoted
  // argument keeps its blanks and takes \" \` \$ \\ as the character.
  std::vector<std::string> words;
  std::vector<bool> quoted;
  std::string word;
  bool inQuotes = false, wasQuoted = false, hasWord = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (inQuotes) {
      if (c == '"') {
        inQuotes = false;
      } else if (c == '\\' && i + 1 < exec.size() && std::string("\"`$\\").find(exec[i + 1]) != std::string::npos) {
        word += exec[++i];
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (hasWord) {
        words.push_back(word);
        quoted.push_back(wasQuoted);
      }
      word.clear();
      hasWord = wasQuoted = false;
    } else if (c == '"') {
      inQuotes = wasQuoted = hasWord = true;
    } else {
      word += c;
      hasWord = true;
    }
  }
  if (inQuotes) return std::nullopt;
  if (hasWord) {
    words.push_back(word);
    quoted.push_back(wasQuoted);
  }
  if (words.empty()) return std::nullopt;

  // Put the files in for the field codes.
  std::vector<std::string> arguments;
  bool filesPlaced = false;
  for (std::size_t w = 0; w < words.size(); ++w) {
    const std::string &arg = words[w];
    if (!quoted[w] && (arg == "%F" || arg == "%U")) {
      arguments.insert(arguments.end(), files.begin(), files.end());
      filesPlaced = true;
      continue;
    }
    std::string out;
    bool dropped = false;
    for (std::size_t i = 0; i < arg.size(); ++i) {
      if (arg[i] != '%' || i + 1 == arg.size()) {
        out += arg[i];
        continue;
      }
      const char code = arg[++i];
      switch (code) {
        case '%': out += '%'; break;
        case 'f': case 'u': case 'F': case 'U':
          filesPlaced = true;
          if (files.empty()) dropped = true;
          else out += files.front();
          break;
        default: dropped = true; break;  // %i %c %k and the old codes
      }
    }
    if (!(dropped && out.empty())) arguments.push_back(out);
  }
  if (arguments.empty()) return std::nullopt;
  if (!filesPlaced) arguments.insert(arguments.end(), files.begin(), files.end());
  return arguments;
}

std::optional<std::vector<std::string>> FindDesktopTool(DesktopTool tool, const std::vector<std::string> &files,
                                                       const ProgramSearch &search) {
  const ToolKnowledge &knowledge = KnowledgeOf(tool);
  auto withFiles = [&](std::vector<std::string> command) {
    command.insert(command.end(), files.begin(), files.end());
    return command;
  };
  for (const char *alternative : knowledge.alternatives) {
    const std::string link = search.alternativesDir + "/" + alternative;
    if (IsExecutableFile(link)) return withFiles({link});
  }

  const auto entries = DesktopEntries(search);
  auto fromEntries = [&](bool inTerminal) -> std::optional<std::vector<std::string>> {
    for (const char *id : knowledge.desktopIds) {
      auto it = entries.find(id);
      if (it == entries.end()) continue;
      if (auto command = EntryCommand(ReadDesktopEntry(it->second), files, search, inTerminal)) return command;
    }
    if (knowledge.categorySets.empty()) return std::nullopt;
    for (const auto &[id, path] : entries) {
      const auto keys = ReadDesktopEntry(path);
      const auto categories = ListValue(keys, "Categories");
      if (std::none_of(knowledge.categorySets.begin(), knowledge.categorySets.end(),
                       [&](const auto &set) { return InCategories(categories, set); })) {
        continue;
      }
      if (auto command = EntryCommand(keys, files, search, inTerminal)) return command;
    }
    return std::nullopt;
  };
  if (auto command = fromEntries(false)) return command;

  for (const char *name : knowledge.executables) {
    if (auto program = FindExecutable(name, search)) return withFiles({*program});
  }

  // A program that runs in a terminal, in the terminal that Debian's
  // alternative names: that one takes its command after -e.
  const std::string terminal = search.alternativesDir + "/" + kTerminalAlternative;
  if (tool == DesktopTool::Terminal || !IsExecutableFile(terminal)) return std::nullopt;
  if (auto command = fromEntries(true)) {
    command->insert(command->begin(), {terminal, "-e"});
    return command;
  }
  return std::nullopt;
}

}  // namespace kal::platform
