#pragma once

#include <netinet/in.h>

#include <functional>

#include "records/login/login.h"

namespace OMBRELAPI {

/// Appends the library's report to the login's `TerminalInfo`. If an interface has the link's address, as
/// `localAddress` gives it, that address and the interface's hardware address replace those of the application;
/// `INADDR_ANY` stands for no link. It is asked for once the interfaces are listed, just before they are searched, so
/// that it describes the link that is most likely to carry the login.
void AddTerminalReport(CPelxaReqUserLoginField& login, const std::function<in_addr()>& localAddress);

}  // namespace OMBRELAPI
