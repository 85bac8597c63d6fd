// Formats a number through the library, which reaches the culture data of the
// platform layer, and checks the text.
#include <iostream>

#include <orbel/orbel.h>

int main() {
  const orbel::system::String text = orbel::system::String::Format(u"{0,-8:X4}|", 1033u);
  std::cout << text << '\n';
  return text == orbel::system::String(u"0409    |") ? 0 : 1;
}
