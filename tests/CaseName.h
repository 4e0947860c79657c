#pragma once
// Names for the cases of a parameterised test, made from the words that
// describe them, so that a case's name says what it is: "a name that is a
// folder" becomes ANameThatIsAFolder, "-1" becomes Minus1.

#include <cctype>
#include <string>
#include <string_view>

inline std::string CaseName(std::string_view words) {
  std::string name;
  bool wordStart = true;
  for (const char c : words) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      name += wordStart ? static_cast<char>(std::toupper(u)) : c;
      wordStart = false;
    } else {
      if (c == '-') name += "Minus";
      if (c == '+') name += "Plus";
      wordStart = true;
    }
  }
  return name.empty() ? std::string("Empty") : name;
}
