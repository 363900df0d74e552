/*
 * Flat records for credit orders and their cancellations, with one selection type for each. A
 * selection serves both the plain and the paged query, so its type doesn't show which of the two
 * it was filled for. The order record likewise serves answers and pushes, so code that stores both
 * must note the source itself. Nothing is initialised here, and the texts are held in place, so
 * assignment makes an independent copy.
 */
#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects credit orders, for the plain and the paged query alike.
struct CTovrCreditQryOrderField {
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
    // The texts and chars before this add up to 146 bytes, so with 4-byte alignment two bytes of
    // padding follow them and this starts at offset 148.
    std::int32_t Int11;
    char Char12;
    std::int32_t Int13;
    std::int32_t Int14;
};

/// One order of the credit account, whether queried or pushed.
struct CTovrCreditOrderField {
    char Char1;
    char Text2[13];
    char Text3[17];
    char Text4[11];
    char Text5[31];
    char Char6;
    char Char7;
    char Char8;
    char Char9;
    double Real10;
    std::int32_t Int11;
    char Char12;
    // Up to the member before this one, the types and widths are those of
    // CTovrCreditCondOrderField. Here they part: this is a text of eight characters and a
    // terminator, where the other record has a single char. Don't cast one record to the other.
    char Text13[9];
    char Char14;
    char Char15;
    char Text16[33];
    std::int32_t Int17;
    std::int32_t Int18;
    std::int32_t Int19;
    std::int32_t Int20;
    std::int32_t Int21;
    char Text22[13];
    char Text23[21];
    char Char24;
    char Char25;
    char Text26[81];
    std::int32_t Int27;
    std::int32_t Int28;
    char Text29[9];
    char Text30[16];
    char Text31[9];
    char Text32[9];
    std::int32_t Int33;
    char Text34[9];
    char Text35[16];
    char Text36[9];
    char Text37[11];
    char Text38[21];
    char Char39;
    double Real40;
    char Char41;
    char Text42[11];
    char Text43[16];
    char Text44[21];
    double Real45;
    std::int32_t Int46;
    char Char47;
    char Text48[11];
    char Text49[11];
    std::int32_t Int50;
    std::int32_t Int51;
    std::int32_t Int52;
    std::int32_t Int53;
    std::int32_t Int54;
    char Char55;
    char Char56;
    char Text57[17];
    char Char58;
    char Text59[21];
    char Char60;
    std::int32_t Int61;
    char Text62[11];
    std::int32_t Int63;
};

/// Selects cancellations of credit orders, for the plain and the paged query alike.
struct CTovrCreditQryOrderActionField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    char Text5[17];
    char Text6[11];
    char Text7[13];
    char Text8[13];
    char Text9[33];
    std::int32_t Int10;
    char Char11;
    std::int32_t Int12;
    std::int32_t Int13;
};

/// One cancellation of a credit order.
struct CTovrCreditCancelOrderField {
    char Char1;
    // With 4-byte alignment, three bytes of padding separate this from the single char above, so
    // the record should not be hashed or compared as raw bytes.
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    char Text5[21];
    char Char6;
    char Text7[13];
    char Char8;
    char Text9[33];
    std::int32_t Int10;
    char Text11[11];
    char Text12[13];
    char Text13[17];
    char Text14[11];
    char Text15[13];
    char Text16[16];
    char Text17[9];
    char Text18[9];
    char Text19[9];
    char Char20;
    // Being the widest text of the record, it does not fit into the others; check the length
    // before copying it elsewhere.
    char Text21[81];
    std::int32_t Int22;
    std::int32_t Int23;
    std::int32_t Int24;
    std::int32_t Int25;
    char Text26[21];
    char Char27;
    char Text28[11];
    std::int32_t Int29;
    char Text30[16];
    char Text31[21];
    std::int32_t Int32;
    std::int32_t Int33;
    char Char34;
    char Text35[11];
    std::int32_t Int36;
};

}  // namespace OMBRELAPI
