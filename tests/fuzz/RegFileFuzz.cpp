// The .reg loader of the registry test hooks over random text. Whatever it accepts
// must come back unchanged when written out again and parsed once more, and once
// loaded, HKEY_LOCAL_MACHINE must hold exactly the keys and values a model of the
// file's sections says (checked for files whose names are ASCII, where letter case
// folds without doubt and no name holds U+0000).
//
// Input: the .reg text (UTF-8, or UTF-16LE after FF FE).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/support/Printable.h"
#include "platform/support/RunningUnderWine.h"
#include "platform/testing/RegFileParser.h"
#include "platform/testing/RegistryTesting.h"
#include "support/FuzzCheck.h"

namespace {

namespace platform = orbel::platform;
using orbel::fuzz::FuzzFail;
using orbel::tests::Printable;
using platform::testing::RegFileError;
using platform::testing::RegFileKey;
using platform::testing::RegFileValue;

// ----- Writing the sections out again, as UTF-16LE text -----

void Put(std::string& out, std::u16string_view text) {
  for (const char16_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
}

void PutQuoted(std::string& out, std::u16string_view text) {
  Put(out, u"\"");
  for (const char16_t c : text) {
    if (c == u'\\' || c == u'"') Put(out, u"\\");
    Put(out, std::u16string_view(&c, 1));
  }
  Put(out, u"\"");
}

std::string Write(const std::vector<RegFileKey>& keys) {
  static const char16_t kHex[] = u"0123456789abcdef";
  std::string out = "\xFF\xFE";
  Put(out, u"Windows Registry Editor Version 5.00\r\n");
  for (const RegFileKey& key : keys) {
    Put(out, key.remove ? u"\r\n[-" : u"\r\n[");
    Put(out, key.root);
    if (!key.path.empty()) Put(out, u"\\" + key.path);
    Put(out, u"]\r\n");
    for (const RegFileValue& value : key.values) {
      PutQuoted(out, value.name);
      if (value.remove) {
        Put(out, u"=-\r\n");
        continue;
      }
      std::u16string data = u"=hex(";
      for (int shift = 28; shift >= 0; shift -= 4) data += kHex[(value.type >> shift) & 0xF];
      data += u"):";
      for (std::size_t i = 0; i < value.data.size(); ++i) {
        if (i > 0) data += i % 16 == 0 ? u",\\\r\n  " : u",";
        data += kHex[value.data[i] >> 4];
        data += kHex[value.data[i] & 0xF];
      }
      Put(out, data + u"\r\n");
    }
  }
  return out;
}

bool SameKeys(const std::vector<RegFileKey>& a, const std::vector<RegFileKey>& b) {
  const auto sameValue = [](const RegFileValue& x, const RegFileValue& y) {
    return x.name == y.name && x.remove == y.remove && x.type == y.type && x.data == y.data;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const RegFileKey& x, const RegFileKey& y) {
    return x.root == y.root && x.path == y.path && x.remove == y.remove &&
           std::equal(x.values.begin(), x.values.end(), y.values.begin(), y.values.end(), sameValue);
  });
}

// ----- What HKEY_LOCAL_MACHINE must hold after loading -----

// ASCII without U+0000, which the functions that take zero-terminated names cannot see.
bool IsAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c > 0 && c < 0x80; });
}

std::u16string Fold(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  }
  return folded;
}

struct ModelValue {
  platform::DWORD type;
  std::vector<uint8_t> data;
  std::u16string name;  // as written
};
using ModelKey = std::map<std::u16string, ModelValue>;  // by folded name

// Keys by folded path ("" is HKEY_LOCAL_MACHINE itself): each section creates its key
// and those above it, sets or removes values; a [-key] section removes the key and
// everything below it.
std::map<std::u16string, ModelKey> Model(const std::vector<RegFileKey>& keys) {
  std::map<std::u16string, ModelKey> tree{{u"", {}}};
  for (const RegFileKey& section : keys) {
    const std::u16string path = Fold(section.path);
    if (section.remove) {
      if (path.empty()) continue;
      for (auto it = tree.lower_bound(path); it != tree.end() && it->first.starts_with(path);) {
        const bool below = it->first.size() == path.size() || it->first[path.size()] == u'\\';
        it = below ? tree.erase(it) : std::next(it);
      }
      continue;
    }
    for (std::size_t slash = path.find(u'\\'); slash != std::u16string::npos; slash = path.find(u'\\', slash + 1))
      tree[path.substr(0, slash)];
    ModelKey& key = tree[path];
    for (const RegFileValue& value : section.values) {
      if (value.remove) {
        key.erase(Fold(value.name));
      } else {
        key[Fold(value.name)] = {value.type, value.data, value.name};
      }
    }
  }
  return tree;
}

std::u16string ParentOf(const std::u16string& path) {
  const std::size_t slash = path.rfind(u'\\');
  return slash == std::u16string::npos ? u"" : path.substr(0, slash);
}

