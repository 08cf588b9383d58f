/*
 * Checks the SHA-256 hasher against known digests, once with the message given whole and once in
 * pieces of changing size. Both tests run over the same vectors and follow the same order: create
 * a hasher, update it, finish it once and compare the hex text.
 */
#include <string>

#include <gtest/gtest.h>

#include "ParamNames.h"
#include "base/Sha256.h"

namespace orbalt {
namespace {

// The test vectors that the standard's publisher gives for SHA-256.
struct DigestCase {
    const char* name;
    std::string message;
    const char* digest;
};

class Sha256Digest : public testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Digest, MatchesThePublishedVector)
{
    Sha256 hash;
    hash.Update(GetParam().message);
    EXPECT_EQ(Sha256::Hex(hash.Finish()), GetParam().digest);
}

// Pieces that straddle the 64-byte blocks and the padding give the digest of the whole.
TEST_P(Sha256Digest, IsTheSameFedInPieces)
{
    const std::string& message = GetParam().message;
    Sha256 hash;
    std::size_t at = 0;
    // Piece sizes run 1, 4, 13, 40, 24, 73, 26 and so on. The + 1 keeps a piece from being empty,
    // so the loop always advances. An empty message skips the loop and is finished without an
    // update.
    for (std::size_t piece = 1; at < message.size(); piece = piece * 3 % 97 + 1) {
        // The last piece is cut to what is left, so the position ends exactly at the message's
        // size.
        const std::size_t size = std::min(piece, message.size() - at);
        hash.Update(std::string_view(message).substr(at, size));
        at += size;
    }
    EXPECT_EQ(Sha256::Hex(hash.Finish()), GetParam().digest);
}

// The 448-bit message has 56 bytes: with the padding byte and the 8-byte length it needs 65, one
// more than a block holds, so the padding spills into a second block.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha256Digest,
    testing::Values(
        DigestCase{"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestCase{"Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        DigestCase{"TwoBlocks448Bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                   "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        DigestCase{"Message896Bits",
                   "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrs"
                   "mnopqrstnopqrstu",
                   "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        DigestCase{"MillionA", std::string(1'000'000, 'a'),
                   "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    test::NamedBy<DigestCase>([](const DigestCase& c) { return std::string(c.name); }));

}  // namespace
}  // namespace orbalt
