#pragma once
// The Escape and Enter actions of the desktop page scaffold. Every live scaffold page
// holds a ScaffoldKeys; one program-wide filter sees each key press before the focused
// control does, tells every registered page, and never consumes the press, so the
// focused control and every other live page (those kept alive under other routes too)
// get the same key.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;

namespace corvanta::app::desktop {

/// What a key event means to a scaffold page.
enum class ScaffoldKey { None, Escape, Enter };

/// Escape, and the main keyboard's Enter (Return), on a press that is not a repeat;
/// the number pad's Enter, repeats, releases and every other key mean nothing.
[[nodiscard]] ScaffoldKey scaffoldKeyOf(int key, Qt::KeyboardModifiers modifiers, bool press, bool autoRepeat);

/// QML: `ScaffoldKeys { onEscapePressed: ...; onEnterPressed: ... }`. Registered from
/// its creation until it is destroyed; `enabled` false skips it. UI thread.
class ScaffoldKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit ScaffoldKeys(QObject* parent = nullptr);
    ~ScaffoldKeys() override;

    [[nodiscard]] bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Hands a key event to every registered page; answers false (never consumed).
    /// The program-wide filter calls it once per press, with the window's event.
    static bool deliver(const QKeyEvent& event);

signals:
    void escapePressed();
    void enterPressed();
    void enabledChanged();

private:
    bool m_enabled = true;
};

}  // namespace corvanta::app::desktop
