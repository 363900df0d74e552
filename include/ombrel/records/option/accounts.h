#pragma once

namespace OMBRELAPI {

/// Asks for the investor behind the option account.
struct CTovrOptionQryInvestorField {
    char Text1[13];
};

/// The standing data of an option investor.
struct CTovrOptionInvestorField {
    char Text1[9];
    char Text2[13];
    char Text3[11];
    char Char4;
    char Text5[81];
    char Char6;
    char Text7[51];
    char Text8[31];
    char Text9[11];
    char Char10;
    char Text11[513];
    char Text12[41];
    double Real13;
    char Text14[13];
    char Text15[13];
    char Text16[13];
    char Char17;
    char Char18;
    char Text19[11];
};

/// Selects an option investor's shareholder accounts.
struct CTovrOptionQryShareholderAccountField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    char Char5;
};

/// One shareholder account of an option investor.
struct CTovrOptionShareholderAccountField {
    char Text1[9];
    char Text2[13];
    char Char3;
    char Text4[11];
    char Char5;
    char Char6;
    char Text7[11];
    char Text8[11];
    char Text9[11];
    char Text10[11];
};

/// Selects an option investor's trading accounts.
struct CTovrOptionQryTradingAccountField {
    char Text1[13];
    char Char2;
    char Text3[21];
    char Char4;
    char Text5[11];
};

/// The state of an option trading account, whether queried or pushed.
struct CTovrOptionTradingAccountField {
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
    double Real18;
    char Text19[13];
    char Text20[31];
    char Char21;
    double Real22;
    double Real23;
    char Char24;
    double Real25;
    char Text26[11];
};

/// Asks for the JZ funds of the option account.
struct CTovrOptionReqInquiryJZFundField {
    char Text1[21];
    char Char2;
    char Text3[11];
    char Text4[13];
};

/// The JZ funds of the option account.
struct CTovrOptionRspInquiryJZFundField {
    char Text1[21];
    char Char2;
    double Real3;
    double Real4;
    char Text5[11];
};

/// Selects the trading notices of the option account.
struct CTovrOptionQryTradingNoticeField {
    char Text1[13];
    char Text2[9];
    char Text3[9];
    char Text4[9];
    char Text5[9];
};

/// One trading notice of the option account.
struct CTovrOptionTradingNoticeField {
    char Text1[9];
    char Text2[31];
    char Text3[9];
    char Text4[9];
    char Text5[13];
    char Text6[17];
    char Text7[513];
    char Text8[16];
    char Text9[11];
};

}  // namespace OMBRELAPI
