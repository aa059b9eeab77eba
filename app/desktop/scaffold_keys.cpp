/*
 * Turns raw window key events into Escape and Enter signals on every live, enabled scaffold page.
 * The first ScaffoldKeys installs an application-wide event filter, which passes key events to
 * deliver; deliver then walks the shared list that constructors and destructors keep up to date.
 */
#include "app/desktop/scaffold_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace corvanta::app::desktop {

namespace {

std::vector<QPointer<ScaffoldKeys>>& registered()
{
    static std::vector<QPointer<ScaffoldKeys>> pages;
    return pages;
}

// A key press reaches the window first and then each item on its way to the focused
// control; the window's copy is the one that counts, so each press is seen once.
class ProgramKeyFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
            qobject_cast<QWindow*>(watched) != nullptr) {
            (void)ScaffoldKeys::deliver(static_cast<const QKeyEvent&>(*event));
        }
        return false;
    }
};

void installFilterOnce()
{
    // Parented to the application, the filter dies with it and this pointer turns null, so a later
    // application gets a new filter. Without an application nothing is installed, and the next
    // ScaffoldKeys tries again.
    static QPointer<ProgramKeyFilter> filter;
    if (filter.isNull() && QCoreApplication::instance() != nullptr) {
        filter = new ProgramKeyFilter;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

}  // namespace

ScaffoldKey scaffoldKeyOf(int key, Qt::KeyboardModifiers modifiers, bool press, bool autoRepeat)
{
    if (!press || autoRepeat) {
        return ScaffoldKey::None;
    }
    if (key == Qt::Key_Escape) {
        return ScaffoldKey::Escape;
    }
    // Qt reports the main keyboard's key as Key_Return and the number pad's as Key_Enter with the
    // keypad modifier.
    if (key == Qt::Key_Return || (key == Qt::Key_Enter && !modifiers.testFlag(Qt::KeypadModifier))) {
        return ScaffoldKey::Enter;
    }
    return ScaffoldKey::None;
}

ScaffoldKeys::ScaffoldKeys(QObject* parent) : QObject{parent}
{
    installFilterOnce();
    registered().emplace_back(this);
}

ScaffoldKeys::~ScaffoldKeys()
{
    // The QPointer to this object is still set here, as QObject's own destructor clears it later.
    std::erase_if(registered(), [this](const QPointer<ScaffoldKeys>& page) { return page.isNull() || page == this; });
}

void ScaffoldKeys::setEnabled(bool enabled)
{
    if (m_enabled != enabled) {
        m_enabled = enabled;
        emit enabledChanged();
    }
}

bool ScaffoldKeys::deliver(const QKeyEvent& event)
{
    const ScaffoldKey meaning =
        scaffoldKeyOf(event.key(), event.modifiers(), event.type() == QEvent::KeyPress, event.isAutoRepeat());
    if (meaning == ScaffoldKey::None) {
        return false;
    }
    // A page's action may create or destroy pages: walk a copy.
    const std::vector<QPointer<ScaffoldKeys>> pages = registered();
    for (const QPointer<ScaffoldKeys>& page : pages) {
        // Tested at each page's turn, since an earlier page's action may have destroyed or
        // disabled this one.
        if (page.isNull() || !page->m_enabled) {
            continue;
        }
        if (meaning == ScaffoldKey::Escape) {
            emit page->escapePressed();
        } else {
            emit page->enterPressed();
        }
    }
    return false;
}

}  // namespace corvanta::app::desktop
