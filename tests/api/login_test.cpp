#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "support/client.h"
#include "support/system_calls.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

const Bytes kReport = " apiinfo=[apiv=2.6.6_20240711.10:43:00;nplv=232;os=linux]";

class Login : public testing::Test {
protected:
    /// The key of the examples in FIPS 81, and more characters that must not count.
    Login() { std::strcpy(EncryptKey, "\x01\x23\x45\x67\x89\xAB\xCD\xEF and the rest"); }
    ~Login() override { EncryptKey[0] = '\0'; }

    /// The password as the server gets it from each of the three requests that carry one, or "refused".
    std::vector<Bytes> SentPasswords(const Bytes& password) {
        return {SentPassword(&COmbrelApi::ReqUserLogin, password, 22),
                SentPassword(&COmbrelExtendedApi::ReqCheckLoginRight, password, 21),
                SentPassword(&COmbrelApi::ReqInquiryBankAccountFund, password, 34)};
    }

    [[nodiscard]] bool IsLoggedIn() const { return Client.Api->SubscribeRtnOrder(0) == 0; }

    CClient Client;

private:
    template <class Api, class Record>
    Bytes SentPassword(int (Api::*request)(Record*, int), const Bytes& password, std::size_t offset) {
        Record record{};
        password.copy(record.Password, sizeof record.Password);
        const int result = (Client.Api->*request)(&record, 1);
        EXPECT_EQ(Bytes(record.Password, 41), Text(password, 41));
        return result == 0 ? Client.Peer.ReadRequest().Body.substr(offset, 41) : "refused";
    }
};

TEST_F(Login, SendsTheRecordWithWhatTheLibraryAdds) {
    Client.Connect();
    const Layout layout = LayoutOf<CTovrReqUserLoginField>();
    CTovrReqUserLoginField login{};
    Pattern(sizeof login).copy(reinterpret_cast<char*>(&login), sizeof login);
    std::strcpy(login.Password, "Now is t");
    std::strcpy(login.TerminalInfo, "mine");
    ASSERT_EQ(Client.Api->ReqUserLogin(&login, 7), 0);

    Bytes body = layout.WithTextsCut(layout.Packed(&login));
    body.replace(22, 41, Text("3fa40e8a984d4815", 41));
    body.replace(96, 21, Text("00-00-00-00-00-00", 21));
    body.replace(158, 16, Text("127.0.0.1", 16));
    body.replace(175, 256, Text("mine" + kReport, 256));
    EXPECT_EQ(body.size(), 849);
    EXPECT_EQ(Client.Peer.ReadPayload(), (Message{.Id = 0xA001, .RequestId = 7, .Body = body}.Envelope()));
}

TEST_F(Login, CutsTheReportRatherThanTheApplicationsText) {
    Client.Connect();
    for (const std::size_t length : {0, 198, 199, 254, 255, 256}) {
        CTovrReqUserLoginField login{};
        std::memset(login.TerminalInfo, 't', length);
        ASSERT_EQ(Client.Api->ReqUserLogin(&login, 1), 0);
        EXPECT_EQ(Client.Peer.ReadRequest().Body.substr(175, 256),
                  Text((Bytes(length, 't') + kReport).substr(0, 255), 256));
    }
}

TEST_F(Login, PasswordsLeaveEncryptedOrNotAtAll) {
    Client.LogIn();
    const auto all = [](const Bytes& text) { return std::vector<Bytes>(3, text); };
    EXPECT_EQ(SentPasswords("Now is the time "), all(Text("3fa40e8a984d48156a271787ab8883f9", 41)));
    EXPECT_EQ(SentPasswords("Now is the time f"), all("refused"));
    EXPECT_EQ(SentPasswords(Bytes(41, 'p')), all("refused"));

    EncryptKey[7] = '\0';
    EXPECT_EQ(SentPasswords("p"), all("refused"));
    EXPECT_EQ(SentPasswords(""), all(Text("", 41)));
}

