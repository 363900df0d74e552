#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects exercises of options.
struct CTovrOptionQryExerciseField {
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

/// One exercise of an option, whether queried or pushed.
struct CTovrOptionExerciseField {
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
    std::int32_t Int33;
    std::int32_t Int34;
    char Text35[16];
    char Text36[21];
    std::int32_t Int37;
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

/// Selects the actions taken on exercises.
struct CTovrOptionQryExerciseActionField {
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

/// One action taken on an exercise.
struct CTovrOptionExerciseActionField {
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
    char Text31[33];
    char Text32[9];
    std::int32_t Int33;
    char Char34;
    char Text35[33];
    char Text36[41];
    char Text37[16];
    std::int32_t Int38;
    char Text39[256];
    std::int32_t Int40;
    char Text41[11];
};

/// Selects appointments to exercise options.
struct CTovrOptionQryExerciseAppointmentField {
    char Text1[13];
    char Text2[17];
    char Char3;
    char Text4[9];
    char Text5[11];
    char Text6[11];
    char Text7[21];
    char Text8[31];
};

/// One appointment to exercise an option.
struct CTovrOptionExerciseAppointmentField {
    char Text1[9];
    char Text2[13];
    char Text3[17];
    char Char4;
    char Text5[9];
    char Text6[11];
    char Text7[11];
    char Text8[21];
    char Char9;
    char Text10[31];
    char Char11;
    std::int32_t Int12;
    char Text13[31];
    std::int32_t Int14;
    double Real15;
    char Char16;
    char Char17;
    char Text18[11];
};

}  // namespace OMBRELAPI
