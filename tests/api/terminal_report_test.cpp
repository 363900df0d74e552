#include "api/terminal_report.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstring>

#include "support/process.h"
#include "support/system_calls.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

class TerminalReport : public testing::Test {
protected:
    ~TerminalReport() override { g_afterInterfaceQuery = nullptr; }

    /// Makes `Login` anew for a link with the `local` address, and gives what was printed on the way.
    std::string Report(in_addr_t local) {
        Login = {};
        Login.MacAddress[0] = 'm';
        Login.IPAddress[0] = 'i';
        const long descriptors = OpenDescriptors();
        testing::internal::CaptureStderr();
        AddTerminalReport(Login, [local] { return in_addr{htonl(local)}; });
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(OpenDescriptors(), descriptors);
        return printed;
    }

    CPelxaReqUserLoginField Login{};
};

TEST_F(TerminalReport, QuietlyKeepsTheApplicationsAddressesWhenNoInterfaceMatches) {
    for (const in_addr_t local : {INADDR_LOOPBACK + 1, INADDR_ANY}) {
        EXPECT_EQ(Report(local), "");
        EXPECT_STREQ(Login.MacAddress, "m");
        EXPECT_STREQ(Login.IPAddress, "i");
        EXPECT_STREQ(Login.TerminalInfo, " apiinfo=[apiv=2.6.6_20240711.10:43:00;nplv=232;os=linux]");
    }
}

TEST_F(TerminalReport, WritesTheMacAddressInOrderAndInCapitals) {
    g_afterInterfaceQuery = [](unsigned long request, ifreq& interface) {
        if (request == SIOCGIFHWADDR) {
            std::memcpy(interface.ifr_hwaddr.sa_data, "\x02\x1B\xC3\x4D\xE5\xF6", 6);
        }
        return 0;
    };
    EXPECT_EQ(Report(INADDR_LOOPBACK), "");
    EXPECT_STREQ(Login.MacAddress, "02-1B-C3-4D-E5-F6");
}

TEST_F(TerminalReport, NamesAnInterfaceWhoseAddressCannotBeRead) {
    g_afterInterfaceQuery = [](unsigned long /*request*/, ifreq& interface) {
        return std::strcmp(interface.ifr_name, "lo") == 0 ? ENODEV : 0;
    };
    EXPECT_EQ(Report(INADDR_LOOPBACK), "lo: No such device\n");
    EXPECT_STREQ(Login.IPAddress, "i");
}

}  // namespace
}  // namespace standin
