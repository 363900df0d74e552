#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects option orders, for the plain and the paged query alike.
struct CTovrOptionQryOrderField {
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
    char Text13[21];
    char Char14;
    std::int32_t Int15;
    std::int32_t Int16;
};

/// One option order, whether queried or pushed.
struct CTovrOptionOrderField {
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
    char Char11;
    char Text12[5];
    char Text13[5];
    double Real14;
    std::int32_t Int15;
    char Char16;
    char Char17;
    std::int32_t Int18;
    std::int32_t Int19;
    char Char20;
    char Text21[11];
    char Char22;
    char Char23;
    std::int32_t Int24;
    char Text25[9];
    char Text26[9];
    char Text27[9];
    char Text28[9];
    char Text29[13];
    char Text30[121];
    std::int32_t Int31;
    char Text32[16];
    char Text33[16];
    char Text34[17];
    char Text35[11];
    char Text36[21];
    char Char37;
    char Text38[16];
    char Text39[21];
    char Text40[33];
    char Text41[9];
    std::int32_t Int42;
    char Char43;
    char Text44[256];
    char Char45;
    char Text46[33];
    std::int32_t Int47;
    char Text48[21];
    char Text49[16];
    std::int32_t Int50;
    double Real51;
    char Text52[41];
    char Text53[11];
    char Char54;
    std::int32_t Int55;
    std::int32_t Int56;
    char Char57;
    std::int32_t Int58;
    std::int32_t Int59;
    char Text60[11];
    std::int32_t Int61;
};

/// Selects cancellations of option orders, for the plain and the paged query alike.
struct CTovrOptionQryCancelOrderField {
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
    char Char12;
    std::int32_t Int13;
    std::int32_t Int14;
};

/// One cancellation of an option order.
struct CTovrOptionCancelOrderField {
    char Text1[9];
    char Text2[13];
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    char Text6[13];
    char Text7[21];
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    char Text11[13];
    char Text12[17];
    char Char13;
    char Text14[11];
    char Char15;
    char Text16[31];
    char Char17;
    char Char18;
    std::int32_t Int19;
    char Text20[121];
    std::int32_t Int21;
    char Text22[11];
    char Text23[11];
    char Text24[16];
    char Text25[9];
    char Text26[9];
    std::int32_t Int27;
    char Text28[16];
    char Text29[21];
    std::int32_t Int30;
    char Text31[256];
    std::int32_t Int32;
    char Text33[33];
    char Text34[9];
    std::int32_t Int35;
    char Char36;
    char Text37[33];
    char Text38[41];
    char Text39[16];
    std::int32_t Int40;
    char Text41[11];
    std::int32_t Int42;
};

/// Asks for the fund details of option orders.
struct CTovrOptionQryOrderFundDetailField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Text4[21];
    char Text5[17];
};

/// The fund details of one option order.
struct CTovrOptionOrderFundDetailField {
    char Text1[9];
    char Char2;
    char Text3[21];
    char Text4[11];
    char Text5[13];
    char Text6[31];
    char Text7[21];
    char Text8[13];
    char Text9[17];
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
    double Real18;
    double Real19;
    double Real20;
    char Char21;
    double Real22;
    double Real23;
    double Real24;
    double Real25;
    double Real26;
    double Real27;
    double Real28;
    double Real29;
    char Text30[11];
};

}  // namespace OMBRELAPI
