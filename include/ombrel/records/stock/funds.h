#pragma once

namespace OMBRELAPI {

/// Asks for the JZ funds of the stock account.
struct CTovrReqInquiryJZFundField {
    char Text1[21];
    char Char2;
    char Text3[11];
};

/// The JZ funds of the stock account.
struct CTovrRspInquiryJZFundField {
    char Text1[21];
    char Char2;
    double Real3;
    double Real4;
    char Text5[11];
};

/// Asks for the funds in a bank account.
struct CTovrReqInquiryBankAccountFundField {
    char Text1[11];
    char Text2[21];
    char Char3;
    char Char4;
    char Password[41];  ///< In plain text, 16 characters at most; the library encrypts it before sending.
};

/// The funds in a bank account.
struct CTovrRspInquiryBankAccountFundField {
    char Text1[11];
    char Text2[21];
    char Char3;
    char Char4;
    char Text5[31];
    double Real6;
};

}  // namespace OMBRELAPI
