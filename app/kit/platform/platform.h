#pragma once
// Every call the kit makes into the operating system goes through `Platform`: the
// clipboard, the URL opener, the save and open file dialogs, sharing, ending the
// program and the clock. The program installs the Linux implementation
// (`DesktopPlatform`); tests install a recording double, so no test touches the real
// clipboard or starts a browser.
//
// The interface sits in the kit, not in app/core: the kit and the screens above it are
// its only callers, and its Linux implementation needs Qt Widgets (the file dialogs),
// which the core library does not link.

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace corvanta::app::kit {

/// How a link is handed over: to the platform's default handler, or to an installed
/// application that is not a browser (the registration services' app links).
enum class OpenMode { Default, ExternalApplication };

/// Owner: start-up (or a test); every call on the UI thread.
class Platform {
public:
    virtual ~Platform() = default;

    /// The clipboard's plain text ("text/plain"); empty when it holds none.
    [[nodiscard]] virtual QString clipboardText() = 0;
    /// Replaces the clipboard's content by `text`.
    virtual void setClipboardText(const QString& text) = 0;

    /// Hands `url` to the platform. False when the platform could not open it. The
    /// caller checks the URL first (kit/url_policy.h); this call opens what it is given.
    [[nodiscard]] virtual bool openUrl(const QUrl& url, OpenMode mode) = 0;

    /// The save dialog: the chosen path, or none when the user cancels.
    /// `filter` as Qt writes it ("CSV files (*.csv)").
    [[nodiscard]] virtual std::optional<QString> saveFileName(const QString& title, const QString& suggestedName,
                                                              const QString& filter) = 0;
    /// The open dialog: the chosen path, or none when the user cancels.
    [[nodiscard]] virtual std::optional<QString> openFileName(const QString& title, const QString& filter) = 0;

    /// Offers `text` to the platform's share sheet. False when nothing was shared.
    [[nodiscard]] virtual bool shareText(const QString& text) = 0;
    /// Offers the file at `path` (of `mimeType`) to the share sheet.
    [[nodiscard]] virtual bool shareFile(const QString& path, const QString& mimeType) = 0;

    /// Ends the program with `code` once the event loop is back.
    virtual void exit(int code) = 0;

    /// The wall clock, UTC.
    [[nodiscard]] virtual QDateTime now() = 0;
};

/// The Linux desktop: the system clipboard, the desktop's URL handler (xdg-open through
/// Qt), Qt's file dialogs. Linux desktops have no share sheet: text is shared by putting
/// it on the clipboard, a file by saving a copy where the user chooses.
class DesktopPlatform : public Platform {
public:
    [[nodiscard]] QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    [[nodiscard]] bool openUrl(const QUrl& url, OpenMode mode) override;
    [[nodiscard]] std::optional<QString> saveFileName(const QString& title, const QString& suggestedName,
                                                      const QString& filter) override;
    [[nodiscard]] std::optional<QString> openFileName(const QString& title, const QString& filter) override;
    [[nodiscard]] bool shareText(const QString& text) override;
    [[nodiscard]] bool shareFile(const QString& path, const QString& mimeType) override;
    void exit(int code) override;
    [[nodiscard]] QDateTime now() override;
};

}  // namespace corvanta::app::kit
