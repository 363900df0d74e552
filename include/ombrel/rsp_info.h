#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// The server's verdict on a request. It is all zero when the server gave none.
struct NT_RspInfoField {
    std::int32_t ErrorID;  ///< 0 means success.
    char ErrorMsg[81];
};

}  // namespace OMBRELAPI
