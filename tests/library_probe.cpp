// Answers what the C library says, as a program linked like kartoteka
// sees it, which may be another C library than the tests':
//   library_probe decimal-point  the decimal point of the locale that the
//                                environment names; fails where that
//                                locale does not load;
//   library_probe strerror N     the C library's words for errno N.
#include <clocale>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

int main(int argc, char **argv) {
  const std::span<char *> args(argv, static_cast<std::size_t>(argc));
  if (args.size() == 2 && std::string_view(args[1]) == "decimal-point") {
    if (std::setlocale(LC_ALL, "") == nullptr) {
      return 1;
    }
    return std::printf("%s\n", std::localeconv()->decimal_point) < 0 ? 1 : 0;
  }
  if (args.size() == 3 && std::string_view(args[1]) == "strerror") {
    const long number = std::strtol(args[2], nullptr, 10);
    return std::printf("%s\n", std::strerror(static_cast<int>(number))) < 0 ? 1
                                                                            : 0;
  }
  return 2;
}
