#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace orbalt {

// Raised when protobuf bytes end early or hold an impossible encoding.
class ProtobufError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of one protobuf message, in order, from a byte range it does not own.
class ProtobufReader {
public:
    enum class WireType : std::uint8_t { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

    explicit ProtobufReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    // Moves to the next field; false at the end of the message.
    bool Next();
    std::uint32_t Field() const { return field_; }
    WireType Type() const { return type_; }

    std::uint64_t ReadVarint();
    // The bytes of a length-delimited field (a nested message, a string, a packed array).
    std::span<const std::byte> ReadBytes();
    std::string_view ReadString();
    // Passes over the current field's value, whatever its wire type.
    void Skip();

    bool AtEnd() const { return position_ >= bytes_.size(); }

    static std::int64_t DecodeZigZag(std::uint64_t value)
    {
        return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
    }

private:
    void Require(std::size_t count) const;

    std::span<const std::byte> bytes_;
    std::size_t position_ = 0;
    std::uint32_t field_ = 0;
    WireType type_ = WireType::Varint;
};

}  // namespace orbalt
