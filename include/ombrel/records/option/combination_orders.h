#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects combination orders.
struct CTovrOptionQryCombOrderField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[21];
    char Text7[9];
    char Text8[9];
    char Text9[17];
    char Char10;
    char Char11;
    char Text12[33];
    char Text13[9];
    std::int32_t Int14;
};

/// One combination order, whether queried or pushed.
struct CTovrOptionCombOrderField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Char4;
    char Char5;
    std::int32_t Int6;
    std::int32_t Int7;
    std::int32_t Int8;
    char Text9[21];
    char Text10[11];
    char Text11[13];
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    char Char15;
    char Text16[11];
    char Char17;
    char Char18;
    char Char19;
    char Text20[11];
    char Text21[21];
    char Char22;
    char Text23[21];
    char Text24[9];
    char Text25[9];
    std::int32_t Int26;
    char Text27[9];
    char Text28[9];
    char Text29[11];
    char Text30[13];
    char Text31[17];
    std::int32_t Int32;
    char Text33[121];
    char Text34[16];
    char Text35[16];
    char Text36[16];
    char Text37[21];
    char Text38[256];
    std::int32_t Int39;
    char Text40[33];
    char Text41[9];
    std::int32_t Int42;
    char Char43;
    char Text44[33];
    char Text45[41];
    char Text46[16];
    std::int32_t Int47;
    char Text48[11];
};

/// Selects the actions taken on combination orders.
struct CTovrOptionQryCombOrderActionField {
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

/// One action taken on a combination order.
struct CTovrOptionCombOrderActionField {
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
    char Char35;
    char Text36[33];
    char Text37[41];
    char Text38[16];
    std::int32_t Int39;
    char Text40[11];
};

/// Selects combination exercises.
struct CTovrOptionQryCombExerciseField {
    char Text1[13];
    char Text2[31];
    char Text3[31];
    char Char4;
    char Char5;
    char Text6[11];
    char Text7[21];
    char Text8[9];
    char Text9[9];
    char Text10[17];
    char Text11[33];
    char Text12[9];
    std::int32_t Int13;
};

/// One combination exercise, whether queried or pushed.
struct CTovrOptionCombExerciseField {
    char Text1[9];
    char Char2;
    char Text3[31];
    char Text4[31];
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    char Text8[21];
    char Text9[11];
    char Text10[13];
    char Text11[13];
    char Text12[17];
    std::int32_t Int13;
    std::int32_t Int14;
    char Char15;
    char Text16[11];
    char Char17;
    char Text18[11];
    char Text19[21];
    char Char20;
    char Char21;
    char Char22;
    char Text23[121];
    std::int32_t Int24;
    char Text25[11];
    char Text26[16];
    char Text27[9];
    char Text28[9];
    std::int32_t Int29;
    char Text30[9];
    char Text31[9];
    char Text32[16];
    char Text33[16];
    char Text34[21];
    std::int32_t Int35;
    char Text36[256];
    std::int32_t Int37;
    char Text38[33];
    char Text39[9];
    std::int32_t Int40;
    char Char41;
    char Text42[33];
    char Text43[41];
    char Text44[16];
    std::int32_t Int45;
    char Text46[11];
};

/// Selects the actions taken on combination exercises.
struct CTovrOptionQryCombExerciseActionField {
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

/// One action taken on a combination exercise.
struct CTovrOptionCombExerciseActionField {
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
    char Text19[31];
    char Char20;
    char Char21;
    std::int32_t Int22;
    char Text23[121];
    std::int32_t Int24;
    char Text25[16];
    char Text26[9];
    char Text27[9];
    std::int32_t Int28;
    char Text29[16];
    char Text30[21];
    std::int32_t Int31;
    char Text32[256];
    char Text33[33];
    char Text34[9];
    std::int32_t Int35;
    std::int32_t Int36;
    char Char37;
    char Text38[33];
    char Text39[41];
    char Text40[16];
    std::int32_t Int41;
    char Text42[11];
};

}  // namespace OMBRELAPI
