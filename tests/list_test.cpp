/*
 * Checks the list by its links and by what it prints. Each test grows the fixture's start through
 * vloz, then compares the captured listing with the expected lines, newest first. The fixture
 * frees whatever start holds afterwards, so a test must store each new head there.
 */
#include "capture_stdout.hpp"
#include "failing_malloc.hpp"
#include "kartoteka.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

const Tosoba ota{"Ota", "Kolomaz", 4.5F, "01/01/1990", STUDENT};
const Tosoba emil{"Emil", "Tykev", 3.5F, "02/02/2000", UCITEL};
const std::string ota_line =
    "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n";
const std::string emil_line =
    "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n";

class PersonList : public testing::Test {
protected:
  void TearDown() override { uvolni_seznam(start); }

  [[nodiscard]] std::string listing() const {
    return capture_stdout([this] { vypis_seznam(start); });
  }

  Ppolozka start = nullptr;
};

TEST_F(PersonList, EmptyListPrintsNothing) { EXPECT_EQ(listing(), ""); }

TEST_F(PersonList, FirstInsertionMakesTheOnlyNode) {
  start = vloz(start, ota);
  // Fatal, since the next line dereferences start.
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->dalsi, nullptr);
  EXPECT_EQ(listing(), ota_line);
}

TEST_F(PersonList, NewestIsListedFirstAndPrintingChangesNothing) {
  start = vloz(start, ota);
  const polozka *first = start;
  start = vloz(start, emil);
  EXPECT_EQ(start->dalsi, first);
  EXPECT_EQ(listing(), emil_line + ota_line);
  // A second listing would differ if the first had moved start or altered a node.
  EXPECT_EQ(listing(), emil_line + ota_line);
}

TEST_F(PersonList, NodeKeepsItsCopyWhenTheVariableIsOverwritten) {
  Tosoba os1 = ota;
  start = vloz(start, os1);
  os1 = emil;
  EXPECT_EQ(listing(), ota_line);
  start = vloz(start, os1);
  EXPECT_EQ(listing(), emil_line + ota_line);
}

TEST_F(PersonList, FailedAllocationLeavesTheListAsItWas) {
  start = vloz(start, ota);
  const polozka *first = start;
  {
    // Zero makes the very next malloc fail; the block ends before the listing below, whose capture
    // may itself need memory.
    const AllocationLimit none(0);
    // Cleared so that an ENOMEM left by an earlier call cannot satisfy the check below.
    errno = 0;
    Ppolozka nova = vloz(start, emil);
    EXPECT_EQ(nova, nullptr);
    EXPECT_EQ(errno, ENOMEM);
    // Nothing, unless the node was made all the same; the list is not its.
    std::free(nova); // NOLINT(cppcoreguidelines-no-malloc)
  }
  EXPECT_EQ(start, first);
  EXPECT_EQ(start->dalsi, nullptr);
  EXPECT_EQ(listing(), ota_line);
}

} // namespace
