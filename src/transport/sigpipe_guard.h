#pragma once

#include <csignal>
#include <ctime>

namespace OMBRELAPI {

/// Keeps SIGPIPE from the calling thread while it lives, since libevent writes without MSG_NOSIGNAL. The process's
/// dispositions stay as they are, and the thread gets its mask back.
class CSigpipeGuard {
public:
    CSigpipeGuard() {
        sigemptyset(&m_Sigpipe);
        sigaddset(&m_Sigpipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_Sigpipe, &m_FormerMask);

        sigset_t pending;
        sigpending(&pending);
        m_bHostHadOnePending = sigismember(&pending, SIGPIPE) == 1;
    }

    ~CSigpipeGuard() {
        if (!m_bHostHadOnePending) {
            const timespec noWait{};
            sigtimedwait(&m_Sigpipe, nullptr, &noWait);
        }
        pthread_sigmask(SIG_SETMASK, &m_FormerMask, nullptr);
    }

    CSigpipeGuard(const CSigpipeGuard&) = delete;
    CSigpipeGuard& operator=(const CSigpipeGuard&) = delete;

private:
    sigset_t m_Sigpipe{};
    sigset_t m_FormerMask{};
    bool m_bHostHadOnePending = false;
};

}  // namespace OMBRELAPI
