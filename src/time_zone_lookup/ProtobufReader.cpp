/*
 * Walks a protobuf message front to back with one cursor: Next decodes a field's key, and the
 * caller then consumes the value with the read that suits its wire type, or with Skip. The value
 * must be consumed before the following Next, or its bytes would be taken for a key. Input that
 * ends too soon raises ProtobufError.
 */
#include "time_zone_lookup/ProtobufReader.h"

namespace orbalt {

bool ProtobufReader::Next()
{
    if (AtEnd())
        return false;
    // The key holds the field number above three bits of wire type: 0x1A is field 3, type 2.
    const std::uint64_t key = ReadVarint();
    const auto type = static_cast<std::uint8_t>(key & 7);
    if (type != 0 && type != 1 && type != 2 && type != 5)
        throw ProtobufError("unsupported wire type " + std::to_string(type));
    field_ = static_cast<std::uint32_t>(key >> 3);
    // Field numbers start at 1: a zero here is what a run of zero bytes would read as.
    if (field_ == 0)
        throw ProtobufError("field number 0");
    type_ = static_cast<WireType>(type);
    return true;
}

std::uint64_t ProtobufReader::ReadVarint()
{
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        Require(1);
        const auto byte = static_cast<std::uint8_t>(bytes_[position_++]);
        // Seven bits per byte, lowest group first: AC 02 gives 0x2C + (2 << 7) = 300.
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
    throw ProtobufError("varint longer than ten bytes");
}

std::span<const std::byte> ProtobufReader::ReadBytes()
{
    const std::uint64_t length = ReadVarint();
    // Compared with the bytes left, since position_ + length could wrap for a huge length.
    if (length > bytes_.size() - position_)
        throw ProtobufError("field runs past the end of its message");
    const auto field = bytes_.subspan(position_, static_cast<std::size_t>(length));
    position_ += static_cast<std::size_t>(length);
    return field;
}

// The view points into the reader's bytes and is valid only as long as they are.
std::string_view ProtobufReader::ReadString()
{
    const auto bytes = ReadBytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void ProtobufReader::Skip()
{
    switch (type_) {
    case WireType::Varint:
        ReadVarint();
        break;
    case WireType::Fixed64:
        Require(8);
        position_ += 8;
        break;
    case WireType::LengthDelimited:
        ReadBytes();
        break;
    case WireType::Fixed32:
        Require(4);
        position_ += 4;
        break;
    }
}

void ProtobufReader::Require(std::size_t count) const
{
    if (bytes_.size() - position_ < count)
        throw ProtobufError("message ends in the middle of a value");
}

}  // namespace orbalt
