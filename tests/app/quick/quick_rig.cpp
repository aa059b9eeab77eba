#include "tests/app/quick/quick_rig.h"
#include "tests/app/quick/rozi_rig.h"

#include "app/core/asset_images.h"
#include "app/core/launch_plan.h"
#include "app/core/options.h"
#include "app/core/window_rules.h"
#include "app/desktop/desktop_types.h"
#include "app/desktop/wallet_screens.h"
#include "app/connect/endpoint_crypto.h"
#include "app/mobile/mobile_types.h"
#include "app/state/endpoint_state.h"
#include "app/state/prompts.h"
#include "app/messages/message_glue.h"
#include "app/security/key_store.h"
#include "app/shell_requests_wiring.h"
#include "tests/app/quick_items.h"

#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <map>

#include <QAccessible>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <ctime>

namespace corvanta::app::test {

namespace {

QString besideExecutable(const QString& name)
{
    return QDir{QCoreApplication::applicationDirPath()}.absoluteFilePath(name);
}

// The stored settings of a test, written where the program's settings store reads them.
std::unique_ptr<QSettings> settingsStore(const QString& dir, const QVariantMap& values)
{
    auto store = std::make_unique<QSettings>(QDir{dir}.filePath(QStringLiteral("Corvanta.conf")), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it) {
        store->setValue(it.key(), it.value());
    }
    store->sync();
    return store;
}

/// Notifications of the tests show nowhere.
class QuietNotifications final : public NotificationSink {
public:
    void show(const QString&, const QString&, const QString&) override {}
};

// The desktop plan of a 1920 x 1080 display, the size the screenshots use too.
LaunchPlan desktopPlan()
{
    const QSizeF display{1920, 1080};
    LaunchInputs inputs;
    inputs.hostWorkAreaReply = QVariantMap{{QStringLiteral("width"), display.width()},
                                           {QStringLiteral("height"), display.height()}};
    inputs.primary = DisplayReport{display, QPointF{0, 0}, display};
    inputs.displays = {inputs.primary};
    inputs.cursor = QPointF{display.width() / 2, display.height() / 2};
    inputs.displayGeometries = {DisplayGeometry{1.0, QRectF{QPointF{0, 0}, display}}};
    return planDesktopLaunch(inputs);
}

}  // namespace

AppUnderTest::AppUnderTest()
    : wallet{state, std::make_unique<ClientLibrary>(ClientLibrary::defaultCandidates())},
      kit{platform, state, wallet, dir.filePath(QStringLiteral("work"))},
      connect{state, wallet}
{
    wallet.setWorkDirectory(dir.filePath(QStringLiteral("work")));
    wallet.setPlatform(platform);
    // A stored phrase is sealed under a key in memory, never the session's key ring.
    wallet.setKeyStore(std::make_unique<security::MemoryKeyStore>());
    registerQmlTypes(state, wallet, flavor, &translations);
    kit.install();
    desktop::registerDesktopTypes();
    mobile::registerMobileTypes();
    ConnectHub::registerQml(connect);
    connect.askThroughWallet();
    state.releases().setFetcher(&releases);
}

AppUnderTest::~AppUnderTest()
{
    state.releases().setFetcher(nullptr);
    FlavorConfig::clearForTests();
}

QObject* Rig::launch(QObject* owner, const QVariantMap& options)
{
    if (m_app.launched || owner == nullptr) {
        fail(QStringLiteral("Rig.launch: once per test file, with an owner that outlives the window"));
        return nullptr;
    }
    m_app.launched = true;
    const bool mobile = options.value(QStringLiteral("mobile")).toBool();
    // The flavour as start-up derives it from the command line.
    QStringList arguments{QStringLiteral("App")};
    if (mobile) {
        arguments.append(QStringLiteral("--mobileMode"));
    }
    FlavorConfig::clearForTests();
    (void)FlavorConfig::set(flavorFor(*parseStartOptions(arguments)));
    m_app.state.configuration().open(settingsStore(m_app.dir.path(), options.value(QStringLiteral("settings")).toMap()));

    QQmlComponent component{&m_engine, QUrl::fromLocalFile(QStringLiteral(CORVANTA_APP_QML_DIR "/Main.qml"))};
    QObject* root = component.create();
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (window == nullptr) {
        delete root;
        fail(QStringLiteral("Rig.launch: Main.qml does not load: ") + component.errorString());
        return nullptr;
    }
    // Owned by the test item: gone with the test file, before its engine.
    static_cast<QObject*>(window)->setParent(owner);
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);

