// The hourly loop allocates nothing: the example house's deck, as the rating program writes it, is
// simulated over the shipped climate year with every operator new of this program counted while
// the time steps of a day run. Its own program, since it replaces the global allocation functions.
// Under the sanitizers, where the year takes most of a minute, the year is the first two days of
// every month: each season's heating, cooling and open windows still run.
#include <gtest/gtest.h>

#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

#include "driver.h"
#include "state.h"
#include "testfolder.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
// The call stack of the first allocation counted, for the failure message.
constexpr int kFrames = 24;
void* firstStack[kFrames];
std::atomic<int> firstDepth{0};

void* allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed) && allocations.fetch_add(1) == 0)
    firstDepth = backtrace(firstStack, kFrames);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
  const std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSampledYear = true;
#else
constexpr bool kSampledYear = false;
#endif

std::string firstStackText() {
  std::string text;
  char** names = backtrace_symbols(firstStack, firstDepth);
  for (int i = 0; names && i < firstDepth; ++i) text += std::string("  ") + names[i] + "\n";
  std::free(names);
  return text;
}

TEST(HourlyLoop, TheExampleHousesYearAllocatesNothing) {
  // The golden deck names its files under a fixed root; here they are the staged program folder's.
  std::string deck = readFile(ZOR_TEST_SOURCE_DIR "/../projects/golden/ExampleHouse.scratch");
  ASSERT_FALSE(deck.empty());
  for (std::size_t at; (at = deck.find("/kelvra/")) != std::string::npos;) deck.replace(at, 8, "");
  TestFolder f;
  f.write("scratch", deck);
  f.write("LIB/MATDATA.bin", readFile(ZOR_PROGRAM_DIR "/LIB/MATDATA.bin"));
  std::filesystem::create_directory_symlink(ZOR_PROGRAM_DIR "/LIB/WINDOWS", f.path() + "LIB/WINDOWS");
  std::istringstream year(readFile(ZOR_PROGRAM_DIR "/LIB/WEATHER/CLIMAT01.TXT"));
  std::string weather, record;
  while (std::getline(year, record))
    if (!kSampledYear || (record.size() > 8 && std::stoi(record.substr(6, 2)) <= 2)) weather += record + "\n";
  f.write("LIB/WEATHER/CLIMAT01.TXT", weather);

  backtrace(firstStack, 1);  // loads what backtrace needs before anything is counted
  int days = 0;
  kelvra::EngineState s(f.path());
  s.hourlyLoopProbe = [&](bool inside) {
    if (inside) ++days;
    counting = inside;
  };
  kelvra::runEngine(s);
  counting = false;
  ASSERT_FALSE(f.exists("errorrpt.txt")) << f.read("errorrpt.txt");
  ASSERT_EQ(s.runstatus, 0);
  // The days and the warm-up passes of the first.
  EXPECT_GE(days, kSampledYear ? 24 : 365);
  EXPECT_EQ(allocations.load(), 0) << "the first one:\n" << firstStackText();
}

}  // namespace
