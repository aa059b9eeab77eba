/*
 * Turns the key-value store into one settings record and back. Reading goes key by key through
 * small typed readers that yield none for a missing or unusable value, whereupon a default takes
 * its place; keys that hold JSON text have parsers of their own. Writing builds a single pass with
 * one operation per key, which saveSettings commits as a unit. The functions that change a record
 * return altered copies, so nothing is stored until the caller passes the result to saveSettings.
 * Reader and writer share the key constants and must agree on the form of each value.
 */
#include "app/security/settings_record.h"

#include "app/logger/logger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace corvanta::app::security {

namespace {

// These texts are the names under which values already lie in the store. With a changed text the
// old value would read as absent, and the old key would stay behind, because a pass touches only
// the keys it lists.
const QString kMnemonic = QStringLiteral("mnemonic_encrypted");
const QString kJadeId = QStringLiteral("jade_id");
const QString kLicense = QStringLiteral("license_accepted");
const QString kEndpoint = QStringLiteral("enable_endpoint");
const QString kBiometric = QStringLiteral("biometric_protection");
const QString kEnv = QStringLiteral("env");
const QString kPhoneKey = QStringLiteral("phoneKey");
const QString kPhoneNumber = QStringLiteral("phoneNumber");
const QString kPinSalt = QStringLiteral("pinSalt");
const QString kPinData = QStringLiteral("pinEncryptedData");
const QString kPinId = QStringLiteral("pinIdentifierField");
const QString kPinHmac = QStringLiteral("pinHmac");
const QString kPinProtection = QStringLiteral("pinProtectionField");
const QString kNetworkType = QStringLiteral("settingsNetworkTypeFieldNew");
const QString kNetworkHost = QStringLiteral("settingsHostFieldNew");
const QString kNetworkPort = QStringLiteral("settingsPortFieldNew");
const QString kNetworkTls = QStringLiteral("settingsUseTLSFieldNew");
const QString kKnownRelease = QStringLiteral("known_new_release");
const QString kAmpOnboarding = QStringLiteral("show_amp_onboarding");
const QString kNetworkModel = QStringLiteral("network_settings_model");
const QString kHideTxChaining = QStringLiteral("hide_tx_chaining_prompt");
const QString kProxyHost = QStringLiteral("proxyHost");
const QString kProxyPort = QStringLiteral("proxyPort");
const QString kUseProxy = QStringLiteral("useProxy");
const QString kCurrency = QStringLiteral("defaultCurrency");
const QString kStokr = QStringLiteral("stokrSettings");
const QString kAutosign = QStringLiteral("autosign_domains");
const QString kGeometry = QStringLiteral("desktop_window_geometry");

// An ini file hands every value back as text, a fresh write keeps its type: both read
// the same. Anything else is treated as absent.
std::optional<bool> storedBool(const SettingsStore& store, const QString& key)
{
    const QVariant value = store.value(key);
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        // The match is exact: "True" or "1" gives none, and the caller's default applies.
        const QString text = value.toString();
        if (text == QLatin1String("true")) return true;
        if (text == QLatin1String("false")) return false;
    }
    return std::nullopt;
}

