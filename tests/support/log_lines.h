// The library's log lines, kept for a test to read: a sink any thread may write to.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "common/log/log.h"

namespace corvanta::test {

class LogLines final : public common::log::Sink {
public:
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        m_text += line;
    }
    /// Every line written so far, in order.
    [[nodiscard]] std::string all()
    {
        const std::lock_guard lock{m_mutex};
        return m_text;
    }

private:
    std::mutex m_mutex;
    std::string m_text;
};

}  // namespace corvanta::test
