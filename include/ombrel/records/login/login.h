#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// The credentials and terminal details with which a user logs in.
struct CTovrReqUserLoginField {
    char Text1[21];
    char Char2;
    char Password[41];  ///< In plain text, 16 characters at most; the library encrypts it before sending.
    char Text4[11];
    char Text5[11];
    char Text6[11];
    char MacAddress[21];  ///< Replaced by the MAC address of the connection's interface, if the library finds the
                          ///< interface; empty when its hardware address cannot be read.
    char Text8[41];
    char IPAddress[16];  ///< Replaced by the connection's local IPv4 address, if the library finds its interface.
    char Char10;
    char TerminalInfo[256];  ///< The library appends a space and its terminal report, up to 255 characters in all.
    char Text12[21];
    char Text13[16];
    char Text14[16];
    char Text15[11];
    char Text16[33];
    char Char17;
    char Text18[129];
    char Text19[129];
    char Text20[16];
    char Text21[41];
    std::int32_t Int22;
    char Char23;
};

/// What the server reports in answer to a login.
struct CTovrRspUserLoginField {
    char Text1[9];
    char Text2[21];
    char Char3;
    char Text4[41];
    std::int32_t Int5;
    std::int32_t Int6;
    char Text7[13];
    std::int32_t Int8;
    std::int32_t Int9;
    char Text10[9];
    char Text11[16];
    char Text12[81];
    char Char13;
    char Text14[11];
    char Text15[16];
    char Text16[21];
    char Text17[33];
    std::int32_t Int18;
    std::int32_t Int19;
    std::int32_t Int20;
    std::int32_t Int21;
    std::int32_t Int22;
    char Text23[41];
    char Text24[16];
    char Text25[129];
    std::int32_t Int26;
    char Char27;
};

/// Asks to end a login; the server's answer carries the same record.
struct CTovrUserLogoutField {
    char Text1[16];
};

/// Asks whether a user has the right to log in.
struct CTovrReqCheckLoginRightField {
    char Text1[21];
    char Password[41];  ///< In plain text, 16 characters at most; the library encrypts it before sending.
    char Text3[21];
    char Text4[16];
    char Char5;
    char Text6[129];
    char Text7[129];
    char Text8[16];
};

}  // namespace OMBRELAPI
