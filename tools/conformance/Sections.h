// Registration interface of the conformance program.
//
// The program asks the platform layer a fixed set of questions and writes every
// answer as one line "<section>\t<question>\t<answer>", so that the answers of the
// portable backend and of Windows (or Wine) can be compared line by line. Each area
// contributes a section in a source file of its own:
//
//   void LocaleSection(orbel::conformance::Writer& out) { out.Answer("q", u"a"); }
//   ORBEL_CONFORMANCE_SECTION("locale", LocaleSection);
//
// Questions must be stable across runs and targets; answers are plain text.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace orbel::conformance {

// Escapes UTF-16 text for the output: printable ASCII stays, a backslash is doubled,
// everything else becomes \uXXXX.
std::string Escape(std::u16string_view text);

// The answer of a function that returns a count and fills a buffer: the text when
// count > 0, else "!error <last error>".
std::string CountResult(int count, const char16_t* buffer);

// The answer of a failing call: "!error <last error>".
std::string ErrorResult();

// A number as "0x" and upper-case hexadecimal digits, as questions write flags.
std::string Hex(platform::DWORD value);

// The parts of a question joined by spaces.
std::string Q(std::initializer_list<std::string> parts);

class Writer {
 public:
  explicit Writer(std::FILE* file) : file_(file) {}
  void BeginSection(std::string_view name) { section_ = name; }
  // answer is UTF-8 already escaped (or plain ASCII).
  void Answer(std::string_view question, std::string_view answer);
  void Answer(std::string_view question, std::u16string_view answer) {
    Answer(question, Escape(answer));
  }

 private:
  std::FILE* file_;
  std::string section_;
};

using SectionFunction = void (*)(Writer&);

// Registers a section at static initialisation; sections run in name order.
struct Section {
  Section(const char* name, SectionFunction run);
};

}  // namespace orbel::conformance

#define ORBEL_CONFORMANCE_CONCAT2(a, b) a##b
#define ORBEL_CONFORMANCE_CONCAT(a, b) ORBEL_CONFORMANCE_CONCAT2(a, b)
#define ORBEL_CONFORMANCE_SECTION(name, function)                     \
  static const ::orbel::conformance::Section ORBEL_CONFORMANCE_CONCAT( \
      orbelConformanceSection, __LINE__)(name, function)
