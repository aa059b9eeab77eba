// The program's QML views load without errors and follow the state they read: the
// loading page with the start error, the route on a new page status, the environment
// banner, the phone variant, and a change of language.
#include "app/connect/connect_hub.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/core/translations.h"
#include "app/desktop/desktop_types.h"
#include "app/kit/kit.h"
#include "app/mobile/mobile_types.h"
#include "tests/app/quick_items.h"
#include "tests/app/recording_platform.h"

#include <algorithm>
#include <memory>

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtTest>

using namespace corvanta::app;

namespace {

// Loads the view from the source tree on disk, not from compiled resources.
QUrl mainQml()
{
    return QUrl::fromLocalFile(QStringLiteral(CORVANTA_SOURCE_DIR "/app/qml/Main.qml"));
}

using test::findItem;

// Searches the QObject children first and then, for a window, the visual item tree, since items
// made by a repeater hang only in the latter. The root must not be null.
QObject* findByName(QObject* root, const QString& name)
{
    if (QObject* found = root->findChild<QObject*>(name)) {
        return found;
    }
    auto* window = qobject_cast<QQuickWindow*>(root);
    return window != nullptr ? findItem(window->contentItem(), name) : nullptr;
}

// Sets up the program's QML environment around a real engine. The engine is declared after the
// state, wallet, kit and translations that the views read, so it is destroyed before them.
struct Views {
    Views()
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral("/nonexistent/lib.so")})},
          kit{platform, state, wallet, QString{}},
          connect{state, wallet}
    {
        wallet.setPlatform(platform);
        // The types are registered before the engine loads Main.qml, because its imports are
        // resolved during loading.
        registerQmlTypes(state, wallet, flavor, &translations);
        kit.install();
        desktop::registerDesktopTypes();
        // The desktop root's menus answer requests through it, as in the program.
        ConnectHub::registerQml(connect);
        mobile::registerMobileTypes();
        kit::Kit::addToEngine(engine);
        translations.addEngine(&engine);
        // Connected before load(), so that warnings raised while the first view is built are
        // collected as well.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) {
                warnings.append(e.toString());
            }
        });
        engine.load(mainQml());
    }
    QQuickWindow* window() const
    {
        // The list of root objects is empty when Main.qml failed to load, and the caller then gets
        // null.
        return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    }
    // Builds the real page tree inside the window. The status is read right after activation, so
    // only a load that finishes synchronously counts as success.
    bool activateRoot() const
    {
        QObject* loader = findByName(window(), QStringLiteral("rootLoader"));
        if (loader == nullptr) {
            return false;
        }
        loader->setProperty("active", true);
        return loader->property("status").toInt() == 1;  // Loader.Ready
    }

    test::RecordingPlatform platform;
    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    kit::Kit kit;
    ConnectHub connect;
    // Texts of this test (a Swedish line), compiled from tests/app/qml/i18n.
    TranslationHost translations{QStringLiteral(":/test_i18n")};
    QQmlApplicationEngine engine;
    QStringList warnings;
};

// A shown item with `text` in the window's item tree (the phone's pages are made by a
// repeater, so they are not among the window's QObject children).
bool showsText(QQuickItem* root, const QString& text)
{
    // A hidden item ends the search for its whole subtree, so text on a page that is not shown
    // does not count.
    if (root == nullptr || !root->isVisible()) {
        return false;
    }
    // The match is exact. An item without a text property yields an empty string, so the text
    // searched for should not be empty.
    if (root->property("text").toString() == text) {
        return true;
    }
    const QList<QQuickItem*> children = root->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* child) { return showsText(child, text); });
}

bool showsText(QQuickWindow* window, const QString& text)
{
    return window != nullptr && showsText(window->contentItem(), text);
}

}  // namespace

class ViewsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Quick Controls takes its style when the first QML using it is loaded, so it has to be
    // fixed before any test builds its views.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Basic")); }

    void desktopRoot()
    {
        // The flavor is shared by the whole process, so one left by an earlier test is cleared,
        // and the new one is set before the views are built.
        FlavorConfig::clearForTests();
        (void)FlavorConfig::set(FlavorValues{});
        Views views;
        QVERIFY(views.window() != nullptr);
        QCOMPARE(views.window()->title(), QStringLiteral("Corvanta"));
        QVERIFY2(views.activateRoot(), qPrintable(views.warnings.join('\n')));

        // The start error replaces the loading dots.
        QObject* error = findByName(views.window(), QStringLiteral("clientStartErrorText"));
        // The error item exists from the start and is merely hidden, so the test can watch the
        // same object turn visible.
        QVERIFY(error != nullptr);
        QVERIFY(!error->property("visible").toBool());
        QVERIFY(!views.wallet.startClient());
        // Read without waiting: the binding must already have followed the failed start.
        QVERIFY(error->property("visible").toBool());
        QCOMPARE(error->property("text").toString(), QStringLiteral("Unable to load corvanta_client library"));

        // A new page status replaces the route.
        auto* navigator = findByName(views.window(), QStringLiteral("desktopNavigator"));
        QVERIFY(navigator != nullptr);
        views.state.pageStatus().set(Status::NoWallet);
        // The route may change only after some turns of the event loop, so the check is repeated
        // until it holds or times out.
        QTRY_COMPARE(navigator->property("currentItem").value<QObject*>()->objectName(), QStringLiteral("route:noWallet"));
        views.state.pageStatus().set(Status::WalletLoading);
        // Looked up afresh by name, because the earlier pointer belongs to a route that has since
        // been replaced.
        QTRY_VERIFY(findByName(views.window(), QStringLiteral("clientStartErrorText")) != nullptr);

        // Covers everything since construction, so a binding error during any of the route changes
        // fails the test too.
        QVERIFY2(views.warnings.isEmpty(), qPrintable(views.warnings.join('\n')));
    }

    void environmentBanner()
    {
        FlavorConfig::clearForTests();
        (void)FlavorConfig::set(FlavorValues{});
        Views views;
        QVERIFY(views.activateRoot());
        // A missing banner and a hidden one both give an empty text, so the checks do not depend
        // on how the view leaves it out. The lookup is repeated on each call in case the item is
        // replaced.
        const auto bannerText = [&]() -> QString {
            auto* banner = views.window()->findChild<QQuickItem*>(QStringLiteral("envBanner"));
            return banner != nullptr && banner->isVisible() ? banner->property("text").toString() : QString{};
        };
        QCOMPARE(bannerText(), QString{});
        // The environment changes while the views are open, and the banner must follow each time
        // without a reload.
        views.state.configuration().setEnv(5);
        QCOMPARE(bannerText(), QStringLiteral("Testnet"));
        views.state.configuration().setEnv(4);
        QCOMPARE(bannerText(), QStringLiteral("Local Liquid"));
        QVERIFY2(views.warnings.isEmpty(), qPrintable(views.warnings.join('\n')));
    }

    void phoneRoot()
    {
        FlavorConfig::clearForTests();
        (void)FlavorConfig::set(FlavorValues{.isDesktop = false});
        Views views;
        QVERIFY2(views.activateRoot(), qPrintable(views.warnings.join('\n')));
        // Found only if the flavor led the loader to the phone's root rather than the desktop's.
        QVERIFY(findByName(views.window(), QStringLiteral("mobilePages")) != nullptr);
        QVERIFY(showsText(views.window(), QStringLiteral("Wallet loading...")));
        QVERIFY2(views.warnings.isEmpty(), qPrintable(views.warnings.join('\n')));
        // Keeps the phone flavor from leaking into whatever runs next.
        FlavorConfig::clearForTests();
    }

    // Every text is a translation key: a new language reaches the views at once.
    void languageChangeRetranslatesTheViews()
    {
        FlavorConfig::clearForTests();
        (void)FlavorConfig::set(FlavorValues{.isDesktop = false});
        Views views;
        QVERIFY(views.activateRoot());
        const auto shows = [&](const QString& text) { return showsText(views.window(), text); };
        QVERIFY(shows(QStringLiteral("Wallet loading...")));
        // setLanguage returns the language now in effect, so this also proves that the Swedish
        // texts were found.
        QCOMPARE(views.translations.setLanguage(QStringLiteral("sv")), QStringLiteral("sv"));
        // Checked without running the event loop: the open views must be retranslated by the time
        // setLanguage returns.
        QVERIFY(shows(QStringLiteral("Plånboken laddas...")));
        QCOMPARE(views.translations.setLanguage(QStringLiteral("en")), QStringLiteral("en"));
        // Switching back must restore the source text, not leave the Swedish one standing.
        QVERIFY(shows(QStringLiteral("Wallet loading...")));
        QVERIFY2(views.warnings.isEmpty(), qPrintable(views.warnings.join('\n')));
        FlavorConfig::clearForTests();
    }

    // The views' `Translations` is the program's host: a language chosen on a language
    // page (Translations.setLanguage in QML) retranslates the open views and reaches the
    // state, as one chosen in C++ does.
    void languageChosenInAViewIsTheProgramsLanguage()
    {
        FlavorConfig::clearForTests();
        (void)FlavorConfig::set(FlavorValues{.isDesktop = false});
        Views views;
        QVERIFY(views.activateRoot());
        // Made in the same engine as the open views, so its import yields the same Translations
        // object that they use.
        QQmlComponent page{&views.engine};
        page.setData(
            "import QtQml\nimport Corvanta.Core\n"
            "QtObject {\n"
            "    readonly property QtObject host: Translations\n"
            "    function choose(language) { return Translations.setLanguage(language) }\n"
            "}\n",
            QUrl{QStringLiteral("memory:/LanguagePage.qml")});
        // Loading may end later, so the test waits for it before creating the object.
        QTRY_VERIFY2(!page.isLoading(), "the page loads");
        // create() passes ownership to the caller. The view is declared last, so it is destroyed
        // before its component and the engine.
        std::unique_ptr<QObject> view{page.create()};
        QVERIFY2(view != nullptr, qPrintable(page.errorString() + views.warnings.join(QLatin1Char('\n'))));
        // Compares the objects themselves: a second host with equal contents would not retranslate
        // the open views.
        QCOMPARE(view->property("host").value<QObject*>(), &views.translations);

        const auto choose = [&](const QString& language) {
            QVariant chosen;
            // A QML function with untyped parameters takes and returns QVariant, so both the
            // argument and the result must be passed as one for the call to match.
            QMetaObject::invokeMethod(view.get(), "choose", Q_RETURN_ARG(QVariant, chosen), Q_ARG(QVariant, language));
            return chosen.toString();
        };
        QCOMPARE(choose(QStringLiteral("sv")), QStringLiteral("sv"));
        QCOMPARE(views.translations.language(), QStringLiteral("sv"));
        // The state's locale is checked apart from the host's language, since it is the copy that
        // the rest of the program reads.
        QCOMPARE(views.state.shell().locale(), QStringLiteral("sv"));
        QVERIFY(showsText(views.window(), QStringLiteral("Plånboken laddas...")));
        QCOMPARE(choose(QStringLiteral("en")), QStringLiteral("en"));
        QVERIFY(showsText(views.window(), QStringLiteral("Wallet loading...")));
        QVERIFY2(views.warnings.isEmpty(), qPrintable(views.warnings.join('\n')));
        FlavorConfig::clearForTests();
    }
};

// The views need a full GUI application, unlike tests that only need an event loop.
QTEST_MAIN(ViewsTest)
#include "views_test.moc"
