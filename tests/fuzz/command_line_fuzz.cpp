// The command line on any words (the input split at its zero bytes): the
// parser and the commands' own checks give a good command or one line of
// error, and read nothing but a settings file that is not there.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace kal;
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size && words.size() <= 64; ++i) {
    if (data[i] == 0) {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(data[i]);
    }
  }
  const ParsedCommandLine parsed = ParseCommandLine(words);
  if (!parsed.ok()) {
    FUZZ_CHECK(parsed.error.find('\n') == std::string::npos);
    return 0;
  }
  const CommandLine &line = parsed.line;
  FUZZ_CHECK(line.command.empty() || IsCommandName(line.command));
  if (line.command.empty()) return 0;

  CommandEnvironment environment;
  environment.homeDir = "/nonexistent/kalendrion-fuzz-home";
  environment.today = {2027, 6, 21, 0};
  environment.hour = 12;
  environment.libraryDir = "/nonexistent";
  if (const std::optional<std::string> error = CommandArgumentError(line, environment)) {
    FUZZ_CHECK(!error->empty());
    FUZZ_CHECK(error->find('\n') == std::string::npos);
  }
  return 0;
}