void CheckLoaded(const std::map<std::u16string, ModelKey>& tree, const std::vector<RegFileKey>& keys) {
  // The subkeys of each key, in the order of their upper-cased names.
  std::map<std::u16string, std::vector<std::u16string>> childrenOf;
  for (const auto& [path, unused] : tree) {
    if (path.empty()) continue;
    const std::u16string parent = ParentOf(path);
    childrenOf[parent].push_back(path.substr(parent.empty() ? 0 : parent.size() + 1));
  }
  for (const auto& [path, values] : tree) {
    platform::HKEY key = nullptr;
    if (platform::RegOpenKeyExW(platform::HKEY_LOCAL_MACHINE, path.c_str(), 0, platform::KEY_READ, &key) !=
        platform::ERROR_SUCCESS) {
      FuzzFail("the loaded key \"" + Printable(path) + "\" cannot be opened");
    }
    platform::DWORD subKeys = 0;
    platform::DWORD longestSubKey = 0;
    platform::DWORD valueCount = 0;
    platform::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, &longestSubKey, nullptr, &valueCount,
                               nullptr, nullptr, nullptr, nullptr);
    const std::vector<std::u16string>& expectedChildren = childrenOf[path];
    std::size_t expectedLongest = 0;
    for (const std::u16string& child : expectedChildren) expectedLongest = std::max(expectedLongest, child.size());
    if (subKeys != expectedChildren.size() || longestSubKey != expectedLongest || valueCount != values.size())
      FuzzFail("the loaded key \"" + Printable(path) + "\" reports other subkey or value figures");
    // A name buffer of the longest subkey's length and its terminator takes every name.
    std::vector<std::u16string> children;
    std::vector<char16_t> name(longestSubKey + 1);
    for (platform::DWORD i = 0; i < subKeys; ++i) {
      platform::DWORD length = longestSubKey + 1;
      if (platform::RegEnumKeyExW(key, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
          platform::ERROR_SUCCESS)
        FuzzFail("subkey " + std::to_string(i) + " of \"" + Printable(path) + "\" cannot be listed");
      children.push_back(Fold(std::u16string_view(name.data(), length)));
    }
    if (children != expectedChildren)
      FuzzFail("the loaded key \"" + Printable(path) + "\" has other subkeys");
    for (const auto& [folded, value] : values) {
      platform::DWORD type = 0;
      platform::DWORD size = 0;
      if (platform::RegQueryValueExW(key, value.name.c_str(), nullptr, &type, nullptr, &size) != platform::ERROR_SUCCESS)
        FuzzFail("value \"" + Printable(value.name) + "\" of \"" + Printable(path) + "\" is missing");
      std::vector<uint8_t> data(size);
      if (platform::RegQueryValueExW(key, value.name.c_str(), nullptr, &type, data.data(), &size) !=
              platform::ERROR_SUCCESS ||
          type != value.type || data != value.data) {
        FuzzFail("value \"" + Printable(value.name) + "\" of \"" + Printable(path) + "\" reads otherwise");
      }
    }
    platform::RegCloseKey(key);
  }
  // The keys that sections removed are gone.
  for (const RegFileKey& section : keys) {
    if (!section.remove || tree.count(Fold(section.path)) != 0) continue;
    platform::HKEY key = nullptr;
    if (platform::RegOpenKeyExW(platform::HKEY_LOCAL_MACHINE, section.path.c_str(), 0, platform::KEY_READ, &key) !=
        platform::ERROR_FILE_NOT_FOUND) {
      FuzzFail("the removed key \"" + Printable(section.path) + "\" is still there");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<RegFileKey> keys;
  try {
    keys = platform::testing::ParseRegFile(text, "fuzz.reg");
  } catch (const RegFileError&) {
    return 0;
  }
  const std::string written = Write(keys);
  std::vector<RegFileKey> again;
  try {
    again = platform::testing::ParseRegFile(written, "written.reg");
  } catch (const RegFileError& e) {
    FuzzFail(std::string("the sections written out again do not parse: ") + e.what());
  }
  if (!SameKeys(keys, again)) FuzzFail("the sections written out again parse otherwise");

  const bool loadable = std::all_of(keys.begin(), keys.end(), [](const RegFileKey& k) { return k.root == u"HKEY_LOCAL_MACHINE"; });
  try {
    platform::testing::LoadRegistryFromRegText(text, "fuzz.reg");
    if (!loadable) FuzzFail("keys outside HKEY_LOCAL_MACHINE were loaded");
  } catch (const RegFileError&) {
    if (loadable) FuzzFail("a file the parser accepts was refused");
    return 0;
  } catch (const std::runtime_error&) {
    // Windows refuses some names (longer than 255 units, for one); the portable
    // registry takes every key the parser accepts.
    if (!orbel::tests::kWindowsTarget) throw;
    return 0;
  }
  const bool ascii = std::all_of(keys.begin(), keys.end(), [](const RegFileKey& k) {
    return IsAscii(k.path) && std::all_of(k.values.begin(), k.values.end(), [](const RegFileValue& v) { return IsAscii(v.name); });
  });
  if (ascii) CheckLoaded(Model(keys), keys);
  // The portable registry keeps the tree of the last file it read until it reads
  // another. Reading the same empty file at the end of every input frees this input's
  // tree within the input, so that libFuzzer's leak check, which runs whenever an
  // input allocates more than it frees, does not run for nearly every input.
  platform::testing::LoadRegistryFromRegText("Windows Registry Editor Version 5.00\n", "empty.reg");
  platform::HKEY root = nullptr;
  if (platform::RegOpenKeyExW(platform::HKEY_LOCAL_MACHINE, u"", 0, platform::KEY_READ, &root) == platform::ERROR_SUCCESS)
    platform::RegCloseKey(root);
  platform::testing::RestoreDefaultRegistry();
  return 0;
}
