// Logs in, lists the orders, and prints pushed trades until it has seen enough of them. A lost link is survived.
//
//   OMBREL_KEY=... OMBREL_PASSWORD=... watch_trades HOST PORT [TRADES]

#include <ombrel/ombrelapi.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <utility>

using namespace OMBRELAPI;

namespace {

/// Long enough for the library's next attempt, which comes within five seconds.
const std::chrono::seconds kPatience(12);

class CTradeWatcher final : public COmbrelSpi {
public:
    CTradeWatcher(COmbrelApi* api, std::string password, int trades)
        : m_pApi(api), m_Password(std::move(password)), m_nTradesLeft(trades) {}

    /// Blocks the calling thread until the work is done or has failed.
    bool WaitForTheEnd() {
        std::unique_lock<std::mutex> lock(m_Lock);
        while (m_Changed.wait_for(lock, kPatience, [this] { return m_State != State::Waiting; })) {
            m_Changed.wait(lock, [this] { return m_State != State::LoggedIn; });
            if (m_State != State::Waiting) {
                return m_State == State::Done;
            }
        }
        std::fprintf(stderr, "no server answers\n");
        return false;
    }

private:
    enum class State { Waiting, LoggedIn, Done, Failed };

    // The callbacks run on the network thread. Each new link starts from here, with no login and no subscription.
    void OnFrontConnected() override {
        std::printf("connected\n");
        CTovrReqUserLoginField login = {};  // Fill in the other members as your server wants them.
        std::snprintf(login.Password, sizeof login.Password, "%s", m_Password.c_str());
        if (m_pApi->ReqUserLogin(&login, ++m_nRequestId) != 0) {
            Fail("cannot log in", "the key needs 8 characters, and the password may have 16 at most");
        }
    }

    void OnFrontDisconnected(int reason) override {
        std::printf("link lost (reason %d), waiting for the next\n", reason);
        Become(State::Waiting);
    }

    void OnRspUserLogin(CTovrRspUserLoginField*, NT_RspInfoField* info, int, bool) override {
        if (info->ErrorID != 0) {
            Fail("login refused", info->ErrorMsg);
            return;
        }
        std::printf("logged in\n");
        Become(State::LoggedIn);

        // Should the link fail meanwhile, all of this happens again on the next one.
        CTovrQryOrderField query = {};
        m_pApi->ReqQryOrder(&query, ++m_nRequestId);
        m_pApi->SubscribeRtnTrade(++m_nRequestId);
    }

    void OnRspQryOrder(CTovrOrderField* order, NT_RspInfoField* info, int, bool isLast) override {
        if (info->ErrorID != 0) {
            Fail("query refused", info->ErrorMsg);
        } else if (order != nullptr) {
            std::printf("order %s %s %.2f%s\n", order->Text1, order->Text2, order->Real7, isLast ? " (last)" : "");
        }
    }

    void OnRspSubRtnTrade(NT_RspInfoField* info, int, bool) override {
        if (info->ErrorID != 0) {
            Fail("subscription refused", info->ErrorMsg);
        } else {
            std::printf("subscribed\n");
        }
    }

    void OnRtnTrade(CTovrTradeField* trade) override {
        std::printf("trade %s %s %.2f\n", trade->Text1, trade->Text2, trade->Real10);
        if (--m_nTradesLeft <= 0) {
            Become(State::Done);
        }
    }

    void Fail(const char* what, const char* why) {
        std::fprintf(stderr, "%s: %s\n", what, why);
        Become(State::Failed);
    }

    void Become(State state) {
        const std::lock_guard<std::mutex> lock(m_Lock);
        if (m_State != State::Done && m_State != State::Failed) {
            m_State = state;
            m_Changed.notify_all();
        }
    }

    COmbrelApi* m_pApi;
    std::string m_Password;
    int m_nTradesLeft;
    int m_nRequestId = 0;

    std::mutex m_Lock;
    std::condition_variable m_Changed;
    State m_State = State::Waiting;
};

}  // namespace

int main(int argc, char** argv) {
    const char* key = std::getenv("OMBREL_KEY");
    const char* password = std::getenv("OMBREL_PASSWORD");
    if (argc < 3 || key == nullptr || password == nullptr) {
        std::fprintf(stderr, "usage: OMBREL_KEY=... OMBREL_PASSWORD=... %s HOST PORT [TRADES]\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::snprintf(EncryptKey, sizeof EncryptKey, "%s", key);

    COmbrelApi* api = COmbrelApi::CreateInfoQryApi();
    CTradeWatcher watcher(api, password, argc > 3 ? std::atoi(argv[3]) : 6);
    api->RegisterFront(argv[1], std::atoi(argv[2]));
    api->RegisterSpi(&watcher);

    // Run(true) on a thread of our own: once it has returned no callback can come, and only then may the watcher go.
    std::future<int> loop = std::async(std::launch::async, [api] { return api->Run(true); });
    const bool succeeded = watcher.WaitForTheEnd();

    // A Release that comes before Run has begun does nothing, so repeat it until the loop has ended.
    do {
        api->Release();
    } while (loop.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready);
    std::printf("released\n");
    return loop.get() == 0 && succeeded ? 0 : 1;
}
