/*
 * Puts a loopback double behind the wallet's ROZi client and gives test scripts Qt types to drive
 * it with. Construction redirects the client; from then on the double records what the client
 * sends, and `calls()` turns that record into maps. The login and add answers take their id from
 * the newest recorded request of that kind, so the client's request must have arrived before the
 * test answers it.
 */
#include "tests/app/quick/rozi_rig.h"

#include "app/core/corvanta_wallet.h"
#include "app/core/rozi_client.h"

namespace corvanta::app::test {

RoziRig::RoziRig(CorvantaWallet& wallet)
{
    AmpServices services = AmpServices::configured();
    // Both addresses lead to the double, while the other services keep their configured values.
    services.roziApi = m_double.url();
    services.roziTestnetApi = m_double.url();
    wallet.rozi().setServices(services);
    // The double's certificate is self-signed, so the client needs channels whose TLS settings
    // trust it; the default ones would refuse the connection.
    wallet.rozi().setChannelFactory(m_double.factory());
}

QVariantList RoziRig::calls() const
{
    QVariantList out;
    for (const auto& req : m_double.calls()) {
        QVariantMap call;
        switch (req.body_case()) {
        case api::proto::Req::kLoginOrRegister:
            call[QStringLiteral("kind")] = QStringLiteral("loginOrRegister");
            break;
        case api::proto::Req::kResume:
            call[QStringLiteral("kind")] = QStringLiteral("resume");
            call[QStringLiteral("token")] = QString::fromStdString(req.resume().token());
            break;
        case api::proto::Req::kAddGaid:
            call[QStringLiteral("kind")] = QStringLiteral("addGaid");
            call[QStringLiteral("gaid")] = QString::fromStdString(req.addgaid().gaid());
            call[QStringLiteral("accountKey")] = QString::fromStdString(req.addgaid().accountkey());
            break;
        // Other kinds still get an entry, so the count and order of the list match the double's.
        default:
            call[QStringLiteral("kind")] = QStringLiteral("other");
            break;
        }
        // An unset id becomes empty text, which a test can tell from an id set to 0.
        call[QStringLiteral("id")] = req.has_id() ? QString::number(req.id()) : QString{};
        out.append(call);
    }
    return out;
}

// Scans to the end so that the newest match wins: ids 3 and then 5 of one kind give 5. The result
// is 0 when no such request was recorded.
std::int64_t RoziRig::lastId(api::proto::Req::BodyCase kind) const
{
    std::int64_t id = 0;
    for (const auto& req : m_double.calls()) {
        if (req.body_case() == kind) {
            id = req.id();
        }
    }
    return id;
}

void RoziRig::answerLogin(const QString& requestId)
{
    m_double.answerLogin(lastId(api::proto::Req::kLoginOrRegister), requestId.toStdString());
}

void RoziRig::notifyLoggedIn(const QString& token)
{
    m_double.notifyLoggedIn(token.toStdString());
}

void RoziRig::notifyLoginFailed(const QString& text)
{
    m_double.notifyLoginFailed(text.toStdString());
}

void RoziRig::answerResume(const QString& accountKey, const QStringList& gaids)
{
    std::vector<std::string> list;
    for (const auto& gaid : gaids) {
        list.push_back(gaid.toStdString());
    }
    m_double.answerResume(accountKey.toStdString(), list);
}

void RoziRig::answerAddGaid()
{
    m_double.answerAddGaid(lastId(api::proto::Req::kAddGaid));
}

void RoziRig::failAddGaid(const QString& text)
{
    m_double.answerError(lastId(api::proto::Req::kAddGaid), text.toStdString());
}

}  // namespace corvanta::app::test
