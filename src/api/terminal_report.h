#pragma once

#include <netinet/in.h>

#include "records/login/login.h"

namespace OMBRELAPI {

/// Appends the library's report to the login's `TerminalInfo`. If an interface has the link's `local` address, that
/// address and the interface's hardware address replace those of the application; `INADDR_ANY` stands for no link.
void AddTerminalReport(CPelxaReqUserLoginField& login, in_addr local);

}  // namespace OMBRELAPI
