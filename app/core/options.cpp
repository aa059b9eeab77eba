/*
 * Turns the command line into start options, those into flavour values, and holds the flavour for
 * the whole process. The expected order is parseStartOptions, flavorFor, then FlavorConfig::set
 * once; the getters read the stored values or the defaults. Parsing and the help text build their
 * parser from the same definitions, so they list the same options.
 */
#include "app/core/options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace corvanta::app {

namespace {

// Keeps the option objects beside the parser, since isSet is later asked with these same objects.
// They are initialised before the constructor body runs, which is what lets it register them.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption mobile{{QStringLiteral("m"), QStringLiteral("mobileMode")},
                              QStringLiteral("Phone layout in a 400 x 800 window.")};
    QCommandLineOption endpoint{{QStringLiteral("E"), QStringLiteral("localEndpoint")},
                                QStringLiteral("Allow the local endpoint server (desktop only).")};
    QCommandLineOption network{{QStringLiteral("n"), QStringLiteral("networkSettings")},
                               QStringLiteral("Offer the network settings page (default on).")};
    QCommandLineOption noNetwork{QStringLiteral("no-networkSettings"),
                                 QStringLiteral("Do not offer the network settings page.")};
    QCommandLineOption jade{{QStringLiteral("j"), QStringLiteral("enableJade")},
                            QStringLiteral("Offer Jade hardware-wallet support (default on).")};
    QCommandLineOption noJade{QStringLiteral("no-enableJade"),
                              QStringLiteral("Do not offer Jade hardware-wallet support.")};
    // Help and version are plain options here, so parsing merely records them and the caller
    // decides what to print and when to stop.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show these options and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral("Corvanta: wallet and trading for the Liquid network."));
        // With this mode "-mobileMode" is read as one long name instead of a run of single
        // letters. The price is that short flags cannot be bundled: "-mE" is looked up as an
        // option called "mE" and fails.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({mobile, endpoint, network, noNetwork, jade, noJade, help, version});
        parser.addPositionalArgument(QStringLiteral("link"), QStringLiteral("A pendrel: or https: link to handle."),
                                     QStringLiteral("[link]"));
    }
};

}  // namespace

base::Result<StartOptions> parseStartOptions(const QStringList& arguments)
{
    Parser p;
    // parse reports an error to the caller, whereas process would print it and end the program.
    // Errors win over help: "--help" together with an unknown option still fails.
    if (!p.parser.parse(arguments)) {
        return base::fail(base::ErrorCode::invalid_input, p.parser.errorText().toStdString());
    }
    const QStringList positional = p.parser.positionalArguments();
    const auto isLink = [](const QString& text) {
        return text.startsWith(QLatin1String("pendrel:"), Qt::CaseInsensitive) ||
               text.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
    };
    // No positional argument is fine. With two, the message names the second one, even if both are
    // links.
    if (positional.size() > 1 || (positional.size() == 1 && !isLink(positional.first()))) {
        return base::fail(base::ErrorCode::invalid_input,
                          "unexpected argument: " + positional.last().toStdString());
    }
    if (p.parser.isSet(p.network) && p.parser.isSet(p.noNetwork)) {
        return base::fail(base::ErrorCode::invalid_input, "networkSettings given both on and off");
    }
    if (p.parser.isSet(p.jade) && p.parser.isSet(p.noJade)) {
        return base::fail(base::ErrorCode::invalid_input, "enableJade given both on and off");
    }
    StartOptions options;
    options.mobileMode = p.parser.isSet(p.mobile);
    options.localEndpoint = p.parser.isSet(p.endpoint);
    // The "on" flag has no effect of its own beyond the conflict check above: with no flag or with
    // "-n" the result is true, and "--no-networkSettings" makes it false. Jade works the same way.
    options.networkSettings = !p.parser.isSet(p.noNetwork);
    options.enableJade = !p.parser.isSet(p.noJade);
    options.help = p.parser.isSet(p.help);
    options.version = p.parser.isSet(p.version);
    if (!positional.isEmpty()) {
        options.link = positional.first();
    }
    return options;
}

QString startOptionsHelp()
{
    Parser p;
    // The parser names the running executable, which may not exist yet.
    QString text = p.parser.helpText();
    // The anchor limits the change to the start of the text: "Usage: ./prog [options] [link]"
    // becomes "Usage: App [options] [link]".
    text.replace(QRegularExpression{QStringLiteral("^Usage: \\S+")}, QStringLiteral("Usage: App"));
    return text;
}

FlavorValues flavorFor(const StartOptions& options)
{
    if (options.mobileMode) {
        return FlavorValues{.enableNetworkSettings = true,
                            .enableJade = true,
                            .enableLocalEndpoint = false,
                            .isDesktop = false};
    }
    return FlavorValues{.enableNetworkSettings = options.networkSettings,
                        .enableJade = options.enableJade,
                        .enableLocalEndpoint = options.localEndpoint,
                        .isDesktop = true};
}

// The one holder of the flavour, created on first use and returned by reference so that set and
// clearForTests change what the getters read. An empty optional means not set yet, which differs
// from being set to the defaults.
std::optional<FlavorValues>& FlavorConfig::slot()
{
    static std::optional<FlavorValues> values;
    return values;
}

base::Result<void> FlavorConfig::set(const FlavorValues& values)
{
    // A second call fails even with equal values and leaves the first ones in place, so readers
    // never see the flavour change during a run.
    if (slot()) {
        return base::fail(base::ErrorCode::internal, "flavour already set");
    }
    slot() = values;
    return {};
}

bool FlavorConfig::isSet()
{
    return slot().has_value();
}

// Before start-up sets the flavour the desktop defaults apply.
bool FlavorConfig::isDesktop()
{
    return slot().value_or(FlavorValues{}).isDesktop;
}

bool FlavorConfig::enableJade()
{
    return slot().value_or(FlavorValues{}).enableJade;
}

bool FlavorConfig::enableLocalEndpoint()
{
    return slot().value_or(FlavorValues{}).enableLocalEndpoint;
}

bool FlavorConfig::enableNetworkSettings()
{
    return slot().value_or(FlavorValues{}).enableNetworkSettings;
}

void FlavorConfig::clearForTests()
{
    slot().reset();
}

QString shownAppVersion()
{
    // Takes the part before the first "+": "1.2.3+45" gives "1.2.3", and a text without "+" comes
    // back whole.
    return QString::fromLatin1(APP_VERSION_TEXT).section(QLatin1Char('+'), 0, 0);
}

}  // namespace corvanta::app
