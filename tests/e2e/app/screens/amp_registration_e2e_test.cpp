// The AMP ID end to end on the desktop over the tree's real libcorvanta_client on the
// local network (code 4): the Green double registers the wallet's AMP account at the
// login, the trading double knows a ROZi security and answers whether the AMP ID is
// registered for it, and a loopback ROZi double (TLS WebSocket) stands for the ROZi API.
// Through the program's own window: the home page shows the AMP ID the backend gave;
// a press on it opens the registration page, which checks the ID with the trading
// server; ROZi's REGISTER shows the Auth eID QR code, the login is resumed, YES submits
// the AMP ID, FINISH returns to the registration page, which now shows it registered.
#include "app/core/options.h"
#include "app/core/rozi_client.h"
#include "tests/app/rozi_double.h"
#include "tests/e2e/app/screens/wallet_e2e_rig.h"
#include "tests/support/child_process.h"

#include "rozi_api.pb.h"

#include <gtest/gtest.h>

namespace corvanta::test {
namespace {

using namespace corvanta::app;
using app::test::RoziDouble;
using RoziReq = ::api::proto::Req;
using nlohmann::json;

using AmpRegistrationEndToEnd = AmpEndToEnd;

/// The registration button of the service's box on the registration page.
QQuickItem* registerButton(const Screen& screen, const QString& box)
{
    QQuickItem* found = screen.item(box);
    return found == nullptr ? nullptr : findItem(found, QStringLiteral("ampRegisterButton"));
}

bool buttonReads(const Screen& screen, const QString& box, const QString& text)
{
    QQuickItem* button = registerButton(screen, box);
    return button != nullptr && button->property("text").toString() == text;
}

/// The newest request of that kind the ROZi double received.
std::optional<RoziReq> roziCall(const RoziDouble& rozi, RoziReq::BodyCase kind)
{
    std::optional<RoziReq> found;
    for (const auto& req : rozi.calls()) {
        if (req.body_case() == kind) found = req;
    }
    return found;
}

bool roziAsked(const RoziDouble& rozi, RoziReq::BodyCase kind)
{
    return waitFor([&] { return roziCall(rozi, kind).has_value(); }, 20'000);
}

TEST_F(AmpRegistrationEndToEnd, TheHomePageShowsTheAmpIdWhichIsRegisteredThroughRozi)
{
    app::test::RoziDouble rozi;
    ASSERT_TRUE(rozi.ready());

    (void)FlavorConfig::set(FlavorValues{});
    // The library's worker runs until the process ends and posts to the program's port:
    // the program (and its work directory) is never torn down under it.
    Program& program = *new Program;
    AmpServices services = AmpServices::configured();
    services.roziApi = rozi.url();
    services.roziTestnetApi = rozi.url();
    program.wallet.rozi().setServices(services);
    program.wallet.rozi().setChannelFactory(rozi.factory());
    Screen screen{program};
    ASSERT_NE(screen.window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(logIn(program, screen, policy, QStringLiteral("DHome")));

    // The login registered the AMP account with the backend: its AMP ID shows on the
    // home page.
    QString ampId;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* text = screen.item(QStringLiteral("ampIdText"));
        ampId = text == nullptr ? QString{} : text->property("text").toString();
        return !ampId.isEmpty();
    })) << "the home page shows no AMP ID";
    EXPECT_EQ(ampId.toStdString(),
              green.control({{"cmd", "user"}})["subaccounts"][0]["receiving_id"].get<std::string>());
    settledShot(screen, QStringLiteral("amp_home"));

