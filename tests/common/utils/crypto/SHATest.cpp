/*
 * Runs getSHA256 over a table of texts with known digests, one parameterized test case per row.
 */
#include "common/utils/crypto/SHA.h"

#include <gtest/gtest.h>

namespace {

struct Vector
{
    const char* name;
    QString text;
    QString digest;
};

// Found by GoogleTest through the argument's namespace, so a failing case shows its name instead
// of a dump of the row's bytes.
void PrintTo(const Vector& row, std::ostream* out)
{
    *out << row.name;
}

class SHAVectors : public testing::TestWithParam<Vector>
{
};

TEST_P(SHAVectors, DigestsUtf8BytesAsLowerCaseHex)
{
    EXPECT_EQ(common::SHA::getSHA256(GetParam().text), GetParam().digest);
}

// A null and an empty string must hash alike. TwoBlocks has 56 bytes; with one padding byte and
// the 8-byte length that makes 65, which overflows a 64-byte block.
INSTANTIATE_TEST_SUITE_P(
    Fips180, SHAVectors,
    testing::Values(
        Vector{"NullText", QString(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        Vector{"EmptyText", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        Vector{"Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        Vector{"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
               "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // Cyrillic: the UTF-8 bytes are hashed, not UTF-16 or Latin-1.
        Vector{"Cyrillic", QString::fromUtf8("привет"),
               "e58f1e8c55fa105bdd3f40e5037eb0b039b5998d52c05e6cd98878dd2da5cab2"}));

} // namespace
