#pragma once
// `RoziRig` of `import Corvanta.TestRig`: the loopback ROZi double behind the program's
// ROZi client, for screen tests of the AMP ID registration.

#include "tests/app/rozi_double.h"

#include <QObject>
#include <QVariantList>

namespace corvanta::app {
class CorvantaWallet;
}

namespace corvanta::app::test {

class RoziRig : public QObject {
    Q_OBJECT

public:
    explicit RoziRig(CorvantaWallet& wallet);

    /// Requests other than the heartbeat: {kind, id (text, "" when unset), token, gaid,
    /// accountKey}.
    Q_INVOKABLE [[nodiscard]] QVariantList calls() const;
    Q_INVOKABLE [[nodiscard]] int openConnections() const { return static_cast<int>(m_double.open()); }
    Q_INVOKABLE [[nodiscard]] int connections() const { return m_double.connections(); }
    Q_INVOKABLE [[nodiscard]] bool ready() const { return m_double.ready(); }
    Q_INVOKABLE void answerLogin(const QString& requestId);
    Q_INVOKABLE void notifyLoggedIn(const QString& token);
    Q_INVOKABLE void notifyLoginFailed(const QString& text);
    Q_INVOKABLE void answerResume(const QString& accountKey, const QStringList& gaids);
    Q_INVOKABLE void answerAddGaid();
    Q_INVOKABLE void failAddGaid(const QString& text);

private:
    [[nodiscard]] std::int64_t lastId(api::proto::Req::BodyCase kind) const;
    RoziDouble m_double;
};

}  // namespace corvanta::app::test
