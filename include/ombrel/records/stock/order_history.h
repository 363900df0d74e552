#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects past orders of the stock account.
struct CTovrReqQryHistoryOrderEXField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One past order.
struct CTovrHistoryOrderEXField {
    char Text1[13];
    char Text2[31];
    char Text3[13];
    char Text4[16];
    char Char5;
    char Char6;
    char Text7[5];
    char Text8[5];
    double Real9;
    std::int32_t Int10;
    char Char11;
    char Char12;
    std::int32_t Int13;
    char Char14;
    std::int32_t Int15;
    char Text16[13];
    char Char17;
    char Char18;
    char Text19[11];
    char Text20[31];
    char Text21[21];
    char Char22;
    char Text23[9];
    char Text24[21];
    char Char25;
    char Char26;
    std::int32_t Int27;
    std::int32_t Int28;
    char Text29[9];
    char Text30[9];
    char Text31[9];
    char Text32[21];
    std::int32_t Int33;
    std::int32_t Int34;
    char Text35[11];
    char Text36[81];
    std::int32_t Int37;
    char Text38[16];
    char Text39[17];
    char Text40[21];
    char Text41[16];
    char Text42[21];
    char Char43;
    char Text44[33];
    char Text45[9];
    std::int32_t Int46;
    char Text47[11];
    char Char48;
    char Text49[11];
    char Char50;
    char Char51;
    char Char52;
    std::int32_t Int53;
    double Real54;
    double Real55;
    std::int32_t Int56;
    char Text57[33];
    char Text58[41];
    char Text59[9];
    std::int32_t Int60;
    std::int32_t Int61;
};

/// Selects the past orders of a single day.
struct CTovrReqQryOneDayHistoryOrderField {
    char Text1[13];
    char Text2[9];
    char Char3;
    char Text4[31];
    std::int64_t Long5;
    std::int64_t Long6;
    char Text7[128];
};

/// One order from the history of a single day.
struct CTovrOneDayHistoryOrderField {
    std::int64_t Long1;
    char Text2[13];
    char Text3[31];
    char Text4[13];
    char Text5[16];
    char Char6;
    char Char7;
    char Text8[5];
    char Text9[5];
    double Real10;
    std::int32_t Int11;
    char Char12;
    char Char13;
    std::int32_t Int14;
    char Char15;
    std::int32_t Int16;
    char Text17[13];
    char Char18;
    char Char19;
    char Text20[11];
    char Text21[31];
    char Text22[21];
    char Char23;
    char Text24[9];
    char Text25[21];
    char Char26;
    char Char27;
    std::int32_t Int28;
    std::int32_t Int29;
    char Text30[9];
    char Text31[9];
    char Text32[9];
    char Text33[21];
    std::int32_t Int34;
    std::int32_t Int35;
    char Text36[11];
    char Text37[81];
    std::int32_t Int38;
    char Text39[16];
    char Text40[17];
    char Text41[21];
    char Text42[16];
    char Text43[21];
    char Char44;
    char Text45[33];
    char Text46[9];
    std::int32_t Int47;
    char Text48[11];
    char Char49;
    char Text50[11];
    char Char51;
    char Char52;
    char Char53;
    std::int32_t Int54;
    double Real55;
    double Real56;
    std::int32_t Int57;
    char Text58[33];
    char Text59[41];
    char Text60[9];
};

/// Selects past trades of the stock account.
struct CTovrReqQryHistoryTradeEXField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
};

/// One past trade.
struct CTovrHistoryTradeEXField {
    char Text1[13];
    char Text2[31];
    char Text3[16];
    char Char4;
    char Text5[21];
    char Char6;
    char Text7[21];
    char Char8;
    char Text9[11];
    char Text10[31];
    char Char11;
    char Char12;
    double Real13;
    std::int32_t Int14;
    char Text15[9];
    char Text16[9];
    char Text17[21];
    char Text18[13];
    char Text19[9];
    char Text20[17];
    char Text21[21];
    char Text22[13];
    char Text23[11];
    double Real24;
    std::int32_t Int25;
    std::int32_t Int26;
};

}  // namespace OMBRELAPI
