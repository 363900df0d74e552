#pragma once

#include <netinet/in.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace OMBRELAPI {

/// The registered server addresses, handed out round robin. Any thread may use it.
class CFrontList {
public:
    /// Takes a front only if it is new, names a host and has a port of 1 to 65535.
    void Add(const char* host, int port);

    /// The front to try next. Right after a loss (`reconnect`) a lone front is held back for the retry timer.
    std::optional<sockaddr_in> Next(bool reconnect);

    void Clear();

private:
    struct Front {
        std::string Host;
        int Port;

        bool operator==(const Front&) const = default;
    };

    std::mutex m_Lock;
    std::vector<Front> m_Fronts;
    int m_nFrontIndex = -1;  ///< The front tried last.
};

}  // namespace OMBRELAPI
