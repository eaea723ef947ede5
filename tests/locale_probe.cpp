// Prints the decimal point of the locale that the environment names, and
// fails where that locale does not load.
#include <clocale>
#include <cstdio>

int main() {
  if (std::setlocale(LC_ALL, "") == nullptr) {
    return 1;
  }
  return std::printf("%s\n", std::localeconv()->decimal_point) < 0 ? 1 : 0;
}
