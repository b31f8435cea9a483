#include "platform/print_system.h"

#include <QPrinterInfo>

#include "platform/application.h"

namespace kal::platform {
namespace {

PrintSystem *g_installed = nullptr;

}  // namespace

PrintSystem &PrintSystem::Current() {
  static DesktopPrintSystem desktop;
  static HeadlessPrintSystem headless;
  if (g_installed != nullptr) return *g_installed;
  return RunningHeadless() ? static_cast<PrintSystem &>(headless) : desktop;
}

PrintSystem *PrintSystem::Install(PrintSystem *system) {
  PrintSystem *previous = g_installed;
  g_installed = system;
  return previous;
}

std::optional<std::string> DesktopPrintSystem::DefaultPrinter() {
  return QPrinterInfo::defaultPrinterName().toStdString();
}

}  // namespace kal::platform