    const LaunchPlan plan = mobile ? planPhoneLaunch() : desktopPlan();
    // Pictures at the smallest content the program allows (the window here has no
    // frame) show what is cut or squeezed.
    const bool smallest = !mobile && qEnvironmentVariable("CORVANTA_WINDOW_SIZE") == QStringLiteral("minimum");
    window->setMinimumSize((smallest ? CONTENT_FLOOR : plan.minimum).toSize());
    window->resize((smallest ? CONTENT_FLOOR : plan.size).toSize());
    window->show();
    // Start-up waits two seconds before it shows the root view; tests need not.
    if (auto* loader = window->findChild<QObject*>(QStringLiteral("rootLoader"))) {
        loader->setProperty("active", true);
    }
    if (!mobile) {
        // As start-up links them: swap links, clicked notifications and endpoint
        // payments move the shell.
        m_app.notificationSink = std::make_unique<QuietNotifications>();
        m_app.notificationService = std::make_unique<LocalNotificationService>(*m_app.notificationSink);
        m_app.notifications =
            std::make_unique<NotificationHelper>(m_app.state, m_app.wallet, *m_app.notificationService, true);
        m_app.shellRequests = std::make_unique<desktop::ShellRequests>(m_app.state);
        followShellRequests(*m_app.shellRequests, m_app.connect, *m_app.notifications, m_app.state);
    }
    const bool start = options.value(QStringLiteral("start"), true).toBool();
    if (options.value(QStringLiteral("listeners")).toBool()) {
        // Start-up's own set (its warm-up and login-error listeners among them).
        // A session request closed unanswered is refused as the program refuses it.
        m_app.listeners = std::make_unique<RootListeners>(
            m_app.wallet, !mobile, [this](int id, const QString& reqId) { m_app.connect.reject(id, reqId); });
        if (start) {
            m_app.listeners->warmup().activate();
        }
        return window;
    }
    if (!mobile) {
        m_app.loginErrors =
            std::make_unique<ServerLoginErrorListener>(m_app.state, ServerLoginErrorListener::Reaction::desktopRoot);
    }
    if (start) {
        m_app.warmup = std::make_unique<WarmupAppListener>(m_app.wallet);
        m_app.warmup->activate();
    }
    return window;
}

QVariantList Rig::toLog() const
{
    QVariantList requests;
    for (const QString& line : m_fake.requestLog()) {
        requests.append(QJsonDocument::fromJson(line.toUtf8()).toVariant());
    }
    return requests;
}

QVariant Rig::lastTo(const QString& variant) const
{
    const QVariantList requests = toLog();
    for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
        if (it->toMap().contains(variant)) {
            return *it;
        }
    }
    return {};
}

void Rig::clearToLog() const
{
    m_fake.clearRequests();
}

void Rig::postFrom(const QJSValue& event)
{
    const int posted = m_fake.postJson(jsonOf(event));
    if (posted < 0) {
        fail(QStringLiteral("Rig.postFrom: ") + m_fake.lastError());
    } else if (posted == 0) {
        fail(QStringLiteral("Rig.postFrom: no client has started, nobody receives the event"));
    }
}

void Rig::loadScript(const QJSValue& script)
{
    if (!m_fake.loadScript(jsonOf(script))) {
        fail(QStringLiteral("Rig.loadScript: ") + m_fake.lastError());
    }
}

int Rig::pendingSteps() const
{
    return m_fake.scriptPending();
}

