#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the logins that the server has on record.
struct CTovrReqQryOrielLoginRecordField {
    char Text1[13];
    char Char2;
    char Char3;
    char Char4;
    char Text5[9];
    char Text6[9];
    char Text7[9];
    char Text8[9];
    char Char9;
    std::int32_t Int10;
    char Char11;
};

/// One recorded login.
struct CTovrOrielLoginRecordField {
    char Text1[13];
    char Char2;
    char Char3;
    char Char4;
    char Text5[129];
    char Text6[16];
    char Text7[21];
    char Text8[9];
    char Text9[9];
    std::int32_t Int10;
    std::int32_t Int11;
    char Text12[81];
};

/// Selects the fingerprint registrations that the server has on record.
struct CTovrReqQryFingerPrintRegisterRecordField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[129];
    char Text5[9];
    char Text6[9];
    char Text7[9];
    char Text8[9];
    char Char9;
};

/// One recorded fingerprint registration.
struct CTovrFingerPrintRegisterRecordField {
    std::int32_t Int1;
    char Text2[21];
    std::int32_t Int3;
    std::int64_t Long4;
    char Text5[13];
    char Char6;
    char Char7;
    char Text8[129];
    char Text9[16];
    char Text10[21];
    char Text11[9];
    char Text12[9];
    char Text13[129];
};

}  // namespace OMBRELAPI
