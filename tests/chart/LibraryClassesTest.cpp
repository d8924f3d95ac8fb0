// The list of the library's published classes is complete: every VX_PUBLISHED in the
// library's sources is on it, so a program that reads descriptions can create them all.

#include "chart/LibraryClasses.h"
#include "platform/core/Published.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace vx {
namespace {

std::set<std::string> ClassesPublishedInSources() {
  const std::filesystem::path Root(VX_SOURCE_DIR);
  const std::regex Published(R"(^\s*VX_PUBLISHED\(\s*(\w+)\s*,)");
  std::set<std::string> Names;
  for (const char* Dir : {"platform/core", "foundation", "graphics", "chart", "charts"}) {
    if (!std::filesystem::exists(Root / Dir)) continue;
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Root / Dir)) {
      if (Entry.path().extension() != ".cpp") continue;
      std::ifstream In(Entry.path());
      std::string Line;
      std::smatch M;
      while (std::getline(In, Line))
        if (std::regex_search(Line, M, Published)) Names.insert(M[1]);
    }
  }
  return Names;
}

TEST(LibraryClasses, ListsEveryClassPublishedInTheLibraryAndEachIsRegistered) {
  const auto Listed = RegisterLibraryClasses();
  const std::set<std::string> ListedNames(Listed.begin(), Listed.end());
  EXPECT_EQ(ListedNames.size(), Listed.size()) << "a class is listed twice";
  const std::set<std::string> InSources = ClassesPublishedInSources();
  ASSERT_GE(InSources.size(), 20u) << "the sources were not found under " << VX_SOURCE_DIR;
  for (const std::string& Name : InSources)
    EXPECT_TRUE(ListedNames.count(Name)) << Name << " is published but not in LibraryClasses.cpp";
  for (const std::string& Name : ListedNames) {
    EXPECT_TRUE(InSources.count(Name)) << Name << " is listed but published nowhere";
    EXPECT_NE(FindClassInfo(Name), nullptr) << Name;
  }
  // The component classes among them can be created by name.
  for (const char* Name : {"TVXChart", "TVXCustomChartPanel"}) {
    const TClassInfo* Info = FindClassInfo(Name);
    ASSERT_NE(Info, nullptr) << Name;
    EXPECT_TRUE(Info->CreateComponent) << Name;
  }
  EXPECT_EQ(RegisterLibraryClasses().data(), Listed.data()) << "a second call changes nothing";
}

} // namespace
} // namespace vx
