#pragma once
// Every call the App makes into the operating system goes through `Platform`: the
// clipboard, the URL opener, the save and open file dialogs, sharing, ending the
// program, and the clock with its timers (the `Clock` part, clock.h). The program
// installs the Linux implementation (`kit::DesktopPlatform`, app/kit/platform); tests
// install the recording double (tests/app/recording_platform.h), so no test touches the
// real clipboard, opens a dialog, starts a browser, ends the test binary or waits for
// time to pass.
//
// The interface sits in this small QtCore target so that every layer may take it (the
// state families and the rules take only the clock); the Linux implementation needs Qt
// Widgets for its file dialogs and lives apart.

#include "app/platform/clock.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace corvanta::app {

/// How a link is handed over: to the platform's default handler, or to an installed
/// application that is not a browser (the registration services' app links).
enum class OpenMode { Default, ExternalApplication };

/// What became of a file offered to the user (saved where they chose, or shared): the
/// user cancelling is not a failure and needs no message; a failure does.
enum class ShareResult { Saved, Cancelled, Failed };

/// Owner: start-up (or a test); every call on the UI thread.
class Platform : public Clock {
public:
    /// The clipboard's plain text ("text/plain"); empty when it holds none.
    [[nodiscard]] virtual QString clipboardText() = 0;
    /// Replaces the clipboard's content by `text`.
    virtual void setClipboardText(const QString& text) = 0;

    /// Hands `url` to the platform. False when the platform could not open it. The
    /// caller checks the URL first (kit/url_policy.h); this call opens what it is given.
    [[nodiscard]] virtual bool openUrl(const QUrl& url, OpenMode mode) = 0;

    /// The user's documents directory (where the wallet's dialogs start).
    [[nodiscard]] virtual QString documentsDirectory() = 0;
    /// The save dialog in `directory` proposing `suggestedName`, offering `filter` as Qt
    /// writes it ("CSV (*.csv)"). Modal. The chosen path; none when cancelled.
    [[nodiscard]] virtual std::optional<QString> saveFileName(const QString& directory, const QString& suggestedName,
                                                              const QString& filter) = 0;
    /// The open dialog in `directory` offering `filter`. Modal. The chosen path; none
    /// when cancelled.
    [[nodiscard]] virtual std::optional<QString> openFileName(const QString& directory, const QString& filter) = 0;

    /// Offers `text` to the platform's share sheet. False when nothing was shared.
    [[nodiscard]] virtual bool shareText(const QString& text) = 0;
    /// Offers the file at `path` (of `mimeType`) to the share sheet (on the desktop: the
    /// save dialog, then a copy where the user chose).
    [[nodiscard]] virtual ShareResult shareFile(const QString& path, const QString& mimeType) = 0;

    /// Ends the program with `code` once the event loop is back.
    virtual void exit(int code) = 0;
};

}  // namespace corvanta::app
