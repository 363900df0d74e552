#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the investor behind the stock account.
struct CTovrQryInvestorField {
    char Text1[13];
};

/// The standing data of an investor.
struct CTovrInvestorField {
    char Text1[13];
    char Text2[81];
    char Char3;
    char Text4[51];
    char Text5[41];
    char Text6[151];
    char Text7[9];
    char Text8[41];
    char Text9[41];
    char Char10;
    char Text11[11];
    std::int32_t Int12;
    std::int32_t Int13;
    char Char14;
    std::int32_t Int15;
};

/// Selects an investor's shareholder accounts.
struct CTovrQryShareholderAccountField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    char Char5;
};

/// One shareholder account of an investor.
struct CTovrShareholderAccountField {
    char Text1[13];
    char Char2;
    char Text3[11];
    char Char4;
    char Char5;
    std::int32_t Int6;
};

/// Selects the special privileges of a shareholder.
struct CTovrQryShareholderSpecPrivilegeField {
    char Char1;
    char Text2[11];
};

/// One special privilege of a shareholder.
struct CTovrShareholderSpecPrivilegeField {
    char Char1;
    char Text2[11];
    char Char3;
    char Char4;
    char Char5;
    std::int32_t Int6;
    char Text7[13];
    std::int32_t Int8;
};

/// Selects an investor's trading accounts.
struct CTovrQryTradingAccountField {
    char Text1[13];
    char Char2;
    char Text3[21];
    char Char4;
    char Text5[11];
};

/// The state of a trading account, whether queried or pushed.
struct CTovrTradingAccountField {
    char Text1[21];
    double Real2;
    double Real3;
    char Char4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    char Char12;
    char Text13[13];
    char Text14[11];
    char Char15;
    char Text16[31];
    double Real17;
    double Real18;
    double Real19;
    std::int32_t Int20;
    double Real21;
    char Text22[9];
};

/// Looks up the account id that belongs to an investor id.
struct CTovrReqQryAccountIDByInvestorIDField {
    char Text1[13];
};

/// An account id found for an investor id.
struct CTovrAccountIDByInvestorIDField {
    char Text1[13];
    char Text2[21];
};

}  // namespace OMBRELAPI
