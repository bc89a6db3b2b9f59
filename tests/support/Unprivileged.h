#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace il::test {

// Runs `action` where file permissions bind, and gives the text it returned: in this process
// when it has no privileges, otherwise in a child process that first becomes the user
// "nobody" (the superuser may read and write anything, so a test of an unreadable file or a
// read-only folder would prove nothing as root). Nothing when the privileges cannot be given
// up. The action must not use the test's assertions, which a child cannot report: it returns
// what it found, and the test looks at that. The folders it works in must let any user in.
inline std::optional<std::string> unprivileged(const std::function<std::string()>& action) {
    constexpr int Nobody = 65534;
    constexpr int CannotDrop = 3;
    auto run = [&]() -> std::string {
        try {
            return action();
        } catch (const std::exception& e) {
            return std::string("exception: ") + e.what();
        }
    };
    if (::geteuid() != 0) {
        return run();
    }
    int ends[2];
    if (::pipe(ends) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(ends[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
            ::_exit(CannotDrop);
        }
        const std::string text = run();
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(ends[1], text.data() + done, text.size() - done);
            if (n <= 0) {
                ::_exit(1);
            }
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotDrop) {
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the unprivileged child ended with status " + std::to_string(status);
    }
    return text;
}

} // namespace il::test
