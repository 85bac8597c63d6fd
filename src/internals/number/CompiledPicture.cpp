// Compiling custom pictures, and the per-thread cache of compiled pictures.
#include "internals/number/CompiledPicture.h"

#include <algorithm>
#include <cstring>

#include "internals/number/CustomFormat.h"

namespace orbel::internals::number {

namespace {

constexpr char16_t kPermille = u'\u2030';

// Reads one section. The plain grammar: literal pieces, then placeholders ("#" and
// "0", with "," only between two of them, "." at most once), then literal pieces.
// Literal pieces are runs of ordinary units, quoted text, escaped units, "%" and
// "‰". Anything else ("E", a scaling comma, placeholders after literal text, more
// pieces than a section holds) leaves the section to the general route.
void CompileSection(std::u16string_view picture, std::size_t begin, std::size_t end, PictureSection& out) {
  out = PictureSection();
  out.present = end > begin;
  if (!out.present || end > UINT16_MAX) return;
  const std::u16string_view section = picture.substr(0, end);
  enum class Stage { Prefix, Number, Suffix } stage = Stage::Prefix;
  int32_t pieces = 0;
  int32_t integerPlaces = 0;
  bool point = false;
  int32_t firstZero = -1;  // placeholders before the first "0"; -1 when none
  int32_t lastZero = -1;   // placeholders up to the last "0"
  int32_t places = 0;
  bool afterPlaceholder = false;  // the previous unit of the number was a placeholder
  auto addPiece = [&](PicturePiece::Kind kind, std::size_t from, std::size_t length) {
    if (stage == Stage::Number) stage = Stage::Suffix;
    if (pieces == PictureSection::kMaxPieces) return false;
    // A run of ordinary units continues the previous run when they are adjacent.
    if (kind == PicturePiece::Kind::Text && pieces > 0) {
      PicturePiece& last = out.pieces[pieces - 1];
      const bool sameSide = stage == Stage::Prefix || pieces > out.prefixCount;
      if (sameSide && last.kind == PicturePiece::Kind::Text && last.begin + last.length == from) {
        last.length = static_cast<uint16_t>(last.length + length);
        return true;
      }
    }
    out.pieces[pieces++] = {kind, static_cast<uint16_t>(from), static_cast<uint16_t>(length)};
    if (stage == Stage::Prefix) {
      out.prefixCount = static_cast<int8_t>(pieces);
    } else {
      out.suffixCount = static_cast<int8_t>(pieces - out.prefixCount);
    }
    return true;
  };
  for (std::size_t i = begin; i < end;) {
    const char16_t c = section[i];
    switch (c) {
      case u'#':
      case u'0':
        if (stage == Stage::Suffix) return;
        stage = Stage::Number;
        if (c == u'0') {
          if (firstZero < 0) firstZero = places;
          lastZero = places + 1;
        }
        ++places;
        if (!point) ++integerPlaces;
        afterPlaceholder = true;
        ++i;
        break;
      case u',':
        // Only between two integer placeholders: a group separator.
        if (stage != Stage::Number || point || !afterPlaceholder) return;
        while (i < end && section[i] == u',') ++i;
        if (i == end || (section[i] != u'#' && section[i] != u'0')) return;
        out.grouping = true;
        break;
      case u'.':
        if (stage == Stage::Suffix || point) return;
        stage = Stage::Number;
        point = true;
        afterPlaceholder = false;
        ++i;
        break;
      case u'%':
      case kPermille:
        out.scalePower += c == u'%' ? 2 : 3;
        if (!addPiece(c == u'%' ? PicturePiece::Kind::Percent : PicturePiece::Kind::Permille, i, 1)) return;
        ++i;
        break;
      case u'\'':
      case u'"': {
        const std::size_t close = section.find(c, i + 1);
        const std::size_t stop = close == std::u16string_view::npos ? end : close;
        if (stop > i + 1 && !addPiece(PicturePiece::Kind::Text, i + 1, stop - i - 1)) return;
        if (stop == i + 1 && stage == Stage::Number) stage = Stage::Suffix;
        i = close == std::u16string_view::npos ? end : close + 1;
        break;
      }
      case u'\\':
        if (i + 1 < end) {
          if (!addPiece(PicturePiece::Kind::Text, i + 1, 1)) return;
        } else if (stage == Stage::Number) {
          stage = Stage::Suffix;
        }
        i += 2;
        break;
      case u'E':
      case u'e':
        return;
      default:
        if (!addPiece(PicturePiece::Kind::Text, i, 1)) return;
        ++i;
        break;
    }
  }
  if (places == 0) return;
  out.fractionPlaces = places - integerPlaces;
  out.minimumIntegerDigits = firstZero >= 0 && firstZero < integerPlaces ? integerPlaces - firstZero : 0;
  out.minimumFractionDigits = lastZero > integerPlaces ? lastZero - integerPlaces : 0;
  out.plain = true;
}

// Recent pictures of this thread. Trivially destructible (a thread_local object with
// a destructor is not safe on the Windows target); the compiled offsets apply to
// any text equal to the key.
struct PictureCache {
  static constexpr std::size_t kEntries = 4;
  static constexpr std::size_t kLongest = 48;
  struct Entry {
    uint16_t length = 0;
    bool used = false;
    char16_t text[kLongest];
    CompiledPicture picture;
  };
  Entry entries[kEntries];
  uint8_t next = 0;
};

thread_local PictureCache tPictures;
thread_local CompiledPicture tUncached;

}  // namespace

void CompilePictureInto(std::u16string_view picture, CompiledPicture& compiled) {
  const auto sections = FindSections(picture);
  for (int i = 0; i < 3; ++i) {
    const std::u16string_view s = sections[static_cast<std::size_t>(i)];
    const auto begin = s.empty() ? picture.size() : static_cast<std::size_t>(s.data() - picture.data());
    CompileSection(picture, begin, begin + s.size(), compiled.sections[i]);
  }
}

const CompiledPicture& CompilePicture(std::u16string_view picture) {
  PictureCache& cache = tPictures;
  if (picture.size() > PictureCache::kLongest) {
    CompilePictureInto(picture, tUncached);
    return tUncached;
  }
  for (PictureCache::Entry& entry : cache.entries) {
    if (entry.used && entry.length == picture.size() &&
        std::memcmp(entry.text, picture.data(), picture.size() * sizeof(char16_t)) == 0)
      return entry.picture;
  }
  PictureCache::Entry& entry = cache.entries[cache.next];
  cache.next = static_cast<uint8_t>((cache.next + 1) % PictureCache::kEntries);
  entry.used = true;
  entry.length = static_cast<uint16_t>(picture.size());
  std::copy(picture.begin(), picture.end(), entry.text);
  CompilePictureInto(picture, entry.picture);
  return entry.picture;
}

}  // namespace orbel::internals::number
