/*
 * Takes a block from an anonymous mapping or from operator new, and gives it back the same way. A
 * non-null mapping_ marks a mapped block, and Release chooses by it. Moves empty their source, so
 * a block has one owner.
 */
#include "base/PageMemory.h"

#include <cstdint>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace orbalt {

PageMemory::PageMemory(std::size_t bytes)
{
    // Data() stays null and Size() 0; Release then deletes a null pointer, which does nothing.
    if (bytes == 0)
        return;
#if defined(__linux__)
    if (bytes >= LargePageBytes) {
        // Whole large pages, and one more to move the start to a boundary.
        const std::size_t rounded = (bytes + LargePageBytes - 1) / LargePageBytes * LargePageBytes;
        // Aligning skips at most LargePageBytes - 1 bytes, so the block still fits: 3 MB asked is
        // 4 MB rounded and 6 MB mapped.
        const std::size_t mapped = rounded + LargePageBytes;
        void* mapping = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED)
            throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapping);
        const std::uintptr_t aligned = (start + LargePageBytes - 1) / LargePageBytes * LargePageBytes;
        // Only advice: where large pages are off or none is free, small pages serve.
        ::madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);
        mapping_ = mapping;
        mappingSize_ = mapped;
        data_ = reinterpret_cast<char*>(aligned);
        // Size() can exceed the bytes asked for here; a heap block reports them exactly.
        size_ = rounded;
        return;
    }
#endif
    data_ = static_cast<char*>(::operator new(bytes));
    size_ = bytes;
}

PageMemory::~PageMemory() { Release(); }

PageMemory::PageMemory(PageMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)), mappingSize_(std::exchange(other.mappingSize_, 0))
{
}

PageMemory& PageMemory::operator=(PageMemory&& other) noexcept
{
    // Without this test, a self-move would free the block it should keep.
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapping_ = std::exchange(other.mapping_, nullptr);
        mappingSize_ = std::exchange(other.mappingSize_, 0);
    }
    return *this;
}

void PageMemory::Release() noexcept
{
#if defined(__linux__)
    if (mapping_) {
        ::munmap(mapping_, mappingSize_);
        mapping_ = nullptr;
        data_ = nullptr;
        size_ = 0;
        return;
    }
#endif
    ::operator delete(data_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace orbalt
