/*
 * Turns each attention, badge and placement call into a line of text in `calls`, in call order,
 * and answers from public fields that a test can set beforehand.
 */
#pragma once
// A recording stand-in for the window-attention channel: keeps every call and answers
// with what the test set.

#include "app/core/window_attention.h"

#include <QString>
#include <QStringList>

namespace corvanta::app::test {

class RecordingAttention : public DesktopAttention {
public:
    std::optional<std::int64_t> requestCriticalAttention() override
    {
        calls.append(QStringLiteral("requestCriticalAttention"));
        if (!grantRequests) {
            return std::nullopt;
        }
        // The first granted request gets id 1, the next 2. A refused one returns earlier and uses
        // up no id.
        return ++lastId;
    }
    void cancelAttention(std::int64_t id) override { calls.append(QStringLiteral("cancelAttention %1").arg(id)); }
    void setPendingBadge(int count) override { calls.append(QStringLiteral("setPendingBadge %1").arg(count)); }
    std::optional<WindowPlacement> readWindowPlacement() override
    {
        calls.append(QStringLiteral("readWindowPlacement"));
        return placement;
    }

    QStringList calls;
    bool grantRequests = true;
    std::int64_t lastId = 0;
    // Empty until a test sets it, so by default the read answers that there is no placement.
    std::optional<WindowPlacement> placement;
};

}  // namespace corvanta::app::test
