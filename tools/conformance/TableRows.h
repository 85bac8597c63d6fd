// The rows of the culture and date tables: "<culture>\t<field>\t<value>" lines, a
// value that throws written as "!" and the exception's class name.
#pragma once

#include <cstdio>
#include <string>

#include "orbel/system/Exception.h"

namespace orbel::conformance {

class TableRows {
 public:
  explicit TableRows(std::FILE* out) : out_(out) {}

  // value() gives the row's UTF-8 text.
  template <class F>
  void Row(const std::string& culture, const std::string& field, F&& value) {
    std::string text;
    try {
      text = value();
    } catch (const orbel::system::Exception& e) {
      text = "!" + e.QualifiedClassName();
    }
    std::fprintf(out_, "%s\t%s\t%s\n", culture.c_str(), field.c_str(), text.c_str());
  }

 private:
  std::FILE* out_;
};

// Opens the file named by the program's one argument and runs write(rows) into it;
// the program's exit status.
template <class F>
int WriteTable(int argc, char** argv, F&& write) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  TableRows rows(out);
  write(rows);
  return std::fclose(out) == 0 ? 0 : 1;
}

}  // namespace orbel::conformance