void Rig::sendTo(const QJSValue& request)
{
    proto::To to;
    const auto parsed = google::protobuf::util::JsonStringToMessage(jsonOf(request).toStdString(), &to);
    if (!parsed.ok()) {
        fail(QStringLiteral("Rig.sendTo: not a To: ") + QString::fromStdString(parsed.ToString()));
        return;
    }
    if (auto sent = m_app.wallet.sendMsg(to); !sent) {
        fail(QStringLiteral("Rig.sendTo: ") + QString::fromStdString(sent.error().text()));
    }
}

int Rig::clientStarts() const
{
    return m_fake.startCount();
}

void Rig::setReleaseList(const QString& json)
{
    m_app.releases.reply = {200, json.toUtf8()};
}

QVariantList Rig::openPrompts() const
{
    QVariantList prompts;
    const QMetaEnum kinds = QMetaEnum::fromType<Prompts::Kind>();
    for (const auto& [key, open] : m_app.state.prompts().openPrompts().rows()) {
        prompts.append(QVariantMap{{QStringLiteral("id"), open.id},
                                   {QStringLiteral("kind"), QString::fromLatin1(kinds.valueToKey(static_cast<int>(open.request.kind)))},
                                   {QStringLiteral("text"), open.request.text}});
    }
    return prompts;
}

QStringList Rig::platformCalls() const
{
    return m_app.platform.calls;
}

void Rig::clearPlatformCalls()
{
    m_app.platform.calls.clear();
}

void Rig::setChosenPath(const QString& path)
{
    m_app.platform.chosenPath = path.isEmpty() ? std::nullopt : std::optional<QString>{path};
}

void Rig::setShareResult(const QString& result)
{
    if (result == QStringLiteral("saved")) {
        m_app.platform.shareResult = ShareResult::Saved;
    } else if (result == QStringLiteral("cancelled")) {
        m_app.platform.shareResult = ShareResult::Cancelled;
    } else if (result == QStringLiteral("failed")) {
        m_app.platform.shareResult = ShareResult::Failed;
    } else {
        fail(QStringLiteral("Rig.setShareResult: not saved, cancelled or failed: ") + result);
    }
}

void Rig::endpointPayment(const QString& assetId, const QString& address, const QString& amount)
{
    m_app.state.endpoint().setCreateTransaction(Endpoint::CreateTransaction{assetId, address, amount});
    m_app.state.endpoint().requestSendPopup();
}

void Rig::askEndpointKey(const QString& derBase64, const QString& clientId)
{
    auto key = endpoint::PublicKey::fromDer(QByteArray::fromBase64(derBase64.toLatin1()));
    if (!key) {
        fail(QStringLiteral("Rig.askEndpointKey: ") + QString::fromStdString(key.error().text()));
        return;
    }
    QPointer<Rig> self{this};
    m_app.connect.endpoint().askKey(*key, clientId, [self](bool allowed) {
        if (self) {
            self->m_keyAnswers.append(allowed);
        }
    });
}

QVariantMap Rig::endpointClient(const QVariantMap& command)
{
    EndpointHost& host = m_app.connect.endpoint();
    if (!m_app.endpointClient) {
        host.setBinding({QHostAddress{QHostAddress::LocalHost}}, 0);
        host.serve();
        if (!runEventsUntil([&] { return host.server() != nullptr && host.server()->isListening(); },
                            std::chrono::seconds{30}, std::chrono::milliseconds{5})) {
            fail(QStringLiteral("Rig.endpointClient: the endpoint does not listen"));
            return {};
        }
        m_app.endpointClient =
            std::make_unique<NodeClient>(QStringLiteral(CORVANTA_NODE), QStringLiteral(CORVANTA_ENDPOINT_CLIENT));
    }
    QJsonObject sent = QJsonObject::fromVariantMap(command);
    if (sent.value(QStringLiteral("cmd")) == QStringLiteral("open") && !sent.contains(QStringLiteral("url"))) {
        sent.insert(QStringLiteral("url"), QStringLiteral("ws://127.0.0.1:%1/").arg(host.server()->port()));
    }
    return m_app.endpointClient->call(sent).toVariantMap();
}

