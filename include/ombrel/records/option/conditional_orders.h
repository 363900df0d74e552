#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the conditional orders of the option account.
struct CTovrOptionQryCondOrderField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Text4[11];
    std::int32_t Int5;
    char Text6[9];
    char Text7[9];
    char Text8[17];
    char Text9[33];
    char Text10[9];
    std::int32_t Int11;
};

/// One conditional order of the option account.
struct CTovrOptionCondOrderField {
    char Char1;
    char Text2[13];
    char Text3[17];
    char Text4[11];
    char Text5[31];
    char Char6;
    char Char7;
    char Char8;
    char Char9;
    char Char10;
    std::int32_t Int11;
    char Char12;
    double Real13;
    std::int32_t Int14;
    char Text15[5];
    char Text16[5];
    std::int32_t Int17;
    char Text18[21];
    std::int32_t Int19;
    char Text20[16];
    char Text21[21];
    std::int32_t Int22;
    char Text23[256];
    char Text24[33];
    char Text25[9];
    std::int32_t Int26;
    char Char27;
    double Real28;
    std::int32_t Int29;
    std::int32_t Int30;
    std::int32_t Int31;
    std::int32_t Int32;
    char Text33[31];
    char Char34;
    double Real35;
    std::int32_t Int36;
    std::int32_t Int37;
    char Text38[31];
    char Text39[9];
    std::int32_t Int40;
    std::int32_t Int41;
    char Text42[11];
    char Char43;
    char Text44[121];
    char Text45[16];
    char Text46[9];
    char Text47[9];
    std::int32_t Int48;
    char Text49[9];
    char Text50[16];
    char Text51[9];
    char Char52;
    char Text53[33];
    char Text54[41];
    char Text55[16];
    std::int32_t Int56;
    std::int32_t Int57;
    char Char58;
    double Real59;
    char Text60[31];
    char Text61[31];
    char Text62[31];
    char Char63;
    char Text64[11];
};

/// Selects cancellations of the option account's conditional orders.
struct CTovrOptionQryCancelCondOrderField {
    char Text1[13];
    char Char2;
    char Text3[11];
    char Text4[33];
    char Text5[9];
    std::int32_t Int6;
};

/// One cancellation of a conditional order of the option account.
struct CTovrOptionCancelCondOrderField {
    char Text1[9];
    char Char2;
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    std::int32_t Int8;
    char Char9;
    char Text10[31];
    std::int32_t Int11;
    char Text12[16];
    char Text13[21];
    char Text14[256];
    char Text15[33];
    char Text16[9];
    std::int32_t Int17;
    char Text18[13];
    char Text19[17];
    char Text20[11];
    char Text21[16];
    char Text22[9];
    char Text23[9];
    std::int32_t Int24;
    char Char25;
    char Text26[33];
    char Text27[41];
    char Text28[16];
    std::int32_t Int29;
    char Text30[11];
};

}  // namespace OMBRELAPI
