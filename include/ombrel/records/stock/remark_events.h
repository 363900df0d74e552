#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Stores a new remark event on the server.
struct CTovrInputRemarkEventField {
    char Text1[31];
    char Text2[13];
    char Char3;
    char Text4[31];
    char Text5[513];
};

/// Answers the input of a remark event.
struct CTovrRspInputRemarkEventField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    char Text6[513];
    char Text7[13];
};

/// Changes a stored remark event.
struct CTovrUpdateRemarkEventField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    char Text6[513];
    char Text7[13];
};

/// Answers the update of a remark event.
struct CTovrRspUpdateRemarkEventField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    char Text6[513];
    char Text7[13];
};

/// Removes a stored remark event.
struct CTovrDeleteRemarkEventField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Text4[13];
};

/// Answers the deletion of a remark event.
struct CTovrRspDeleteRemarkEventField {
    char Text1[31];
};

/// Selects stored remark events.
struct CTovrQryRemarkEventField {
    char Text1[31];
    char Text2[13];
    char Text3[9];
    char Text4[9];
    char Text5[9];
    char Text6[9];
    char Text7[31];
    char Char8;
    std::int32_t Int9;
    std::int32_t Int10;
};

/// One stored remark event.
struct CTovrRemarkEventField {
    char Text1[31];
    char Text2[9];
    char Text3[9];
    char Char4;
    char Text5[31];
    char Text6[513];
    char Text7[13];
    std::int32_t Int8;
};

}  // namespace OMBRELAPI
