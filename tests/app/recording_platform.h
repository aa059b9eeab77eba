#pragma once
// A recording stand-in for the kit's platform: keeps every call as one line of text, in
// order, and answers with what the test set. Nothing reaches the real clipboard, the
// browser or the file system.

#include "app/kit/platform/platform.h"

#include <QStringList>
#include <QTimeZone>

namespace corvanta::app::test {

class RecordingPlatform : public kit::Platform {
public:
    QString clipboardText() override
    {
        calls.append(QStringLiteral("clipboardText"));
        return clipboard;
    }
    void setClipboardText(const QString& text) override
    {
        calls.append(QStringLiteral("setClipboardText ") + text);
        clipboard = text;
    }
    bool openUrl(const QUrl& url, kit::OpenMode mode) override
    {
        calls.append(QStringLiteral("openUrl%1 %2")
                         .arg(mode == kit::OpenMode::ExternalApplication ? QStringLiteral(" external") : QString{},
                              url.toString(QUrl::FullyEncoded)));
        return openSucceeds;
    }
    std::optional<QString> saveFileName(const QString& title, const QString& suggestedName, const QString&) override
    {
        calls.append(QStringLiteral("saveFileName %1 %2").arg(title, suggestedName));
        return chosenPath;
    }
    std::optional<QString> openFileName(const QString& title, const QString&) override
    {
        calls.append(QStringLiteral("openFileName ") + title);
        return chosenPath;
    }
    bool shareText(const QString& text) override
    {
        calls.append(QStringLiteral("shareText ") + text);
        return true;
    }
    bool shareFile(const QString& path, const QString& mimeType) override
    {
        calls.append(QStringLiteral("shareFile %1 %2").arg(path, mimeType));
        return shareSucceeds;
    }
    void exit(int code) override { calls.append(QStringLiteral("exit %1").arg(code)); }
    QDateTime now() override { return clock; }

    QStringList calls;
    QString clipboard;
    bool openSucceeds = true;
    bool shareSucceeds = true;
    std::optional<QString> chosenPath;
    QDateTime clock = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
};

}  // namespace corvanta::app::test
