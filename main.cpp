// The demonstration run: two people, each printed, inserted at the head of
// the list and followed by a listing of the whole list.
#include "kartoteka.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[]) {
  Ppolozka start = nullptr;
  int status = 0;
  try {
    Tosoba os1 = {.jmeno = "Ota",
                  .prijmeni = "Kolomaz",
                  .prumer = 4.5F,
                  .datum = "01/01/1990",
                  .typ = STUDENT};
    vypis(os1);
    start = vloz(start, os1);
    std::printf("Vypis seznamu:\n");
    vypis_seznam(start);
    std::printf("---\n");

    // The list keeps its own copy of the first person, so overwriting the
    // variable does not change what the next listing shows for it.
    os1 = {.jmeno = "Emil",
           .prijmeni = "Tykev",
           .prumer = 3.5F,
           .datum = "02/02/2000",
           .typ = UCITEL};
    vypis(os1);
    start = vloz(start, os1);
    std::printf("Vypis seznamu:\n");
    vypis_seznam(start);
    std::printf("---\n");
  } catch (const std::bad_alloc &) {
    // Standard error is the last resort: a failure there has no one to tell.
    (void)std::fprintf(stderr, "kartoteka: nedostatek pameti\n");
    status = 1;
  }
  uvolni_seznam(start);

  // A failed write only sets the stream's error flag, and with buffered
  // output the last writes happen here; check both before claiming success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    (void)std::fprintf(stderr, "kartoteka: chyba zapisu: %s\n",
                       std::strerror(errno));
    return 1;
  }
  return status;
}
