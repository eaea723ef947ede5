/* The nine lines of a run, byte for byte: what the program tests expect and
 * what the floor program writes. Plain C, so that both can include it. */
#ifndef KARTOTEKA_NINE_LINES_H
#define KARTOTEKA_NINE_LINES_H

/* A macro, since the C side has no constexpr. */
/* NOLINTNEXTLINE(cppcoreguidelines-macro-usage) */
#define NINE_LINES                                                             \
  "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"                       \
  "Vypis seznamu:\n"                                                           \
  "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"                       \
  "---\n"                                                                      \
  "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n"                         \
  "Vypis seznamu:\n"                                                           \
  "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n"                         \
  "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"                       \
  "---\n"

#endif
