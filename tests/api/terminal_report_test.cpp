#include "api/terminal_report.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "transport/descriptor.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

TEST(TerminalReport, KeepsTheApplicationsAddressesWhenNoInterfaceMatches) {
    const CDescriptor unlisted(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK + 1)}, {}};
    ASSERT_EQ(bind(unlisted.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const int descriptor : {unlisted.Get(), -1}) {
        CPelxaReqUserLoginField login{};
        login.MacAddress[0] = 'm';
        login.IPAddress[0] = 'i';
        testing::internal::CaptureStderr();
        AddTerminalReport(login, descriptor);
        const bool namedLoopback = testing::internal::GetCapturedStderr().find("lo: ") != std::string::npos;
        EXPECT_EQ(namedLoopback, descriptor >= 0);
        EXPECT_STREQ(login.MacAddress, "m");
        EXPECT_STREQ(login.IPAddress, "i");
        EXPECT_STREQ(login.TerminalInfo, " apiinfo=[apiv=2.6.6_20240711.10:43:00;nplv=232;os=linux]");
    }
}

}  // namespace
}  // namespace standin
