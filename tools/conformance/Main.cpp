// The conformance program: runs every registered section and writes the answers to
// the file named on the command line (binary mode, so that both targets write the
// same bytes).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Sections.h"
#include "platform/Errors.h"

namespace orbel::conformance {
namespace {

// Collects the sections that other source files register before main starts, runs them in name
// order and writes each answer as a tab-separated line. The helpers turn API results into one-line
// ASCII text: a count and buffer become escaped text, and a failed call becomes its last error.
struct Registered {
  std::string name;
  SectionFunction run;
};

// A static inside a function is created on first use, so it exists even when a Section in another
// source file is initialised before this one.
std::vector<Registered>& Registry() {
  static std::vector<Registered> sections;
  return sections;
}

}  // namespace

Section::Section(const char* name, SectionFunction run) { Registry().push_back({name, run}); }

std::string Escape(std::u16string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char16_t c : text) {
    if (c == u'\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
    }
  }
  return out;
}

std::string ErrorResult() {
  std::string result = "!error ";
  result += std::to_string(platform::GetLastError());
  return result;
}

std::string Hex(platform::DWORD value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(value));
  return buffer;
}

std::string Q(std::initializer_list<std::string> parts) {
  std::string question;
  for (const std::string& part : parts) {
    if (!question.empty()) question += ' ';
    question += part;
  }
  return question;
}

std::string CountResult(int count, const char16_t* buffer) {
  if (count <= 0) return ErrorResult();
  // The count includes the terminating null, which is not part of the answer.
  return Escape(std::u16string_view(buffer, static_cast<size_t>(count - 1)));
}

void Writer::Answer(std::string_view question, std::string_view answer) {
  std::fprintf(file_, "%.*s\t%.*s\t%.*s\n", static_cast<int>(section_.size()), section_.data(),
               static_cast<int>(question.size()), question.data(), static_cast<int>(answer.size()),
               answer.data());
}

}  // namespace orbel::conformance

int main(int argc, char** argv) {
  using namespace orbel::conformance;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <answers file>\n", argv[0]);
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::vector<Registered> sections = Registry();
  // Sections with equal names keep the order in which they were registered.
  std::stable_sort(sections.begin(), sections.end(),
                   [](const Registered& a, const Registered& b) { return a.name < b.name; });
  Writer writer(file);
  for (const Registered& section : sections) {
    writer.BeginSection(section.name);
    section.run(writer);
  }
  // Buffered output may fail to reach the disk as late as here, so the result of closing decides
  // the exit status.
  return std::fclose(file) == 0 ? 0 : 1;
}