void Rig::advanceClock(int ms)
{
    m_app.platform.advance(std::chrono::milliseconds{ms});
}

void Rig::setClipboard(const QString& text)
{
    m_app.platform.clipboard = text;
}

QString Rig::shotDir() const
{
    return qEnvironmentVariable("CORVANTA_KIT_SHOTS");
}

QString Rig::pictureLanguage() const { return qEnvironmentVariable("CORVANTA_LANGUAGE"); }

void Rig::setPageStatus(const QString& name)
{
    QByteArray key = name.toLatin1();
    if (!key.isEmpty()) {
        key[0] = static_cast<char>(QChar::toUpper(static_cast<char32_t>(key[0])));
    }
    bool ok = false;
    const int value = QMetaEnum::fromType<Status>().keyToValue(key.constData(), &ok);
    if (!ok) {
        fail(QStringLiteral("Rig.setPageStatus: no page status ") + name);
        return;
    }
    m_app.state.pageStatus().set(static_cast<Status>(value));
}

void Rig::setJadeId(const QString& id) { m_app.state.configuration().setJadeId(id); }

namespace {

// The roles a screen reader presses.
bool pressable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

void collectButtons(QQuickItem* item, QVariantList& found)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() == 0.0) {
        return;
    }
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        iface != nullptr && pressable(iface->role()) && item->width() > 0 && item->height() > 0) {
        found.append(QVariant::fromValue(static_cast<QObject*>(item)));
    }
    for (QQuickItem* child : item->childItems()) {
        collectButtons(child, found);
    }
}

}  // namespace

namespace {

/// The English texts of a language's .ts file and those it keeps as they are.
struct LanguageTexts {
    QSet<QString> sources;
    QList<QRegularExpression> templates;  ///< sources with placeholders (any filling) not kept
    QSet<QString> kept;                   ///< finished translations equal to their source
};

const LanguageTexts& languageTexts(const QString& language)
{
    static std::map<QString, LanguageTexts> cache;
    auto [it, inserted] = cache.try_emplace(language);
    if (!inserted) {
        return it->second;
    }
    LanguageTexts& texts = it->second;
    QFile file{QStringLiteral(CORVANTA_I18N_DIR "/corvanta_") + language + QStringLiteral(".ts")};
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    static const QRegularExpression placeholder{QStringLiteral(R"(\{\}|%L?[1-9n])")};
    QXmlStreamReader xml{&file};
    QString source;
    QString translation;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            unfinished = xml.attributes().value(QStringLiteral("type")) == QLatin1String("unfinished");
            translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (source.contains(placeholder)) {
                QString pattern;
                qsizetype at = 0;
                for (auto m = placeholder.globalMatch(source); m.hasNext();) {
                    const auto match = m.next();
                    pattern +=
                        QRegularExpression::escape(source.mid(at, match.capturedStart() - at)) + QStringLiteral(".+");
                    at = match.capturedEnd();
                }
                pattern += QRegularExpression::escape(source.mid(at));
                if (unfinished || translation != source) {
                    texts.templates.append(QRegularExpression{QRegularExpression::anchoredPattern(pattern)});
                }
            } else {
                texts.sources.insert(source);
            }
            if (!unfinished && translation == source) {
                texts.kept.insert(source);
            }
        }
    }
    return texts;
}

void collectTexts(QQuickItem* item, QStringList& out)
{
    if (item == nullptr || !item->isVisible() || item->opacity() == 0) {
        return;
    }
    const QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString && !text.toString().trimmed().isEmpty()) {
        out.append(text.toString().trimmed());
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        collectTexts(child, out);
    }
}

}  // namespace