TEST_F(Login, OnlyAnswersWithoutAnErrorChangeWhoIsLoggedIn) {
    const Error refusal{-1, "no"};
    const struct {
        Message Answer;
        bool Delivered;
        bool LoggedIn;
    } steps[] = {
        {{.Id = 0xA002, .Body = Pattern(500), .Failure = refusal}, true, false},
        {{.Id = 0xA002, .Body = "short"}, false, false},
        {{.Id = 0xA000, .Items = {{0xA002, Pattern(500)}}}, false, false},
        {{.Id = 0xA002, .Body = Pattern(500), .Failure = {{0, "welcome"}}}, true, true},
        {{.Id = 0xA002, .Failure = refusal}, true, true},
        {{.Id = 0xA004, .Failure = refusal}, true, true},
        {{.Id = 0xA004, .Body = "short"}, false, true},
        {{.Id = 0xA004}, true, false},
        {{.Id = 0xA002}, true, true},
    };
    CMailbox<bool> seenInside;
    Client.InCallback = [&](const Call& call) {
        if (call.Name.starts_with("OnRspUserLog")) {
            seenInside.Put(IsLoggedIn());
        }
    };
    Client.Connect();
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        ASSERT_EQ(Client.Feed(step.Answer).size(), step.Delivered ? 1 : 0);
        EXPECT_EQ(IsLoggedIn(), step.LoggedIn);
        if (step.Delivered) {
            EXPECT_EQ(seenInside.Next(), step.LoggedIn);
        }
    }
}

TEST_F(Login, DoesNotOutlastItsLink) {
    CStandInServer second;
    RegisterFront(Client.Api, second);
    Client.LogIn();
    Client.Peer.Reset();
    const Call loss = Client.Calls.Next();
    EXPECT_EQ(std::pair(loss.Name, loss.RequestId), std::pair(Bytes("OnFrontDisconnected"), ECONNRESET));
    EXPECT_EQ(Client.Calls.Next().Name, "OnFrontConnected");
    EXPECT_FALSE(IsLoggedIn());
}

/// Threads log in without pause while the server ends each link as soon as a login has come, and another thread opens
/// and closes files, so that the number of a closed link is soon taken again. The interfaces are asked only through a
/// socket that the asking thread has opened, and every login carries either the link's addresses or the application's.
TEST_F(Login, AsksTheInterfacesOnlyThroughASocketOfItsOwn) {
    CStandInServer second;
    RegisterFront(Client.Api, second);
    const auto addresses = [](const Bytes& body) { return std::pair(body.substr(158, 16), body.substr(96, 21)); };
    const auto link = std::pair(Text("127.0.0.1", 16), Text("00-00-00-00-00-00", 21));
    const auto application = std::pair(Text("i", 16), Text("m", 21));
    g_foreignSocketQueries = 0;
    testing::internal::CaptureStderr();
    Client.Connect();
    {
        std::vector<std::jthread> logins(4);
        for (std::jthread& thread : logins) {
            thread = std::jthread([this](const std::stop_token& stop) {
                CTovrReqUserLoginField login{};
                login.IPAddress[0] = 'i';
                login.MacAddress[0] = 'm';
                while (!stop.stop_requested()) {
                    Client.Api->ReqUserLogin(&login, 1);
                }
            });
        }
        const std::jthread files([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                const CDescriptor file(open("/dev/null", O_RDONLY | O_CLOEXEC));
            }
        });
        CPeer peer = std::move(Client.Peer);
        for (int links = 1; links <= 200; ++links) {
            const auto sent = addresses(peer.ReadRequest().Body);
            EXPECT_TRUE(sent == link || sent == application) << sent.first.c_str() << ' ' << sent.second.c_str();
            peer.Reset();
            peer = (links % 2 == 1 ? second : Client.Server).Accept();
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g_foreignSocketQueries, 0);
}

}  // namespace
}  // namespace standin
