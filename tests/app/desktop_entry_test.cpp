// The names a desktop matches the running program by.  The window class and
// the Wayland application id are kApplicationName; the desktop entry must be
// named after it and give it as StartupWMClass, Exec and Icon, and the
// AppStream metadata must launch that entry, or docks neither group nor pin
// the window under the entry's icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/calendar_app.h"
#include "orbit_fixture.h"

namespace kal {
namespace {

std::string Slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DesktopEntry, NamesAgreeWithTheWindowClass) {
  const std::string name = kApplicationName;
  std::istringstream entry(Slurp(test::SourcePath("packaging/" + name + ".desktop")));
  std::map<std::string, std::string> keys;
  std::string group;
  for (std::string line; std::getline(entry, line);) {
    if (line.rfind('[', 0) == 0) group = line;
    const std::size_t equals = line.find('=');
    if (group == "[Desktop Entry]" && equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name"], "Kalendrion");
  EXPECT_EQ(keys["StartupWMClass"], name);
  EXPECT_EQ(keys["Exec"], name);
  EXPECT_EQ(keys["Icon"], name);
  EXPECT_TRUE(std::filesystem::exists(test::SourcePath("packaging/icons/hicolor/scalable/apps/" + name + ".svg")));

  const std::string metainfo = Slurp(test::SourcePath("packaging/org.kalendrion.kalendrion.metainfo.xml"));
  EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + name + ".desktop</launchable>"), std::string::npos);
  EXPECT_NE(metainfo.find("<binary>" + name + "</binary>"), std::string::npos);
}

}  // namespace
}  // namespace kal
