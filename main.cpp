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
  // The reason of the first failed write to standard output. Other calls
  // may change errno, so it is read after every run of writes, before any
  // other call, the first time the stream's error flag is set.
  int chyba = 0;
  const auto hlidej = [&chyba] {
    if (chyba == 0 && std::ferror(stdout) != 0) {
      chyba = errno;
    }
  };
  try {
    Tosoba os1 = {.jmeno = "Ota",
                  .prijmeni = "Kolomaz",
                  .prumer = 4.5F,
                  .datum = "01/01/1990",
                  .typ = STUDENT};
    vypis(os1);
    hlidej();
    start = vloz(start, os1);
    std::printf("Vypis seznamu:\n");
    vypis_seznam(start);
    std::printf("---\n");
    hlidej();

    // The list keeps its own copy of the first person, so overwriting the
    // variable does not change what the next listing shows for it.
    os1 = {.jmeno = "Emil",
           .prijmeni = "Tykev",
           .prumer = 3.5F,
           .datum = "02/02/2000",
           .typ = UCITEL};
    vypis(os1);
    hlidej();
    start = vloz(start, os1);
    std::printf("Vypis seznamu:\n");
    vypis_seznam(start);
    std::printf("---\n");
    hlidej();
  } catch (const std::bad_alloc &) {
    // The lines written so far go out first, so that with both streams on
    // one file the message follows them.
    (void)std::fflush(stdout);
    hlidej();
    // Standard error is the last resort: a failure there has no one to tell.
    (void)std::fprintf(stderr, "kartoteka: nedostatek pameti\n");
    status = 1;
  }
  uvolni_seznam(start);

  // A failed write only sets the stream's error flag, and with buffered
  // output the last writes happen here; a line-buffered terminal may have
  // failed long before, with nothing left to flush now.
  (void)std::fflush(stdout);
  hlidej();
  if (std::ferror(stdout) != 0) {
    (void)std::fprintf(stderr, "kartoteka: chyba zapisu: %s\n",
                       std::strerror(chyba));
    return 1;
  }
  return status;
}
