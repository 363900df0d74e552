#pragma once

namespace OMBRELAPI {

/// What `GetApiVersion` returns and the login reports.
inline constexpr char g_version[] = "2.6.6_20240711.10:43:00";

}  // namespace OMBRELAPI
