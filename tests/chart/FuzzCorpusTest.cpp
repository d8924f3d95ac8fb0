// Replays the reader's fuzz corpus as an ordinary test, so every input that ever showed a
// fault stays checked in every build, over the test classes and every published class of
// the library.

#include "tests/platform/StreamTestClasses.h"
#include "tests/support/DescriptionCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vx::streamtest {
namespace {

// Seeds named library-*.json describe library classes and must be read: a refusal there
// would mean the classes are missing, and the fuzzer would never get past them.
TEST(ReaderFuzzCorpus, EveryInputIsReadOrRefusedCleanly) {
  const std::filesystem::path Dir = std::filesystem::path(VX_TEST_DATA_DIR) / "fuzz";
  int Files = 0, Accepted = 0, LibrarySeeds = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(Dir)) {
    std::ifstream In(Entry.path(), std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    ++Files;
    const bool LibrarySeed = Entry.path().filename().string().starts_with("library-");
    LibrarySeeds += LibrarySeed ? 1 : 0;
    try {
      const bool Read = CheckDescription(Text.str());
      Accepted += Read ? 1 : 0;
      EXPECT_TRUE(Read || !LibrarySeed) << Entry.path() << " is refused";
    } catch (const std::exception& E) {
      ADD_FAILURE() << Entry.path() << ": " << E.what();
    }
    EXPECT_EQ(Counters().Live, 0) << Entry.path();
  }
  EXPECT_GE(Files, 5);
  EXPECT_GE(LibrarySeeds, 3);
  EXPECT_GE(Accepted, 1) << "the corpus holds at least one valid description";
}

} // namespace
} // namespace vx::streamtest
