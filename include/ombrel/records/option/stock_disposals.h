#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the stock disposals of the option account.
struct CTovrOptionQryStockDisposalField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[21];
    char Text7[9];
    char Text8[9];
    char Text9[17];
    char Text10[33];
    char Text11[9];
    std::int32_t Int12;
};

/// One disposal of stock, whether queried or pushed.
struct CTovrOptionStockDisposalField {
    char Text1[9];
    char Char2;
    char Text3[31];
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    char Text7[21];
    char Text8[11];
    char Text9[13];
    char Char10;
    char Text11[13];
    char Text12[17];
    std::int32_t Int13;
    std::int32_t Int14;
    char Char15;
    char Text16[11];
    char Char17;
    char Text18[11];
    char Char19;
    char Char20;
    char Text21[121];
    std::int32_t Int22;
    char Text23[11];
    char Text24[16];
    char Text25[9];
    char Text26[9];
    std::int32_t Int27;
    char Text28[9];
    char Text29[9];
    char Text30[16];
    char Text31[16];
    char Text32[21];
    std::int32_t Int33;
    char Text34[256];
    std::int32_t Int35;
    char Text36[33];
    char Text37[9];
    std::int32_t Int38;
    char Char39;
    char Text40[33];
    char Text41[41];
    char Text42[16];
    std::int32_t Int43;
    char Text44[11];
};

/// Selects the actions taken on stock disposals.
struct CTovrOptionQryStockDisposalActionField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    char Text5[17];
    char Text6[11];
    char Text7[13];
    char Text8[13];
    char Text9[33];
    char Text10[9];
    std::int32_t Int11;
};

/// One action taken on a stock disposal.
struct CTovrOptionStockDisposalActionField {
    char Text1[9];
    char Text2[11];
    char Text3[11];
    char Text4[13];
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    char Text8[13];
    char Text9[21];
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    char Text13[13];
    char Text14[17];
    char Char15;
    char Text16[11];
    char Char17;
    char Text18[31];
    char Char19;
    char Char20;
    std::int32_t Int21;
    char Text22[121];
    std::int32_t Int23;
    char Text24[16];
    char Text25[9];
    char Text26[9];
    std::int32_t Int27;
    char Text28[16];
    char Text29[21];
    std::int32_t Int30;
    char Text31[256];
    char Text32[33];
    char Text33[9];
    std::int32_t Int34;
    std::int32_t Int35;
    char Char36;
    char Text37[33];
    char Text38[41];
    char Text39[16];
    std::int32_t Int40;
    char Text41[11];
};

}  // namespace OMBRELAPI
