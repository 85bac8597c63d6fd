// Testing interface of the registry: makes HKEY_LOCAL_MACHINE hold the keys of a
// .reg file (the Windows registry editor's text format, version 5.00) instead of the
// default ones, and brings the default back.
//
// The replacement is process-wide and complete: afterwards HKEY_LOCAL_MACHINE holds
// exactly the file's keys. Close the keys you opened before replacing or restoring:
// the portable backend lets them go on reading the tree they were opened in, but on
// Windows the keys of a loaded file are deleted when it is replaced.
// The portable backend serves the file's keys from memory in place of its generated
// tree; the win32 backend writes them to a volatile key below HKEY_CURRENT_USER and
// redirects this process's HKEY_LOCAL_MACHINE there (RegOverridePredefKey).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orbel::platform::testing {

// A .reg text the loader cannot take; what() reads "<source>:<line>: <problem>".
class RegFileError : public std::runtime_error {
 public:
  RegFileError(const std::string& source, int line, const std::string& problem);

  const std::string& Source() const { return source_; }
  int Line() const { return line_; }

 private:
  std::string source_;
  int line_;
};

// Loads the .reg file at path (UTF-16LE with its byte-order mark, or UTF-8). Throws
// RegFileError for malformed text and for keys outside HKEY_LOCAL_MACHINE (the
// registry is then left as it was), std::runtime_error when the file cannot be read
// or the system refuses the keys.
void LoadRegistryFromRegFile(const std::string& path);

// The same for .reg text in memory; sourceName appears in error messages.
void LoadRegistryFromRegText(std::string_view text, const std::string& sourceName = "<text>");

// Serves the default registry again: the generated tree on the portable backend,
// the system's registry on the win32 backend.
void RestoreDefaultRegistry();

// Whether the default HKEY_LOCAL_MACHINE is the one generated from ICU's time-zone
// data (the portable backend) rather than the system's.
bool DefaultRegistryIsGenerated();

// Loads a .reg file for the lifetime of the object, then restores the default.
class ScopedRegistry {
 public:
  explicit ScopedRegistry(const std::string& path) { LoadRegistryFromRegFile(path); }
  ~ScopedRegistry() { RestoreDefaultRegistry(); }
  ScopedRegistry(const ScopedRegistry&) = delete;
  ScopedRegistry& operator=(const ScopedRegistry&) = delete;
};

}  // namespace orbel::platform::testing
