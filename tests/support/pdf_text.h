// The text of a PDF file as pdftotext (poppler-utils) lays it out, for
// tests that print to PDF.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace kal::test {

// Nothing when pdftotext is not installed or cannot read the file.
inline std::optional<std::string> PdfText(const std::string &path) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) return std::nullopt;
  const std::string command = "pdftotext -layout '" + path + "' - 2>/dev/null";
  FILE *pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  if (::pclose(pipe) != 0) return std::nullopt;
  return text;
}

// The PDF's pages as text, split at the form feeds pdftotext puts between
// them.
inline std::vector<std::string> PdfPages(const std::string &text) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
    pages.push_back(text.substr(start, end - start));
  if (start < text.size()) pages.push_back(text.substr(start));
  return pages;
}

}  // namespace kal::test