std::optional<qint64> storedInteger(const SettingsStore& store, const QString& key)
{
    const QVariant value = store.value(key);
    if (!value.isValid()) return std::nullopt;
    // The type is checked before converting because QVariant would also turn a bool or a double
    // into a number; here those count as absent.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::QString: {
        bool ok = false;
        // Text has to be a number as a whole: "8080" gives 8080, while "80x" leaves ok false and
        // gives none.
        const qint64 number = value.toLongLong(&ok);
        if (ok) return number;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<int> storedInt(const SettingsStore& store, const QString& key)
{
    // Reads at 64 bits first so that the range can be checked before narrowing: 2147483648 gives
    // none instead of wrapping to a negative int.
    const auto number = storedInteger(store, key);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<QString> storedText(const SettingsStore& store, const QString& key)
{
    const QVariant value = store.value(key);
    // Only real text passes. QVariant could turn a number or a bool into a string, but such a
    // value is treated as absent.
    if (!value.isValid() || value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

// Sets `error` only when it returns none; callers put it in their log line or error result.
std::optional<QJsonObject> jsonObject(const QString& text, QString& error)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = parse.errorString();
        return std::nullopt;
    }
    // Valid JSON of another shape, such as "[1]", is refused here, so callers can look up names
    // without checking the shape again.
    if (!document.isObject()) {
        error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return document.object();
}

QString compactJson(const QJsonObject& object)
{
    // QJsonObject keeps its names sorted, so the text does not depend on the order of the inserts.
    return QString::fromUtf8(QJsonDocument{object}.toJson(QJsonDocument::Compact));
}

std::optional<int> truncatedInt(const QJsonValue& value)
{
    if (!value.isDouble()) return std::nullopt;
    // The fraction is cut before the range check, so 2147483647.9 becomes 2147483647 and still
    // fits, and -0.5 becomes 0.
    const double number = std::trunc(value.toDouble());
    // Casting a double outside the int range is undefined behaviour, so this check has to come
    // before the cast. Both int limits are exact as doubles, which makes the comparison exact too.
    if (!std::isfinite(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// The four numbers are needed together: if one is missing or is no number, the whole geometry is
// dropped, as a window cannot be placed from part of them.
std::optional<DesktopWindowGeometry> readGeometry(const QString& text)
{
    QString error;
    const auto object = jsonObject(text, error);
    if (!object) {
        logger().w(QStringLiteral("desktop window geometry unreadable: ") + error);
        return std::nullopt;
    }
    DesktopWindowGeometry geometry;
    // The two arrays run in parallel: entry i of `names` fills entry i of `fields`. Their order
    // and the loop bound have to change together.
    double* fields[] = {&geometry.left, &geometry.top, &geometry.width, &geometry.height};
    const char* names[] = {"left", "top", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        const QJsonValue value = object->value(QLatin1String(names[i]));
        if (!value.isDouble()) {
            logger().w(QStringLiteral("desktop window geometry unreadable: no number ") + QLatin1String(names[i]));
            return std::nullopt;
        }
        *fields[i] = value.toDouble();
    }
    // Unlike the numbers, these two are optional: a missing value or one of the wrong type leaves
    // the default, false or none, and the geometry is kept.
    const QJsonValue maximized = object->value(QLatin1String("maximized"));
    if (maximized.isBool()) geometry.maximized = maximized.toBool();
    const QJsonValue display = object->value(QLatin1String("displayId"));
    if (display.isString()) geometry.displayId = display.toString();
    return geometry;
}

QString geometryJson(const DesktopWindowGeometry& geometry)
{
    QJsonObject object{{QStringLiteral("left"), geometry.left},
                       {QStringLiteral("top"), geometry.top},
                       {QStringLiteral("width"), geometry.width},
                       {QStringLiteral("height"), geometry.height},
                       {QStringLiteral("maximized"), geometry.maximized}};
    // A missing display is written as null, which readGeometry takes as none because null is no
    // string.
    object.insert(QStringLiteral("displayId"), geometry.displayId ? QJsonValue{*geometry.displayId} : QJsonValue{});
    return compactJson(object);
}

std::map<QString, bool> readAutosign(const QString& text)
{
    QString error;
    const auto object = jsonObject(text, error);
    if (!object) {
        logger().w(QStringLiteral("auto-sign domains unreadable: ") + error);
        return {};
    }
    std::map<QString, bool> domains;
    for (auto it = object->constBegin(); it != object->constEnd(); ++it) {
        // Keeps the rule that the map holds only true entries: {"a":true,"b":false,"c":1} gives
        // just "a". A domain not in the map is one without auto-sign.
        if (it.value().isBool() && it.value().toBool()) domains.emplace(it.key(), true);
    }
    return domains;
}

// Every doubtful case answers true, the same value readSettings uses when the key is absent.
// Missing or null "firstRun" does so without a log line; broken JSON or a wrong type is logged as
// an error.
bool readStokrFirstRun(const QString& text)
{
    QString error;
    const auto object = jsonObject(text, error);
    if (!object) {
        logger().e(QStringLiteral("STOKR settings unreadable:"), error);
        return true;
    }
    const QJsonValue firstRun = object->value(QLatin1String("firstRun"));
    if (firstRun.isUndefined() || firstRun.isNull()) return true;
    if (!firstRun.isBool()) {
        logger().e(QStringLiteral("STOKR settings unreadable:"), QStringLiteral("firstRun is no bool"));
        return true;
    }
    return firstRun.toBool();
}

}  // namespace

// These names are stored, both under the network type key and inside the network model JSON, so
// renaming one makes existing settings unrecognised.
QString networkTypeName(SettingsNetworkType type)
{
    switch (type) {
    case SettingsNetworkType::blockstream:
        return QStringLiteral("blockstream");
    case SettingsNetworkType::corvanta:
        return QStringLiteral("corvanta");
    case SettingsNetworkType::personal:
        return QStringLiteral("personal");
    case SettingsNetworkType::corvantaChina:
        return QStringLiteral("corvantaChina");
    }
    // Reached only by a value outside the enum, for instance from a cast. The empty name matches
    // no member when read back.
    return {};
}

std::optional<SettingsNetworkType> networkTypeFromName(const QString& text)
{
    // Searches through networkTypeName, so the two directions cannot drift apart. A new member
    // must be added to this list and to the similar one in readSettings, or its stored name will
    // not be found.
    for (auto type : {SettingsNetworkType::blockstream, SettingsNetworkType::corvanta, SettingsNetworkType::personal,
                      SettingsNetworkType::corvantaChina}) {
        if (networkTypeName(type) == text) return type;
    }
    return std::nullopt;
}

// Every field is written, with null for none. A model of kind empty with type corvanta and env 0
// gives
// {"env":0,"host":null,"port":null,"runtimeType":"empty","settingsNetworkType":"corvanta","useTls":null}.
QString networkSettingsModelJson(const NetworkSettingsModel& model)
{
    QJsonObject object;
    object.insert(QStringLiteral("settingsNetworkType"),
                  model.type ? QJsonValue{networkTypeName(*model.type)} : QJsonValue{});
    object.insert(QStringLiteral("env"), model.env ? QJsonValue{*model.env} : QJsonValue{});
    object.insert(QStringLiteral("host"), model.host ? QJsonValue{*model.host} : QJsonValue{});
    object.insert(QStringLiteral("port"), model.port ? QJsonValue{*model.port} : QJsonValue{});
    object.insert(QStringLiteral("useTls"), model.useTls ? QJsonValue{*model.useTls} : QJsonValue{});
    object.insert(QStringLiteral("runtimeType"), model.kind == NetworkSettingsModel::Kind::apply
                                                     ? QStringLiteral("apply")
                                                     : QStringLiteral("empty"));
    return compactJson(object);
}

// Strict where readSettings is lenient: the first bad field refuses the whole text, so a caller
// never gets a half-filled model. Null and missing both mean none, except for "runtimeType", which
// is required.
base::Result<NetworkSettingsModel> networkSettingsModelFromJson(const QString& text)
{
    QString error;
    const auto object = jsonObject(text, error);
    if (!object) return base::fail(base::ErrorCode::invalid_input, error.toStdString());

    NetworkSettingsModel model;
    const QJsonValue kind = object->value(QLatin1String("runtimeType"));
    if (kind == QJsonValue{QStringLiteral("apply")}) {
        model.kind = NetworkSettingsModel::Kind::apply;
    } else if (kind == QJsonValue{QStringLiteral("empty")}) {
        model.kind = NetworkSettingsModel::Kind::empty;
    } else {
        // The value is turned into text for the message only: a number 5 shows as 5, and a missing
        // "runtimeType" shows as an empty name.
        const QString shown = kind.isString() ? kind.toString() : kind.toVariant().toString();
        return base::fail(base::ErrorCode::invalid_input,
                          "runtimeType of NetworkSettingsModel: Invalid union type \"" + shown.toStdString() + "\"!");
    }

    const QJsonValue type = object->value(QLatin1String("settingsNetworkType"));
    if (type.isString()) {
        // The name must match in exact case, and an unknown one is an error rather than none, so a
        // misspelt type is not mistaken for an unset one.
        model.type = networkTypeFromName(type.toString());
        if (!model.type) {
            return base::fail(base::ErrorCode::invalid_input,
                              "unknown settingsNetworkType \"" + type.toString().toStdString() + "\"");
        }
    } else if (!type.isNull() && !type.isUndefined()) {
        return base::fail(base::ErrorCode::invalid_input, "settingsNetworkType is no text");
    }
    // The pairs point into `model`, so the loop fills env and port in place. truncatedInt accepts
    // 443.7 as 443; a number beyond the int range fails with the same "is no number" error as text
    // does.
    for (const auto& [name, field] : {std::pair{"env", &model.env}, std::pair{"port", &model.port}}) {
        const QJsonValue value = object->value(QLatin1String(name));
        if (value.isNull() || value.isUndefined()) continue;
        *field = truncatedInt(value);
        if (!*field) return base::fail(base::ErrorCode::invalid_input, std::string{name} + " is no number");
    }
    const QJsonValue host = object->value(QLatin1String("host"));
    if (host.isString()) {
        model.host = host.toString();
    } else if (!host.isNull() && !host.isUndefined()) {
        return base::fail(base::ErrorCode::invalid_input, "host is no text");
    }
    const QJsonValue useTls = object->value(QLatin1String("useTls"));
    if (useTls.isBool()) {
        model.useTls = useTls.toBool();
    } else if (!useTls.isNull() && !useTls.isUndefined()) {
        return base::fail(base::ErrorCode::invalid_input, "useTls is no bool");
    }
    return model;
}

// Each key falls back by itself, so one unreadable value does not cost the user the others. The
// order matters in one place: env and the network type are read before the network model, whose
// fallback is built from them.
SettingsRead readSettings(const SettingsStore& store, const SettingsReadContext& context)
{
    SettingsRead read;
    CorvantaSettings& s = read.settings;

    if (const auto text = storedText(store, kMnemonic); text && !text->isEmpty()) {
        // Decoding stops at the first invalid character instead of skipping it, so damaged text is
        // reported and does not yield wrong bytes.
        auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && !decoded.decoded.isEmpty()) {
            s.mnemonicEncrypted = decoded.decoded;
        } else {
            // Never shown: it would be the stored secret, or garbage.
            logger().w(QStringLiteral("stored mnemonic is not readable base64; it counts as absent"));
            read.mnemonicUnreadable = true;
        }
    } else if (store.contains(kMnemonic) && !text) {
        // Reached when the key holds a value of another type. Empty text takes neither branch: it
        // counts as no mnemonic, without a log line or the flag.
        logger().w(QStringLiteral("stored mnemonic is not text; it counts as absent"));
        // The record now has an empty mnemonic, just as if none were stored; this flag is the only
        // thing that tells the two apart. Saving such a record removes the stored value, as
        // settingsPass removes the key for an empty mnemonic.
        read.mnemonicUnreadable = true;
    }

    s.jadeId = storedText(store, kJadeId).value_or(QString{});
    s.licenseAccepted = storedBool(store, kLicense).value_or(false);
    s.enableEndpoint = storedBool(store, kEndpoint).value_or(true);
    s.useBiometricProtection = storedBool(store, kBiometric).value_or(false);
    s.env = storedInt(store, kEnv).value_or(0);
    s.phoneKey = storedText(store, kPhoneKey).value_or(QString{});
    s.phoneNumber = storedText(store, kPhoneNumber).value_or(QString{});

    PinData pin{storedText(store, kPinSalt).value_or(QString{}), storedText(store, kPinData).value_or(QString{}),
                storedText(store, kPinId).value_or(QString{}), storedText(store, kPinHmac).value_or(QString{})};
    // An incomplete set is not held in part: with no identifier stored, for example, pinData stays
    // none, and the next save removes all four keys.
    if (pin.whole()) s.pinData = pin;
    s.usePinProtection = storedBool(store, kPinProtection).value_or(false);

    // The locale decides only while no known name is stored. settingsPass writes a name each time,
    // so after the first save the stored choice wins.
    s.networkType = context.chineseLocale ? SettingsNetworkType::corvantaChina : SettingsNetworkType::corvanta;
    if (const auto text = storedText(store, kNetworkType)) {
        for (auto type : {SettingsNetworkType::blockstream, SettingsNetworkType::corvanta,
                          SettingsNetworkType::personal, SettingsNetworkType::corvantaChina}) {
            // Case is ignored here, unlike in networkTypeFromName, so "Personal" is accepted. Text
            // that matches no name leaves the locale's default in place.
            if (networkTypeName(type).compare(*text, Qt::CaseInsensitive) == 0) s.networkType = type;
        }
    }
    s.networkHost = storedText(store, kNetworkHost).value_or(QString{});
    s.networkPort = storedInt(store, kNetworkPort).value_or(0);
    s.networkUseTls = storedBool(store, kNetworkTls).value_or(false);
    s.knownNewReleaseBuild = storedInteger(store, kKnownRelease).value_or(0);
    s.showAmpOnboarding = storedBool(store, kAmpOnboarding).value_or(false);

    // Used when the model key is absent or unreadable: kind empty, so no change is pending, with
    // the type and env just read and no host, port or TLS choice.
    const NetworkSettingsModel fallback{NetworkSettingsModel::Kind::empty, s.networkType, s.env, {}, {}, {}};
    s.networkSettingsModel = fallback;
    if (const auto text = storedText(store, kNetworkModel)) {
        if (auto model = networkSettingsModelFromJson(*text)) {
            s.networkSettingsModel = *model;
        } else {
            logger().w(QStringLiteral("stored network settings unreadable: ") +
                       QString::fromStdString(model.error().text()));
        }
    }

    s.hideTxChainingPrompt = storedBool(store, kHideTxChaining).value_or(false);
    const auto proxyHost = storedText(store, kProxyHost);
    const auto proxyPort = storedInt(store, kProxyPort);
    // Both parts must be readable; a host without a port gives no proxy. settingsPass applies the
    // same rule when writing.
    if (proxyHost && proxyPort) s.proxySettings = ProxySettings{proxyHost, proxyPort};
    s.useProxy = storedBool(store, kUseProxy).value_or(false);
    s.defaultCurrency = storedText(store, kCurrency);
    // A record that was read always has a value here. None arises in records built otherwise, such
    // as by deletedSettings, and makes the save remove the key.
    s.stokrFirstRun = true;
    if (const auto text = storedText(store, kStokr)) s.stokrFirstRun = readStokrFirstRun(*text);
    if (const auto text = storedText(store, kAutosign)) s.autosignDomains = readAutosign(*text);
    if (const auto text = storedText(store, kGeometry)) s.desktopWindowGeometry = readGeometry(*text);
    return read;
}

// Each key gets exactly one operation, a set or a remove. The removes are needed because a commit
// lays the pass over the values already stored: a key left out would keep its old value and come
// back at the next read.
SettingsPass settingsPass(const CorvantaSettings& s)
{
    SettingsPass pass;
    if (s.mnemonicEncrypted.isEmpty()) {
        pass.remove(kMnemonic);
    } else {
        // Stored as base64 text because the reader accepts only text and decodes it from base64.
        pass.set(kMnemonic, QString::fromLatin1(s.mnemonicEncrypted.toBase64()));
    }
    pass.set(kJadeId, s.jadeId);
    pass.set(kLicense, s.licenseAccepted);
    pass.set(kEndpoint, s.enableEndpoint);
    pass.set(kBiometric, s.useBiometricProtection);
    pass.set(kEnv, s.env);
    pass.set(kPhoneKey, s.phoneKey);
    pass.set(kPhoneNumber, s.phoneNumber);
    // Looks at the data, not at usePinProtection, so PIN data kept while protection is off is
    // still stored. An empty HMAC is written as empty text.
    if (s.pinData && s.pinData->whole()) {
        pass.set(kPinSalt, s.pinData->salt);
        pass.set(kPinData, s.pinData->encryptedData);
        pass.set(kPinId, s.pinData->pinIdentifier);
        pass.set(kPinHmac, s.pinData->hmac);
    } else {
        pass.remove(kPinData);
        pass.remove(kPinId);
        pass.remove(kPinSalt);
        pass.remove(kPinHmac);
    }
    pass.set(kPinProtection, s.usePinProtection);
    pass.set(kNetworkType, networkTypeName(s.networkType));
    pass.set(kNetworkHost, s.networkHost);
    pass.set(kNetworkPort, s.networkPort);
    pass.set(kNetworkTls, s.networkUseTls);
    pass.set(kKnownRelease, s.knownNewReleaseBuild);
    pass.set(kAmpOnboarding, s.showAmpOnboarding);
    if (s.networkSettingsModel) {
        pass.set(kNetworkModel, networkSettingsModelJson(*s.networkSettingsModel));
    } else {
        pass.remove(kNetworkModel);
    }
    pass.set(kHideTxChaining, s.hideTxChainingPrompt);
    if (s.proxySettings && s.proxySettings->host && s.proxySettings->port) {
        pass.set(kProxyHost, *s.proxySettings->host);
        pass.set(kProxyPort, *s.proxySettings->port);
    } else {
        pass.remove(kProxyHost);
        pass.remove(kProxyPort);
    }
    pass.set(kUseProxy, s.useProxy);
    if (s.defaultCurrency) {
        pass.set(kCurrency, *s.defaultCurrency);
    } else {
        pass.remove(kCurrency);
    }
    // Tests whether a value is present, not what it is: a held false is stored as
    // {"firstRun":false}, and only none removes the key.
    if (s.stokrFirstRun) {
        pass.set(kStokr, compactJson(QJsonObject{{QStringLiteral("firstRun"), *s.stokrFirstRun}}));
    } else {
        pass.remove(kStokr);
    }
    if (s.autosignDomains.empty()) {
        pass.remove(kAutosign);
    } else {
        QJsonObject domains;
        for (const auto& [domain, on] : s.autosignDomains) {
            // Skips false entries, which keeps the stored form in line with what readAutosign
            // would keep.
            if (on) domains.insert(domain, true);
        }
        pass.set(kAutosign, compactJson(domains));
    }
    if (s.desktopWindowGeometry) {
        pass.set(kGeometry, geometryJson(*s.desktopWindowGeometry));
    } else {
        pass.remove(kGeometry);
    }
    return pass;
}

base::Result<void> saveSettings(SettingsStore& store, const CorvantaSettings& settings)
{
    auto result = store.commit(settingsPass(settings));
    // The error is only logged here and then returned unchanged, so the caller still has to handle
    // the failure.
    if (!result) logger().e(QStringLiteral("The settings round failed"), QString::fromStdString(result.error().text()));
    return result;
}

std::optional<CorvantaSettings> withPinProtection(const CorvantaSettings& settings, const PinData& data)
{
    // Refuses incomplete data before anything changes; otherwise protection would be on while
    // settingsPass removed the PIN keys.
    if (!data.whole()) return std::nullopt;
    CorvantaSettings next = settings;
    next.useBiometricProtection = false;
    next.usePinProtection = true;
    next.pinData = data;
    return next;
}

CorvantaSettings withoutPinProtection(const CorvantaSettings& settings, const QByteArray& sealed)
{
    // The mnemonic and the PIN fields change in one record, so one commit stores them together and
    // a failed save leaves the earlier combination intact. An empty `sealed` would make that save
    // remove the mnemonic. The biometric flag is carried over as it was.
    CorvantaSettings next = settings;
    next.mnemonicEncrypted = sealed;
    next.usePinProtection = false;
    next.pinData.reset();
    return next;
}

CorvantaSettings withBiometricProtection(const CorvantaSettings& settings)
{
    // The sealed mnemonic is left as it is; only the two flags change.
    CorvantaSettings next = settings;
    next.useBiometricProtection = true;
    next.usePinProtection = false;
    return next;
}

CorvantaSettings withSettings(const CorvantaSettings& settings, const CorvantaSettings& replacement)
{
    // PIN values inside `replacement` are ignored, so a record built from older or default values
    // cannot switch protection off or lose the PIN data. The biometric flag and the mnemonic do
    // come from `replacement`.
    CorvantaSettings next = replacement;
    next.usePinProtection = settings.usePinProtection;
    next.pinData = settings.pinData;
    return next;
}

CorvantaSettings withAutosign(const CorvantaSettings& settings, const QString& domain, bool on)
{
    CorvantaSettings next = settings;
    if (on) {
        next.autosignDomains[domain] = true;
    } else {
        // Erases instead of storing false, as the map holds only true entries. Erasing an unknown
        // domain does nothing, and once the last one is gone the save removes the key.
        next.autosignDomains.erase(domain);
    }
    return next;
}

CorvantaSettings deletedSettings(const CorvantaSettings& settings)
{
    // Starts from a default record, so a field added later is cleared without a change here;
    // anything meant to survive must be copied by name. The mnemonic and PIN data are empty in it,
    // so saving it removes their keys.
    CorvantaSettings next;
    next.env = settings.env;
    next.desktopWindowGeometry = settings.desktopWindowGeometry;
    // With none in both fields the save removes their keys, and the next read gives firstRun true
    // and the fallback network model.
    next.stokrFirstRun.reset();
    next.networkSettingsModel.reset();
    return next;
}

}  // namespace corvanta::app::security
