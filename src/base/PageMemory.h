#pragma once

#include <cstddef>

namespace orbalt {

// A block of memory taken from the system for bulk data read in one go (a large document's
// text, the events read from it). A block of 2 MB or more is laid on 2 MB boundaries and
// asks for large pages where the system offers them: the first touch of every small page of
// fresh memory is a trap into the kernel, and for a document of many megabytes those traps
// took longer than reading it. Smaller blocks come from the ordinary heap. The content is
// undefined until written; the block goes back to the system with the object.
class PageMemory {
public:
    // Blocks from this size on ask for large pages.
    static constexpr std::size_t LargePageBytes = std::size_t{2} << 20;

    PageMemory() = default;
    // Throws std::bad_alloc when the system has no such block.
    explicit PageMemory(std::size_t bytes);
    ~PageMemory();
    PageMemory(PageMemory&& other) noexcept;
    PageMemory& operator=(PageMemory&& other) noexcept;
    PageMemory(const PageMemory&) = delete;
    PageMemory& operator=(const PageMemory&) = delete;

    char* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    void Release() noexcept;

    char* data_ = nullptr;
    std::size_t size_ = 0;
    // Where the mapping starts and its length, when the block was mapped rather than taken
    // from the heap (it is then wider than the block, to reach a 2 MB boundary).
    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
};

}  // namespace orbalt
