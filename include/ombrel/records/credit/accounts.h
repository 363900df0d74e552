#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the investor behind the credit account.
struct CTovrCreditQryInvestorField {
    char Text1[13];
};

/// The standing data of a credit investor.
struct CTovrCreditInvestorField {
    char Text1[9];
    char Text2[13];
    char Text3[11];
    char Char4;
    char Text5[81];
    char Char6;
    char Text7[51];
    char Text8[9];
    char Text9[9];
    char Char10;
    char Text11[41];
    char Text12[41];
    char Text13[41];
    char Text14[61];
    char Text15[21];
    char Text16[101];
    char Text17[21];
    char Text18[513];
    char Text19[9];
    char Text20[9];
    char Text21[9];
    char Text22[9];
    char Text23[9];
    char Text24[9];
    char Text25[9];
    char Char26;
    char Char27;
    char Text28[9];
    char Char29;
    char Text30[9];
    std::int32_t Int31;
    std::int32_t Int32;
    char Text33[9];
    std::int32_t Int34;
    std::int32_t Int35;
    std::int32_t Int36;
    char Char37;
    std::int32_t Int38;
    char Text39[11];
};

/// Selects a credit investor's shareholder accounts.
struct CTovrCreditQryShareholderAccountField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    char Char5;
};

/// One shareholder account of a credit investor.
struct CTovrCreditShareholderAccountField {
    char Text1[9];
    char Char2;
    char Text3[11];
    char Char4;
    char Char5;
    char Text6[13];
    char Text7[11];
    char Text8[11];
    char Text9[9];
    char Char10;
    char Text11[9];
    std::int32_t Int12;
    std::int32_t Int13;
    char Text14[9];
    std::int32_t Int15;
    char Text16[11];
};

/// Selects the special privileges of a shareholder in the credit account.
struct CTovrCreditQryShareholderSpecPrivilegeField {
    char Char1;
    char Text2[11];
};

/// One special privilege of a shareholder in the credit account.
struct CTovrCreditShareholderSpecPrivilegeField {
    char Text1[9];
    char Char2;
    char Text3[11];
    char Char4;
    char Char5;
    char Char6;
    std::int32_t Int7;
    char Text8[13];
    char Text9[11];
};

/// Selects a credit investor's trading accounts.
struct CTovrCreditQryTradingAccountField {
    char Text1[13];
    char Char2;
    char Text3[21];
    char Char4;
    char Text5[11];
};

/// The state of a credit trading account, whether queried or pushed.
struct CTovrCreditTradingAccountField {
    char Text1[9];
    char Text2[11];
    char Text3[21];
    char Char4;
    char Char5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
    char Text18[13];
    char Char19;
    char Text20[31];
    double Real21;
    double Real22;
    double Real23;
    double Real24;
    double Real25;
    double Real26;
    double Real27;
    double Real28;
    double Real29;
    double Real30;
    double Real31;
    double Real32;
    char Text33[11];
};

/// Asks for the JZ funds of the credit account.
struct CTovrCreditReqInquiryJZFundField {
    char Text1[21];
    char Char2;
    char Text3[11];
};

/// The JZ funds of the credit account.
struct CTovrCreditRspInquiryJZFundField {
    char Text1[21];
    char Char2;
    double Real3;
    double Real4;
    char Text5[11];
};

}  // namespace OMBRELAPI
