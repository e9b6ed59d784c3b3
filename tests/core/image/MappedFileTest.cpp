/*
 * Checks that releasing resident pages changes no byte that is read afterwards, neither through an
 * open mapping nor in unrelated memory. A test writes patterned bytes into a folder of its own,
 * maps them, calls the static releaseResidentPages and compares again. The call names no mapping,
 * which is why a surviving copy and a reused address are tested beside the plain case.
 */
#include "core/image/MappedFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

// Bytes over several pages, none of them zero, each page unlike its neighbours.
std::string patternedBytes(std::size_t size) {
  std::string bytes(size, '\0');
  // Seven shares no factor with 26, so the letters repeat after 26 bytes, and the page number
  // shifts them further: byte 0 is 'a', byte 4096 is 'a' + 28673 % 26 = 'v'.
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
  return bytes;
}

class MappedFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvik-mapped-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
            "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path written(std::string_view bytes) const {
    const auto file = dir_ / "data.image";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  std::filesystem::path dir_;
};

TEST_F(MappedFileTest, ReadsTheFileAgainAfterItsPagesAreReleased) {
  const std::string bytes = patternedBytes(5 * 4096 + 123);
  auto mapped = MappedFile::open(written(bytes));
  ASSERT_TRUE(mapped.ok()) << mapped.error().message;
  const std::span<const char> view = mapped->bytes();
  ASSERT_EQ(std::string_view(view.data(), view.size()), bytes);

  MappedFile::releaseResidentPages();

  EXPECT_EQ(std::string_view(view.data(), view.size()), bytes);
}

TEST_F(MappedFileTest, KeepsTheBytesOfACopyWhoseOriginalIsGone) {
  const std::string bytes = patternedBytes(3 * 4096);
  std::optional<MappedFile> copy;
  {
    auto mapped = MappedFile::open(written(bytes));
    ASSERT_TRUE(mapped.ok()) << mapped.error().message;
    copy = *mapped;
  }

  MappedFile::releaseResidentPages();

  EXPECT_EQ(std::string_view(copy->bytes().data(), copy->bytes().size()), bytes);
}

#ifdef MAP_FIXED_NOREPLACE
// Memory mapped later where a closed file was mapped is not the file's: releasing the open
// mappings' pages must not empty it.
TEST_F(MappedFileTest, LeavesAloneWhatIsMappedWhereAClosedFileWas) {
  const std::string bytes = patternedBytes(4 * 4096);
  void* address = nullptr;
  {
    auto mapped = MappedFile::open(written(bytes));
    ASSERT_TRUE(mapped.ok()) << mapped.error().message;
    address = const_cast<char*>(mapped->bytes().data());
  }
  void* reused = mmap(address, bytes.size(), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
  // A kernel that does not know the flag takes the address as a hint and may map elsewhere, so
  // such a mapping is undone before the skip.
  if (reused != address) {
    if (reused != MAP_FAILED) munmap(reused, bytes.size());
    GTEST_SKIP() << "the closed file's addresses were taken";
  }
  // Private anonymous pages read as zeros once dropped, and the pattern holds no zero, so a wrong
  // release would show.
  std::memcpy(reused, bytes.data(), bytes.size());

  MappedFile::releaseResidentPages();

  EXPECT_EQ(std::string_view(static_cast<const char*>(reused), bytes.size()), bytes);
  munmap(reused, bytes.size());
}
#endif

}  // namespace
