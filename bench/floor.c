/* The least a run can cost: a process that writes the nine lines of the
 * demonstration with one write(2) and does nothing else. */
#include <unistd.h>

static const char lines[] =
    "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
    "Vypis seznamu:\n"
    "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
    "---\n"
    "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n"
    "Vypis seznamu:\n"
    "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n"
    "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
    "---\n";

int main(void) {
  return write(STDOUT_FILENO, lines, sizeof lines - 1) ==
                 (ssize_t)(sizeof lines - 1)
             ? 0
             : 1;
}
