#pragma once

#include "records/login/login.h"

namespace OMBRELAPI {

/// Appends the library's report to the login's `TerminalInfo`. If the interface that carries `socket` is found, its
/// addresses replace those of the application.
void AddTerminalReport(CPelxaReqUserLoginField& login, int socket);

}  // namespace OMBRELAPI
