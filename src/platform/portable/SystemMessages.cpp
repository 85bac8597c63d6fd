/*
 * Looks up the English text of a system error code in a constant table, without allocating or
 * keeping any state. A lookup first reduces an HRESULT that wraps a Win32 code to that code, then
 * searches the table by binary search and returns a view of the entry's text, or an empty view
 * when there is no entry. The search needs the ids in strictly ascending order, which is checked
 * at compile time, so a new entry must go in at its sorted place.
 */
#include "platform/portable/SystemMessages.h"

#include <algorithm>
#include <iterator>

namespace orbel::platform::portable {
namespace {

// id is unsigned, so HRESULTs with the top bit set, such as 0x80004001, sort after 1815 and not
// before 0. text views a string literal, which lives as long as the program.
struct SystemMessage {
  DWORD id;
  std::u16string_view text;
};

// Sorted by id (HRESULTs as unsigned values follow the Win32 codes).
constexpr SystemMessage kMessages[] = {
    {0, u"The operation completed successfully.\r\n"},
    {1, u"Incorrect function.\r\n"},
    {2, u"The system cannot find the file specified.\r\n"},
    {3, u"The system cannot find the path specified.\r\n"},
    {4, u"The system cannot open the file.\r\n"},
    {5, u"Access is denied.\r\n"},
    {6, u"The handle is invalid.\r\n"},
    {8, u"Not enough memory resources are available to process this command.\r\n"},
    {13, u"The data is invalid.\r\n"},
    {14, u"Not enough memory resources are available to complete this operation.\r\n"},
    {15, u"The system cannot find the drive specified.\r\n"},
    {18, u"There are no more files.\r\n"},
    {19, u"The media is write protected.\r\n"},
    {21, u"The device is not ready.\r\n"},
    {32, u"The process cannot access the file because it is being used by another process.\r\n"},
    {38, u"Reached the end of the file.\r\n"},
    {50, u"The request is not supported.\r\n"},
    {53, u"The network path was not found.\r\n"},
    {80, u"The file exists.\r\n"},
    {87, u"The parameter is incorrect.\r\n"},
    {109, u"The pipe has been ended.\r\n"},
    {112, u"There is not enough space on the disk.\r\n"},
    {120, u"This function is not supported on this system.\r\n"},
    {122, u"The data area passed to a system call is too small.\r\n"},
    {123, u"The filename, directory name, or volume label syntax is incorrect.\r\n"},
    {126, u"The specified module could not be found.\r\n"},
    {127, u"The specified procedure could not be found.\r\n"},
    {160, u"One or more arguments are not correct.\r\n"},
    {161, u"The specified path is invalid.\r\n"},
    {183, u"Cannot create a file when that file already exists.\r\n"},
    {203, u"The system could not find the environment option that was entered.\r\n"},
    {206, u"The filename or extension is too long.\r\n"},
    {234, u"More data is available.\r\n"},
    {259, u"No more data is available.\r\n"},
    {267, u"The directory name is invalid.\r\n"},
    {317, u"The system cannot find message text for message number 0x%1 in the message file for %2.\r\n"},
    {534, u"Arithmetic result exceeded 32 bits.\r\n"},
    {995, u"The I/O operation has been aborted because of either a thread exit or an application request.\r\n"},
    {998, u"Invalid access to memory location.\r\n"},
    {1004, u"Invalid flags.\r\n"},
    {1009, u"The configuration registry database is corrupt.\r\n"},
    {1010, u"The configuration registry key is invalid.\r\n"},
    {1011, u"The configuration registry key could not be opened.\r\n"},
    {1012, u"The configuration registry key could not be read.\r\n"},
    {1113, u"No mapping for the Unicode character exists in the target multi-byte code page.\r\n"},
    {1150, u"The specified program requires a newer version of Windows.\r\n"},
    {1168, u"Element not found.\r\n"},
    {1460, u"This operation returned because the timeout period expired.\r\n"},
    {1813, u"The specified resource type cannot be found in the image file.\r\n"},
    {1814, u"The specified resource name cannot be found in the image file.\r\n"},
    {1815, u"The specified resource language ID cannot be found in the image file.\r\n"},
    {0x80004001, u"Not implemented\r\n"},
    {0x80004002, u"No such interface supported\r\n"},
    {0x80004003, u"Invalid pointer\r\n"},
    {0x80004004, u"Operation aborted\r\n"},
    {0x80004005, u"Unspecified error\r\n"},
    {0x8000FFFF, u"Catastrophic failure\r\n"},
    {0x80020003, u"Member not found.\r\n"},
    {0x80020004, u"Parameter not found.\r\n"},
    {0x80020005, u"Type mismatch.\r\n"},
    {0x80020006, u"Unknown name.\r\n"},
    {0x80020008, u"Bad variable type.\r\n"},
    {0x80020009, u"Exception occurred.\r\n"},
    {0x8002000A, u"Out of present range.\r\n"},
    {0x8002000B, u"Invalid index.\r\n"},
    {0x80020012, u"Division by zero.\r\n"},
    {0x80040110, u"Class does not support aggregation (or class object is remote)\r\n"},
    {0x80040154, u"Class not registered\r\n"},
    {0x800401F0, u"CoInitialize has not been called.\r\n"},
};

// Compares each entry with the one before it. The test is >= and not >, so a duplicate id fails as
// well as one out of order.
constexpr bool IsSorted() {
  for (size_t i = 1; i < std::size(kMessages); ++i) {
    if (kMessages[i - 1].id >= kMessages[i].id) return false;
  }
  return true;
}
// A misplaced entry stops the build here; at run time the binary search would simply miss some
// ids.
static_assert(IsSorted());

// The mask keeps the upper 16 bits of an HRESULT, its severity and facility; the lower 16 bits
// hold the code.
constexpr DWORD kFacilityWin32Mask = 0xFFFF0000;
constexpr DWORD kFacilityWin32Failure = 0x80070000;

}  // namespace

// The returned view needs no freeing and stays valid for the life of the program. Inserts such as
// %1 in the text of 317 are returned as they stand, not filled in.
std::u16string_view FindSystemMessage(DWORD messageId) {
  // 0x80070005 has the upper half 0x8007, so it becomes 5 and finds "Access is denied." 0x80004005
  // has the upper half 0x8000 and is looked up whole. A plain code such as 5 is also left alone.
  if ((messageId & kFacilityWin32Mask) == kFacilityWin32Failure) messageId &= 0xFFFF;
  const auto* found = std::lower_bound(
      std::begin(kMessages), std::end(kMessages), messageId,
      [](const SystemMessage& message, DWORD id) { return message.id < id; });
  // lower_bound gives the first id not less than the one sought. For 7, which has no entry, that
  // is 8, so the ids must be compared; for a value above the last id it is the end, which must not
  // be dereferenced.
  if (found == std::end(kMessages) || found->id != messageId) return {};
  return found->text;
}

}  // namespace orbel::platform::portable
