// Formats a number through the library, which reaches the culture data of the
// platform layer, and catches an exception the library throws by its type (which
// takes the exported type information of a shared library). Exits with 0 when both
// behave.
#include <iostream>

#include <orbel/orbel.h>

int main() {
  using orbel::system::String;
  const String text = String::Format(u"{0,-8:X4}|", 1033u);
  std::cout << text << '\n';
  bool caught = false;
  try {
    String::Format(u"{0", 1);
  } catch (const orbel::system::FormatException& e) {
    caught = true;
    std::cout << e.what() << '\n';
  }
  return text == String(u"0409    |") && caught ? 0 : 1;
}
