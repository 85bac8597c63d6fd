// Parser of the Windows registry editor's text format, version 5.00 (".reg" files).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TestingSeam.h"
#include "platform/Types.h"

namespace orbel::platform::testing {

// A value line: "name"=data, or "name"=- for a removal.
using RegFileValue = RegistrySectionValue;

// A [key] or [-key] section with the value lines below it.
struct RegFileKey : RegistrySection {
  int line = 0;
  std::u16string root;  // upper case: "HKEY_LOCAL_MACHINE"
};

// The sections of the file in order. Throws RegFileError (platform/testing/
// RegistryTesting.h) naming sourceName and the line of the first fault.
//
// Accepted: the header line "Windows Registry Editor Version 5.00"; [key] and [-key]
// lines below one of the predefined roots; "name" or @ followed by = and "text"
// (with \\ and \" escapes), dword:<1 to 8 hex digits>, hex:<bytes>, hex(<type>):<bytes>
// (bytes as comma-separated hex pairs, continued on the next line after a trailing
// backslash) or - (removal); blank lines and lines starting with ';'. The text is
// UTF-16LE behind its byte-order mark, or UTF-8 with or without one.
std::vector<RegFileKey> ParseRegFile(std::string_view bytes, const std::string& sourceName);

}  // namespace orbel::platform::testing
