// Plays the server for the examples: prints its port, drops the first link after a few pushes, and ends when the client
// leaves the second. With --refuse it turns every login down.

#include <cstdio>
#include <string_view>

#include "ombrel/records.h"
#include "support/sample_records.h"
#include "support/stand_in_server.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

/// Returns whether the client left by itself.
bool Serve(CPeer peer, bool refuseLogin, bool dropLink) {
    while (const auto payload = peer.ReadPayload()) {
        const Message request = ParseRequest(*payload);
        Message answer{.Id = static_cast<std::uint16_t>(request.Id + 1), .RequestId = request.RequestId};
        if (request.Id == 0xA001 && refuseLogin) {
            answer.Failure = {3, "wrong password"};
        } else if (request.Id == 0xA011) {
            peer.Send(
                {.Id = answer.Id, .RequestId = answer.RequestId, .Flags = 0, .Body = SampleBody<CTovrOrderField>(0)});
            answer.Body = SampleBody<CTovrOrderField>(1);
        }
        peer.Send(answer);

        if (request.Id == 0xAB98) {
            Message trades{.Id = 0xA000};
            for (int serial = dropLink ? 0 : 3; trades.Items.size() < 3; ++serial) {
                trades.Items.push_back({0xAB82, SampleBody<CTovrTradeField>(serial)});
            }
            peer.Send(trades.Compressed());
            if (dropLink) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace
}  // namespace standin

int main(int argc, char** argv) {
    const bool refuseLogin = argc > 1 && std::string_view(argv[1]) == "--refuse";
    try {
        standin::CStandInServer server;
        std::printf("%d\n", server.Port());
        std::fflush(stdout);
        if (!standin::Serve(server.Accept(), refuseLogin, true)) {
            standin::Serve(server.Accept(), refuseLogin, false);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo server: %s\n", error.what());
        return 1;
    }
}
