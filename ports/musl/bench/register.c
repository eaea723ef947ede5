/* The register as kartoteka keeps it, written in plain C, for what its run
 * costs: the same records and list, and the same demonstration, with the
 * same buffer and checks of standard output, less the options. Linked as
 * the program is, what is left between the two is what C++ costs. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef enum { UCITEL = 0, STUDENT = 1 } Ttyp;

typedef struct osoba {
  char jmeno[20];
  char prijmeni[20];
  float prumer;
  char datum[15];
  Ttyp typ;
} Tosoba;

typedef struct polozka {
  Tosoba data;
  struct polozka *dalsi;
} * Ppolozka;

static void vypis(Tosoba p1) {
  const char *role = p1.typ == UCITEL ? "ucitel" : "student";
  printf("%.*s %.*s, %s, nar. %.*s, prumer=%.2f\n", (int)sizeof p1.jmeno,
         p1.jmeno, (int)sizeof p1.prijmeni, p1.prijmeni, role,
         (int)sizeof p1.datum, p1.datum, (double)p1.prumer);
}

static void vypis_seznam(Ppolozka start) {
  for (; start != NULL; start = start->dalsi) {
    vypis(start->data);
  }
}

static Ppolozka vloz(Ppolozka start, Tosoba os) {
  Ppolozka nova = malloc(sizeof *nova);
  if (nova != NULL) {
    nova->data = os;
    nova->dalsi = start;
  }
  return nova;
}

static void uvolni_seznam(Ppolozka start) {
  while (start != NULL) {
    Ppolozka dalsi = start->dalsi;
    free(start);
    start = dalsi;
  }
}

static void zaznamenej(int *chyba, int selhalo) {
  if (selhalo && *chyba == 0) {
    *chyba = errno;
  }
}

static int zarad(Ppolozka *start, const Tosoba *os, int *chyba) {
  Ppolozka nova;
  vypis(*os);
  zaznamenej(chyba, ferror(stdout));
  nova = vloz(*start, *os);
  if (nova == NULL) {
    return 0;
  }
  *start = nova;
  printf("Vypis seznamu:\n");
  vypis_seznam(*start);
  printf("---\n");
  zaznamenej(chyba, ferror(stdout));
  return 1;
}

static void ohlas(const char *co, int duvod) {
  (void)fprintf(stderr, "kartoteka: %s%s%s\n", co, duvod != 0 ? ": " : "",
                duvod != 0 ? strerror(duvod) : "");
}

int main(void) {
  char vyrovnavac[BUFSIZ];
  Tosoba os1 = {"Ota", "Kolomaz", 4.5F, "01/01/1990", STUDENT};
  const Tosoba os2 = {"Emil", "Tykev", 3.5F, "02/02/2000", UCITEL};
  Ppolozka start = NULL;
  int chyba = 0;
  int pameti_dost;
  (void)setvbuf(stdout, vyrovnavac, _IOFBF, sizeof vyrovnavac);
  pameti_dost = zarad(&start, &os1, &chyba);
  if (pameti_dost) {
    os1 = os2;
    pameti_dost = zarad(&start, &os1, &chyba);
  }
  if (!pameti_dost) {
    zaznamenej(&chyba, fflush(stdout) != 0);
    ohlas("nedostatek pameti", 0);
  }
  uvolni_seznam(start);
  zaznamenej(&chyba, fflush(stdout) != 0);
  zaznamenej(&chyba, fclose(stdout) != 0);
  if (chyba != 0) {
    ohlas("chyba zapisu", chyba);
  }
  return chyba != 0 || !pameti_dost ? 1 : 0;
}
