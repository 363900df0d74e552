/*
 * Checks DES one block at a time against published vectors, and then the encryption of a whole
 * text in its own buffer. Encrypted blocks come out as 16 lower-case hexadecimal digits, and
 * decryption takes those digits and gives 8 raw bytes. `BigEndian` turns the numbers of the table
 * into the byte order that the cipher reads.
 */
#include "api/encrypt.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace standin {
namespace {

using OMBRELAPI::Cencrypt;

Bytes BigEndian(std::uint64_t number) { return Pack(__builtin_bswap64(number)); }

// 17 bytes hold 16 digits and a terminator. The result is cut by mode, not at the first null,
// because a decrypted block may contain null bytes.
Bytes Des(const Bytes& in, const Bytes& key, unsigned char mode) {
    unsigned char out[17] = {};
    Cencrypt().DES(reinterpret_cast<const unsigned char*>(in.data()), out,
                   reinterpret_cast<const unsigned char*>(key.data()), mode);
    return {out, out + (mode == 'D' ? 8 : 16)};
}

/// From FIPS 81 and NIST SP 800-17. The last 19 are chosen to use every entry of the S-boxes.
TEST(Des, MatchesThePublishedVectorsBothWays) {
    const struct {
        std::uint64_t Key;
        std::uint64_t Plain;
        const char* Cipher;
    } vectors[] = {
        {0x0123456789ABCDEF, 0x4E6F772069732074, "3fa40e8a984d4815"},
        {0x0101010101010101, 0x8000000000000000, "95f8a5e5dd31d900"},
        {0x8001010101010101, 0x0000000000000000, "95a8d72813daa94d"},
        {0x7CA110454A1A6E57, 0x01A1D6D039776742, "690f5b0d9a26939b"},
        {0x0131D9619DC1376E, 0x5CD54CA83DEF57DA, "7a389d10354bd271"},
        {0x07A1133E4A0B2686, 0x0248D43806F67172, "868ebb51cab4599a"},
        {0x3849674C2602319E, 0x51454B582DDF440A, "7178876e01f19b2a"},
        {0x04B915BA43FEB5B6, 0x42FD443059577FA2, "af37fb421f8c4095"},
        {0x0113B970FD34F2CE, 0x059B5E0851CF143A, "86a560f10ec6d85b"},
        {0x0170F175468FB5E6, 0x0756D8E0774761D2, "0cd3da020021dc09"},
        {0x43297FAD38E373FE, 0x762514B829BF486A, "ea676b2cb7db2b7a"},
        {0x07A7137045DA2A16, 0x3BDD119049372802, "dfd64a815caf1a0f"},
        {0x04689104C2FD3B2F, 0x26955F6835AF609A, "5c513c9c4886c088"},
        {0x37D06BB516CB7546, 0x164D5E404F275232, "0a2aeeae3ff4ab77"},
        {0x1F08260D1AC2465E, 0x6B056E18759F5CCA, "ef1bf03e5dfa575a"},
        {0x584023641ABA6176, 0x004BD6EF09176062, "88bf0db6d70dee56"},
        {0x025816164629B007, 0x480D39006EE762F2, "a1f9915541020b56"},
        {0x49793EBC79B3258F, 0x437540C8698F3CFA, "6fbf1cafcffd0556"},
        {0x4FB05E1515AB73A7, 0x072D43A077075292, "2f22e49bab7ca1ac"},
        {0x49E95D6D4CA229BF, 0x02FE55778117F12A, "5a6b612cc26cce4a"},
        {0x018310DC409B26D6, 0x1D9D5C5018F728C2, "5f4c038ed12b2e41"},
        {0x1C587F1C13924FEF, 0x305532286D6F295A, "63fac0d034d9f793"},
    };
    for (const auto& vector : vectors) {
        // Upper case, lower case and a null mode must all encrypt.
        for (const unsigned char mode : {'\0', 'E', 'e'}) {
            EXPECT_EQ(Des(BigEndian(vector.Plain), BigEndian(vector.Key), mode), vector.Cipher);
        }
        EXPECT_EQ(Des(vector.Cipher, BigEndian(vector.Key), 'D'), BigEndian(vector.Plain));
    }
}

TEST(Des, EncryptsATextInPlaceWithItsLastBlockFilledUp) {
    const Bytes key = BigEndian(0x0123456789ABCDEF);
    // The digits need twice the text and a terminator: 24 characters are 3 blocks, 48 digits, 49
    // bytes.
    char text[49] = "Now is the time for all ";
    EXPECT_EQ(Cencrypt().encryptchar(text, 24, key.data()), 48);
    EXPECT_STREQ(text, "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53");

    char shorter[33] = "Now is the rest is not counted";
    // The length decides, not the terminator: 9 characters make 2 blocks, so 32 digits. The second
    // block holds just the "h" and its filling, which decrypting the last 16 digits shows.
    EXPECT_EQ(Cencrypt().encryptchar(shorter, 9, key.data()), 32);
    EXPECT_EQ(Des(shorter + 16, key, 'D'), Text("h", 8));

    // `text` still holds the 48 digits from above, so this shows that a length of 0 leaves an
    // empty string behind.
    EXPECT_EQ(Cencrypt().encryptchar(text, 0, key.data()), 0);
    EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace standin
