// The in-memory registry tree of the portable backend.
#include "platform/portable/RegistryTree.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "platform/Registry.h"

namespace orbel::platform::portable {

// The simple mapping turns one code point into one, so the folded name has as many units as the
// original. Subkeys and values are both matched on this form, and subkeys are sorted by it.
std::u16string FoldRegistryName(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& unit : folded) {
    // Surrogates map to themselves, so unit-by-unit mapping keeps pairs intact.
    unit = static_cast<char16_t>(u_toupper(unit));
  }
  return folded;
}

std::vector<uint8_t> RegistryStringBytes(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve((text.size() + 1) * 2);
  for (char16_t unit : text) {
    // Low byte first whatever the host's byte order: "A" (0x0041) becomes 41 00, followed by the
    // two zero bytes of the terminator.
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

// folded_ is computed from name_ and not from the parameter, which has been moved from by then.
// This relies on name_ being declared before folded_.
RegistryKey::RegistryKey(std::u16string name)
    : name_(std::move(name)), folded_(FoldRegistryName(name_)) {}

// Binary search for the first subkey whose folded name is not less than folded, or end() when all
// are less. The argument must already be folded and subKeys_ must be sorted.
std::vector<std::shared_ptr<RegistryKey>>::const_iterator RegistryKey::LowerBound(
    const std::u16string& folded) const {
  return std::lower_bound(subKeys_.begin(), subKeys_.end(), folded,
                          [](const std::shared_ptr<RegistryKey>& key, const std::u16string& f) {
                            return key->folded_ < f;
                          });
}

std::shared_ptr<const RegistryKey> RegistryKey::FindSubKey(std::u16string_view name) const {
  const std::u16string folded = FoldRegistryName(name);
  auto it = LowerBound(folded);
  // The lower bound may be the next larger name, so a match still needs the equality test.
  if (it != subKeys_.end() && (*it)->folded_ == folded) {
    return *it;
  }
  return nullptr;
}

// The returned pointer is owned by the tree. Copies of a key share their subkeys, so an edit made
// through it shows in each copy that holds the same subkey.
RegistryKey* RegistryKey::FindSubKeyToEdit(std::u16string_view name) {
  const std::u16string folded = FoldRegistryName(name);
  auto it = LowerBound(folded);
  return it != subKeys_.end() && (*it)->folded_ == folded ? it->get() : nullptr;
}

// Values keep the order they were added in, hence the linear search. The pointer refers into
// values_, so adding or removing a value can invalidate it.
const RegistryValue* RegistryKey::FindValue(std::u16string_view name) const {
  const std::u16string folded = FoldRegistryName(name);
  for (const RegistryValue& value : values_) {
    if (value.folded == folded) {
      return &value;
    }
  }
  return nullptr;
}

RegistryKey& RegistryKey::AddSubKey(std::u16string_view name) {
  const std::u16string folded = FoldRegistryName(name);
  auto it = LowerBound(folded);
  if (it != subKeys_.end() && (*it)->folded_ == folded) {
    return **it;
  }
  // Inserting at the lower bound keeps subKeys_ sorted, which the binary search depends on.
  it = subKeys_.insert(it, std::make_shared<RegistryKey>(std::u16string(name)));
  return **it;
}

void RegistryKey::SetValue(std::u16string_view name, DWORD type, std::vector<uint8_t> data) {
  std::u16string folded = FoldRegistryName(name);
  for (RegistryValue& value : values_) {
    if (value.folded == folded) {
      // A replaced value keeps its position but takes the new spelling; its folded name is equal
      // already.
      value.name = std::u16string(name);
      value.type = type;
      value.data = std::move(data);
      return;
    }
  }
  values_.push_back(RegistryValue{std::u16string(name), std::move(folded), type, std::move(data)});
}

void RegistryKey::SetString(std::u16string_view name, std::u16string_view text) {
  SetValue(name, REG_SZ, RegistryStringBytes(text));
}

void RegistryKey::SetDword(std::u16string_view name, DWORD value) {
  // Stored least significant byte first: 0x01020304 becomes 04 03 02 01.
  SetValue(name, REG_DWORD,
           {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)});
}

bool RegistryKey::RemoveSubKey(std::u16string_view name) {
  const std::u16string folded = FoldRegistryName(name);
  auto it = LowerBound(folded);
  if (it != subKeys_.end() && (*it)->folded_ == folded) {
    // This drops only the tree's own reference; a subkey still held through a shared pointer
    // elsewhere lives on.
    subKeys_.erase(it);
    return true;
  }
  return false;
}

bool RegistryKey::RemoveValue(std::u16string_view name) {
  const std::u16string folded = FoldRegistryName(name);
  auto it = std::find_if(values_.begin(), values_.end(),
                         [&](const RegistryValue& value) { return value.folded == folded; });
  if (it == values_.end()) {
    return false;
  }
  values_.erase(it);
  return true;
}

}  // namespace orbel::platform::portable
