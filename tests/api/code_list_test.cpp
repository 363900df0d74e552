/*
 * Checks the text that subscription calls build from security codes, as the server end receives
 * it. The fixture connects a client, the helpers make a call, and `Sent` turns its result into the
 * text or "refused". The limits are probed from both sides, with the longest text that passes and
 * one character more.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "support/client.h"

namespace standin {
namespace {

class CodeList : public testing::Test {
protected:
    CodeList() { m_Client.Connect(); }

    /// The text that the server gets for these codes, of which "null" stands for a null pointer; or "refused".
    Bytes Subscribe(std::vector<Bytes> codes, char exchange = '1') {
        std::vector<char*> pointers(codes.size());
        std::transform(codes.begin(), codes.end(), pointers.begin(),
                       [](Bytes& code) { return code == "null" ? nullptr : code.data(); });
        return Sent(Api->SubscribeSpecialMarketData(pointers.data(), static_cast<int>(pointers.size()), exchange));
    }

    Bytes SubscribeAbove(double threshold, Bytes code = "AB") {
        return Sent(Api->SubscribeEffectOrderDetail('1', code.data(), threshold));
    }

    Bytes Sent(int result) {
        if (result != 0) {
            return "refused";
        }
        // The body is a 4-byte length and then a 15360-byte field, which is compared whole so that
        // the bytes behind the text count too.
        const Bytes body = m_Client.Peer.ReadRequest().Body;
        Bytes text = body.substr(4, Unpack<int>(body, 0));
        EXPECT_EQ(body.substr(4), Text(text, 15360));
        return text;
    }

private:
    // Declared ahead of `Api`, which is initialised from it.
    CClient m_Client;

protected:
    OMBRELAPI::COmbrelApi* const Api = m_Client.Api;
};

TEST_F(CodeList, SkipsMissingCodesAndTakesTheOthersAsTheyAre) {
    // A separator inside a code is left alone, so "B;C" gets one suffix.
    EXPECT_EQ(Subscribe({"null", "A", "", "B;C", "null"}), "A_1;B;C_1");
    EXPECT_EQ(Subscribe({"A", "B"}, 0), "A_0;B_0");
    EXPECT_EQ(Subscribe({"null", ""}), "");
    EXPECT_EQ(Sent(Api->SubscribeStockIndexData('1', nullptr)), "");

    char* codes[] = {nullptr};
    EXPECT_EQ(Api->SubscribeIndustryIndexData(nullptr, 1), -1);
    EXPECT_EQ(Api->SubscribeIndustryIndexData(codes, 0), -1);
    EXPECT_EQ(Api->SubscribeIndustryIndexData(codes, -1), -1);
}

TEST_F(CodeList, RefusesWhatIsTooLongRatherThanCutIt) {
    // The suffix takes 2 characters: 125 + 2 = 127 passes, 128 does not.
    EXPECT_EQ(Subscribe({Bytes(125, 'c')}), Bytes(125, 'c') + "_1");
    EXPECT_EQ(Subscribe({"A", Bytes(126, 'c')}), "refused");
    EXPECT_EQ(Subscribe({Bytes(20'000, 'c')}), "refused");
    // Here the suffix is "_1_1.0000", 9 characters, so 118 is the longest code.
    EXPECT_EQ(SubscribeAbove(1, Bytes(118, 'c')).size(), 127);
    EXPECT_EQ(SubscribeAbove(1, Bytes(119, 'c')), "refused");
    EXPECT_EQ(SubscribeAbove(1e300), "refused");

    // 1918 codes of 7 characters with their suffix, and 1917 separators: 13426 + 1917 = 15343.
    std::vector<Bytes> codes(15344 / 8, "12345");
    EXPECT_EQ(Subscribe(codes).size(), 15343);
    codes.back() += '6';
    EXPECT_EQ(Subscribe(codes), "refused");
}

TEST_F(CodeList, WritesTheThresholdWithAPointInAnyLocale) {
    // The C library looks here for locales, so it has to be set before `setlocale`.
    setenv("LOCPATH", OMBREL_TEST_LOCALES, 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "comma"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(SubscribeAbove(2.5), "AB_1_2.5000");
    // Four decimals are kept, so .00006 rounds up to .0001.
    EXPECT_EQ(SubscribeAbove(-1234567.00006), "AB_1_-1234567.0001");
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace standin
