// The desktop's print system, as far as the program asks it anything
// without printing: the name of the default printer.
#pragma once

#include <optional>
#include <string>

namespace kal::platform {

class PrintSystem {
 public:
  virtual ~PrintSystem() = default;
  // The default printer's name; "" when none is set; nothing when the
  // print system was not asked.
  virtual std::optional<std::string> DefaultPrinter() = 0;

  // The installed service; by default the desktop's print system (through
  // Qt's printer information), or, when nothing can be seen, one that
  // asks nothing.
  static PrintSystem &Current();
  // Installs `system` (not owned), returning the one it replaces; null
  // restores the default.
  static PrintSystem *Install(PrintSystem *system);
};

class DesktopPrintSystem final : public PrintSystem {
 public:
  std::optional<std::string> DefaultPrinter() override;
};

class HeadlessPrintSystem final : public PrintSystem {
 public:
  std::optional<std::string> DefaultPrinter() override { return std::nullopt; }
};

// Answers what the test sets.
class FakePrintSystem final : public PrintSystem {
 public:
  std::optional<std::string> DefaultPrinter() override { return printer; }
  std::optional<std::string> printer;
};

}  // namespace kal::platform
