#include "core/image/MappedFile.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define TARVIK_HAS_MMAP 1
#endif

namespace {

#ifdef TARVIK_HAS_MMAP
// The mappings open now, by address, so that their pages can be let go of together. A mapping
// leaves before it is unmapped, and the pages are let go of under the same lock, so that no
// address is advised once something else may be mapped there. Never destroyed: a mapping may
// be unmapped while the program's static objects are destroyed.
class OpenMappings {
 public:
  static OpenMappings& instance() {
    static auto* open = new OpenMappings();
    return *open;
  }

  void add(void* address, std::size_t length) {
    const std::scoped_lock guard(lock_);
    lengths_.emplace(address, length);
  }

  void remove(void* address) {
    const std::scoped_lock guard(lock_);
    lengths_.erase(address);
  }

  void releaseResidentPages() {
    const std::scoped_lock guard(lock_);
    for (const auto& [address, length] : lengths_) madvise(address, length, MADV_DONTNEED);
  }

 private:
  std::mutex lock_;
  std::map<void*, std::size_t> lengths_;
};
#endif

Error cannotRead(const std::filesystem::path& file) {
  return Error{"cannot read " + file.string()};
}

}  // namespace

// What holds the bytes: a mapping to unmap, or the words a file was read into.
struct MappedFile::Mapping {
  void* address = nullptr;
  std::size_t length = 0;
  std::vector<std::uint64_t> words;

  ~Mapping() {
#ifdef TARVIK_HAS_MMAP
    if (address == nullptr) return;
    OpenMappings::instance().remove(address);
    munmap(address, length);
#endif
  }
};

void MappedFile::releaseResidentPages() {
#ifdef TARVIK_HAS_MMAP
  OpenMappings::instance().releaseResidentPages();
#endif
}

Result<MappedFile> MappedFile::open(const std::filesystem::path& file) {
  auto mapping = std::make_shared<Mapping>();
  MappedFile mapped;
#ifdef TARVIK_HAS_MMAP
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return cannotRead(file);
  struct stat status {};
  const bool sized = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  const auto length = sized ? static_cast<std::size_t>(status.st_size) : 0;
  if (length > 0) {
    void* address = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (address != MAP_FAILED) {
      mapping->address = address;
      mapping->length = length;
      OpenMappings::instance().add(address, length);
    }
  }
  ::close(descriptor);
  if (!sized) return cannotRead(file);
  if (mapping->address != nullptr) {
    mapped.bytes_ = {static_cast<const char*>(mapping->address), length};
    mapped.mapping_ = std::move(mapping);
    return mapped;
  }
#endif
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return cannotRead(file);
  const auto size = static_cast<std::size_t>(in.tellg());
  mapping->words.resize((size + 7) / 8);
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(mapping->words.data()), static_cast<std::streamsize>(size)))
    return cannotRead(file);
  mapped.bytes_ = {reinterpret_cast<const char*>(mapping->words.data()), size};
  mapped.mapping_ = std::move(mapping);
  return mapped;
}
