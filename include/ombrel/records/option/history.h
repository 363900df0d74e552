#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects past orders of the option account.
struct CTovrOptionQryHistoryOrderField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One past order of the option account.
struct CTovrOptionHistoryOrderField {
    char Text1[13];
    char Text2[31];
    char Text3[14];
    char Text4[9];
    char Text5[14];
    char Text6[13];
    char Text7[11];
    char Char8;
    char Text9[11];
    char Text10[31];
    char Text11[81];
    char Text12[4];
    char Text13[81];
    char Char14;
    char Char15;
    char Char16;
    char Char17;
    char Text18[3];
    char Text19[14];
    char Text20[4];
    std::int32_t Int21;
    double Real22;
    char Text23[7];
    char Text24[9];
    char Text25[9];
    char Text26[9];
    char Text27[9];
    char Text28[14];
    char Char29;
    char Text30[180];
    std::int32_t Int31;
    std::int32_t Int32;
    double Real33;
    std::int32_t Int34;
    double Real35;
    char Text36[9];
    char Text37[4];
    double Real38;
    double Real39;
    char Text40[9];
    std::int32_t Int41;
    std::int32_t Int42;
};

/// Selects past deliveries of the option account.
struct CTovrOptionQryHistoryDeliveryField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One past delivery of the option account.
struct CTovrOptionHistoryDeliveryField {
    char Text1[13];
    char Text2[11];
    char Text3[31];
    char Char4;
    char Text5[4];
    char Text6[11];
    char Text7[31];
    char Text8[81];
    char Text9[4];
    char Char10;
    char Char11;
    char Char12;
    char Char13;
    char Text14[9];
    char Text15[9];
    std::int32_t Int16;
    double Real17;
    double Real18;
    double Real19;
    double Real20;
    double Real21;
    double Real22;
    double Real23;
    double Real24;
    double Real25;
    double Real26;
    double Real27;
    double Real28;
    std::int32_t Int29;
    std::int32_t Int30;
    std::int32_t Int31;
    std::int32_t Int32;
    std::int64_t Long33;
    std::int32_t Int34;
    std::int32_t Int35;
};

/// Selects the option account's past holdings by variety.
struct CTovrOptionQryHistoryVarietyHoldField {
    char Text1[9];
    char Text2[9];
    char Text3[13];
    char Text4[31];
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
};

/// One past holding of a variety.
struct CTovrOptionHistoryVarietyHoldField {
    char Text1[9];
    char Text2[13];
    char Text3[11];
    char Text4[11];
    char Char5;
    char Text6[4];
    char Text7[31];
    char Text8[81];
    char Char9;
    char Text10[4];
    char Text11[31];
    char Text12[81];
    char Char13;
    char Char14;
    std::int32_t Int15;
    std::int32_t Int16;
    std::int32_t Int17;
    std::int32_t Int18;
    std::int32_t Int19;
    std::int32_t Int20;
    double Real21;
    double Real22;
    char Text23[9];
    char Text24[9];
    double Real25;
    std::int32_t Int26;
    double Real27;
    std::int32_t Int28;
    double Real29;
    double Real30;
    double Real31;
    double Real32;
    double Real33;
    double Real34;
    std::int32_t Int35;
    std::int32_t Int36;
};

/// Selects the holdings in combination strategies.
struct CTovrOptionQryCombinationStrategyHoldField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One holding in a combination strategy.
struct CTovrOptionCombinationStrategyHoldField {
    char Text1[9];
    char Text2[13];
    char Text3[11];
    char Char4;
    char Text5[11];
    char Char6;
    char Char7;
    char Text8[31];
    char Char9;
    char Char10;
    char Text11[31];
    char Char12;
    char Char13;
    char Text14[31];
    char Char15;
    char Char16;
    char Text17[31];
    double Real18;
    char Text19[9];
    char Text20[9];
    std::int32_t Int21;
    std::int32_t Int22;
};

/// Selects past deposit applications of the option account.
struct CTovrOptionQryHistoryDepositApplyField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One past deposit application.
struct CTovrOptionHistoryDepositApplyField {
    char Text1[13];
    std::int64_t Long2;
    char Text3[39];
    char Text4[5];
    char Text5[31];
    char Text6[31];
    char Text7[4];
    double Real8;
    char Text9[11];
    char Text10[9];
    char Text11[9];
    char Text12[9];
    char Text13[9];
    std::int32_t Int14;
    char Text15[256];
    char Text16[9];
    double Real17;
    char Text18[11];
    std::int32_t Int19;
    std::int32_t Int20;
};

/// Asks for the money history of the option account.
struct CTovrOptionQryHistoryMoneyInfoField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One entry of the option account's money history.
struct CTovrOptionHistoryMoneyInfoField {
    char Text1[9];
    char Text2[13];
    char Text3[11];
    char Text4[15];
    char Text5[4];
    std::int32_t Int6;
    std::int32_t Int7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    std::int32_t Int13;
    std::int32_t Int14;
};

/// Asks for the detailed money history of the option account.
struct CTovrOptionQryHistoryMoneyDetailField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One entry of the option account's detailed money history.
struct CTovrOptionHistoryMoneyDetailField {
    char Text1[9];
    char Text2[13];
    char Text3[15];
    char Text4[6];
    char Text5[4];
    double Real6;
    double Real7;
    double Real8;
    char Text9[11];
    std::int64_t Long10;
    std::int32_t Int11;
    std::int32_t Int12;
};

/// Selects past option quotations.
struct CTovrOptionQryHistoryQuotationsField {
    char Text1[9];
    char Text2[9];
    char Text3[31];
    char Char4;
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One past option quotation.
struct CTovrOptionHistoryQuotationsField {
    char Text1[9];
    char Char2;
    char Text3[31];
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    std::int32_t Int11;
    double Real12;
    char Text13[81];
    char Text14[31];
    double Real15;
    std::int32_t Int16;
    std::int32_t Int17;
};

}  // namespace OMBRELAPI