    // A press on it opens the registration page, which asks the trading server about
    // the ROZi security: not registered yet, so ROZi's REGISTER works.
    screen.click(QStringLiteral("ampIdPanel"));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("ampRegister"))) << "the AMP ID does not open the registration page";
    ASSERT_TRUE(waitFor([&] { return buttonReads(screen, QStringLiteral("roziBox"), QStringLiteral("REGISTER")); }))
        << "the ROZi box does not offer the registration";
    const auto asked = [&] {
        std::vector<json> out;
        for (const auto& r : trading.control({{"cmd", "requests"}})) {
            if (r["method"] == "GaidStatus") out.push_back(r["params"]);
        }
        return out;
    };
    ASSERT_FALSE(asked().empty());
    EXPECT_EQ(asked().back(), (json{{"gaid", ampId.toStdString()}, {"asset_id", SECURITY}}));
    settledShot(screen, QStringLiteral("amp_register"));

    // REGISTER: the login with ROZi, whose Auth eID request shows as a QR code.
    screen.click(registerButton(screen, QStringLiteral("roziBox")));
    ASSERT_TRUE(screen.waitItem(QStringLiteral("roziLogin"))) << "ROZi's login step does not open";
    ASSERT_TRUE(roziAsked(rozi, RoziReq::kLoginOrRegister)) << "no login reached ROZi";
    const auto login = *roziCall(rozi, RoziReq::kLoginOrRegister);
    rozi.answerLogin(login.id(), "request-7");
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* qr = screen.item(QStringLiteral("roziQr"));
        return qr != nullptr && qr->isVisible();
    })) << "no QR code for the Auth eID request";
    EXPECT_TRUE(program.wallet.rozi().loginLinkText().endsWith(QStringLiteral("?request_id=request-7")))
        << program.wallet.rozi().loginLinkText().toStdString();
    settledShot(screen, QStringLiteral("amp_rozi_qr"));

    // The person confirms in Auth eID: the session resumes with the token and the
    // submission page asks whether to add the AMP ID.
    rozi.notifyLoggedIn("session-token");
    ASSERT_TRUE(roziAsked(rozi, RoziReq::kResume)) << "the login is not resumed";
    EXPECT_EQ(roziCall(rozi, RoziReq::kResume)->resume().token(), "session-token");
    rozi.answerResume("account-1", {});
    ASSERT_TRUE(screen.waitItem(QStringLiteral("roziSubmitAmp"))) << "the submission page does not open";
    settledShot(screen, QStringLiteral("amp_rozi_submit"));
    screen.click(QStringLiteral("roziYes"));
    ASSERT_TRUE(roziAsked(rozi, RoziReq::kAddGaid)) << "YES submits nothing";
    const auto add = *roziCall(rozi, RoziReq::kAddGaid);
    EXPECT_EQ(QString::fromStdString(add.addgaid().gaid()), ampId);
    EXPECT_EQ(add.addgaid().accountkey(), "account-1");

    // ROZi takes it and the issuer now accepts the AMP ID: FINISH returns to the
    // registration page, whose new check shows it registered.
    trading.control(
        {{"cmd", "gaid_registered"}, {"gaid", ampId.toStdString()}, {"asset_id", SECURITY}, {"registered", true}});
    rozi.answerAddGaid(add.id());
    ASSERT_TRUE(screen.waitItem(QStringLiteral("roziFinish"))) << "no FINISH after the submission";
    settledShot(screen, QStringLiteral("amp_rozi_finish"));
    screen.click(QStringLiteral("roziFinish"));
    ASSERT_TRUE(waitFor([&] { return buttonReads(screen, QStringLiteral("roziBox"), QStringLiteral("REGISTERED")); }))
        << "the registration page does not show the AMP ID registered with ROZi";
    EXPECT_FALSE(registerButton(screen, QStringLiteral("roziBox"))->isEnabled());
    // The registration page ended the conversation with ROZi.
    EXPECT_TRUE(waitFor([&] { return rozi.open() == 0; }, 5'000));
    settledShot(screen, QStringLiteral("amp_registered"));

    program.wallet.rozi().disconnect();
    stopDoubles();
}

}  // namespace
}  // namespace corvanta::test

#ifdef CORVANTA_SANITIZE
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" CORVANTA_SOURCE_DIR "/tests/sanitizer/lsan.supp";
}
#endif
