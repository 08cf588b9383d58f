#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orbalt {

// The SHA-256 digest of a byte stream, fed in pieces of any size: enough to check that a
// data file is the one the setup installed.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();

    void Update(std::span<const std::byte> bytes);
    void Update(std::string_view bytes);
    // The digest of everything fed so far; the object is spent afterwards.
    Digest Finish();

    // 64 lower-case hexadecimal digits.
    static std::string Hex(const Digest& digest);

private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;
};

}  // namespace orbalt