QStringList Rig::untranslatedTexts(QObject* root, const QString& language) const
{
    const LanguageTexts& texts = languageTexts(language);
    QStringList shown;
    collectTexts(qobject_cast<QQuickItem*>(root), shown);
    // A number, a sign or a separator around the words ("Unconfirmed 1/2").
    static const QRegularExpression numbers{QStringLiteral(R"(^[\d.,:/%+\-\s]+|[\d.,:/%+\-\s]+$)")};
    QStringList left;
    for (const QString& text : shown) {
        QString words = text;
        words.remove(numbers);
        const bool english = texts.sources.contains(text) || texts.sources.contains(words) ||
            std::any_of(texts.templates.begin(), texts.templates.end(),
                        [&](const QRegularExpression& t) { return t.match(text).hasMatch(); });
        if (english && !texts.kept.contains(text) && !texts.kept.contains(words) && !left.contains(text)) {
            left.append(text);
        }
    }
    return left;
}

QVariantList Rig::accessibleButtons(QObject* root) const
{
    // As with a screen reader running: controls build their part of the tree then.
    QAccessible::setActive(true);
    QVariantList found;
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        collectButtons(item, found);
    }
    return found;
}

bool Rig::accessiblePress(QObject* item)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    if (iface == nullptr || iface->actionInterface() == nullptr) {
        return false;
    }
    QAccessibleActionInterface* actions = iface->actionInterface();
    if (!actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        return false;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

QByteArray Rig::jsonOf(const QJSValue& value)
{
    if (value.isString()) {
        return value.toString().toUtf8();
    }
    return QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact);
}

void Rig::fail(const QString& text)
{
    m_engine.throwError(text);
}

QuickSetup::QuickSetup()
{
    // Before the application object exists: the platform and the scene graph backend
    // are chosen when it is made. Rendering is in software and text uses only the
    // bundled fonts, so what a test sees does not depend on the machine.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_FONTDIR", CORVANTA_TEST_FONT_DIR);
    qputenv("FONTCONFIG_FILE", CORVANTA_TEST_FONT_DIR "/fonts.conf");
    qputenv("TZ", "UTC");
    tzset();
    qputenv("LC_ALL", "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", m_runtimeDir.path().toUtf8());
    }
}

QuickSetup::~QuickSetup() = default;

void QuickSetup::applicationAvailable()
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication::setFont(QFont{QStringLiteral("DejaVu Sans")});
    QCoreApplication::setOrganizationName(QStringLiteral("Corvanta"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvanta"));
    QCoreApplication::setApplicationVersion(shownAppVersion());
    // The file the program's own loader opens (ClientLibrary::defaultCandidates).
    m_fake = std::make_unique<FakeControl>(besideExecutable(QStringLiteral("libcorvanta_client.so")));
    // Types are registered before the first test file is read (its imports must
    // resolve); the objects behind the singletons are chosen per engine.
    m_app = std::make_unique<AppUnderTest>();
    qmlRegisterSingletonType<Rig>("Corvanta.TestRig", 1, 0, "Rig", [this](QQmlEngine* engine, QJSEngine*) {
        return new Rig{*m_fake, *m_app, *engine};
    });
    qmlRegisterSingletonType<RoziRig>("Corvanta.TestRig", 1, 0, "RoziRig",
                                      [this](QQmlEngine*, QJSEngine*) { return new RoziRig{m_app->wallet}; });
}

void QuickSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    kit::Kit::addToEngine(*engine);
    // The engine of the test file before is gone, and with it every window it made.
    if (m_engines++ > 0) {
        m_app.reset();
        m_fake->reset();
        m_app = std::make_unique<AppUnderTest>();
    } else {
        m_fake->reset();
    }
    // A language switch refreshes this engine's texts, as start-up's engine's.
    m_app->translations.addEngine(engine);
    // Asset icons as the program has them ("image://asset/<id>"; the engine owns it).
    engine->addImageProvider(QStringLiteral("asset"), new AssetImageProvider{m_app->state.assets()});
}

void QuickSetup::cleanupTestCase()
{
    m_app.reset();
    m_fake->reset();
}

}  // namespace corvanta::app::test
