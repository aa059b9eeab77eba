#pragma once
// Command-line options and the run's fixed flavour flags.

#include "base/error.h"
#include "client/ffi/release.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvanta::app {

/// The options as given on the command line.
struct StartOptions {
    bool mobileMode = false;       ///< "mobileMode" / "m": phone layout in a 400 x 800 window
    bool localEndpoint = false;    ///< "localEndpoint" / "E"
    bool networkSettings = true;   ///< "networkSettings" / "n"; "--no-networkSettings" turns it off
    bool enableJade = true;        ///< "enableJade" / "j"; "--no-enableJade" turns it off
    bool help = false;             ///< "-h" / "--help": print the options and stop
    bool version = false;          ///< "-v" / "--version"
    /// A link to handle ("pendrel:" or "https:"), as the desktop's link handler passes
    /// it: the one positional argument.
    std::optional<QString> link;
};

/// Parses `arguments` (the program name first, toolkit options already removed).
/// Fails with invalid_input and the parser's text on an unknown option, a flag given
/// both on and off, or a positional argument other than one link.
[[nodiscard]] base::Result<StartOptions> parseStartOptions(const QStringList& arguments);

/// The text `App --help` prints.
[[nodiscard]] QString startOptionsHelp();

/// The run's flags, fixed once before the root view exists.
struct FlavorValues {
    bool enableNetworkSettings = true;
    bool enableJade = true;
    bool enableLocalEndpoint = false;
    bool isDesktop = true;

    friend bool operator==(const FlavorValues&, const FlavorValues&) = default;
};

/// Desktop: the options as given. Phone layout: network settings and Jade on, local
/// endpoint off, whatever the other options say.
[[nodiscard]] FlavorValues flavorFor(const StartOptions& options);

/// The process-wide flavour. Set once by start-up; readers see the values through the
/// static getters. UI thread only.
class FlavorConfig {
public:
    /// Stores the values; fails when they were already set.
    [[nodiscard]] static base::Result<void> set(const FlavorValues& values);
    [[nodiscard]] static bool isSet();
    [[nodiscard]] static bool isDesktop();
    [[nodiscard]] static bool enableJade();
    [[nodiscard]] static bool enableLocalEndpoint();
    [[nodiscard]] static bool enableNetworkSettings();
    /// Tests only: forget the values.
    static void clearForTests();

private:
    static std::optional<FlavorValues>& slot();
};

/// The version text handed to the client library.
inline constexpr const char* APP_VERSION_TEXT = CORVANTA_RELEASE;

/// The version the program shows its user: the release, without the build number.
[[nodiscard]] QString shownAppVersion();

}  // namespace corvanta::app
